#include "SelectStage/SelectStage.h"

#include "Frame/PlaceholderLayer.h"
#include "Frame/SceneMgr.h"
#include "PlayGame/PlayGame.h"

SelectStage* SelectStage::selectStageLayer = nullptr;

loom::Scene* SelectStage::scene() {
    return PlaceholderLayer::scene(
        "SelectStage",
        [] {
            PlayGame::setLevel(1);
            SceneMgr::getInstance()->changeSceneType(ScenePlayGame, true);
        },
        [] { SceneMgr::getInstance()->changeSceneType(SceneCover, true); });
}

void SelectStage::displayConsumeAction(loom::Vec2, std::function<void()> done) {
    if (done) done();
}
