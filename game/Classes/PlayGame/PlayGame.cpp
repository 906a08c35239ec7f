#include "PlayGame/PlayGame.h"

#include "Frame/PlaceholderLayer.h"
#include "Frame/SceneMgr.h"

#include <string>

namespace {
int& chosenLevel() {
    static int level = 1;
    return level;
}
} // namespace

void PlayGame::setLevel(int level) { chosenLevel() = level; }

int PlayGame::getLevel() { return chosenLevel(); }

loom::Scene* PlayGame::scene() {
    return PlaceholderLayer::scene("Level " + std::to_string(getLevel()),
                                   [] { SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true); });
}
