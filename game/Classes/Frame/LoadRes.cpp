#include "Frame/LoadRes.h"

#include "Frame/SceneMgr.h"
#include "GameData/ParticleMgr.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace {
constexpr const char* kStageMaps[] = {
    "main/game_map1.jpg",
    "main/game_map2.jpg",
    "main/game_map3.jpg",
    "main/game_map4.jpg",
};
} // namespace

void LoadRes::initNewRes() {
    switch (SceneMgr::getInstance()->getNextSceneType()) {
    case SceneSelectStage: initStageRes(); break;
    case ScenePlayGame: initPlayGameRes(); break;
    default: break;
    }
}

void LoadRes::initStageRes() {
    for (const char* map : kStageMaps) loom::TextureCache::getInstance().addImage(map);
}

void LoadRes::initPlayGameRes() {
    ParticleMgr::getInstance();
    loom::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kCandySheet);
}
