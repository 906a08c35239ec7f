/*
 * Builds the scene for a requested type and hands it to the director. changeSceneType checks the
 * target, builds the scene to show (the loading scene when asked to go through it), and writes the
 * shared state after both have succeeded, so a refused change leaves the old scene and types as
 * they were.
 */
#include "Frame/SceneMgr.h"

#include "Cover/Cover.h"
#include "Frame/Loading.h"
#include "GameData/MusicMgr.h"
#include "PlayGame/PlayGame.h"
#include "Platform/FaceBookLoginScene.h"
#include "SelectStage/SelectStage.h"
#include "core/Director.h"
#include "core/Log.h"

SceneMgr* SceneMgr::getInstance() {
    static SceneMgr* instance = new SceneMgr();
    return instance;
}

loom::Scene* SceneMgr::buildScene(SceneType type) {
    switch (type) {
    case SceneCover: return Cover::scene();
    case SceneSelectStage: return SelectStage::scene();
    case ScenePlayGame: return PlayGame::scene();
    case SceneLoading: return Loading::scene();
    case SceneFaceBookLogin: return FaceBookLoginScene::scene();
    case SceneNone: break;
    }
    return nullptr;
}

bool SceneMgr::changeSceneType(SceneType type, bool viaLoading) {
    loom::log("SceneMgr::changeSceneType %d", static_cast<int>(type));
    // The loading screen only ever leads somewhere else: asked for as a target it would
    // switch to itself for ever.
    if (type < SceneCover || type > SceneFaceBookLogin || type == SceneLoading) {
        LOOM_ASSERT_LOG("SceneMgr::changeSceneType: no such target scene");
        return false;
    }
    SceneType shown = viaLoading ? SceneLoading : type;
    loom::Scene* scene = buildScene(shown);
    if (!scene) {
        LOOM_ASSERT_LOG("SceneMgr::changeSceneType: the scene could not be built");
        return false;
    }

    // Read before _currentType is overwritten below, because it decides between starting the
    // director and replacing a scene.
    bool first = _currentType == SceneNone;
    // Going from the cover (1) to play (3) through loading leaves last 1, current 4, next 3; the
    // following direct change to 3 makes last 4.
    _lastType = _currentType;
    _nextType = type;
    _currentType = shown;
    _currentScene = scene;
    if (shown == SceneCover) _coverBuilt = true;
    if (shown == SceneSelectStage) _selectStageBuilt = true;

    auto& director = loom::Director::getInstance();
    if (first) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
    return true;
}

void SceneMgr::update(float dt) { MusicMgr::getInstance()->update(dt); }

void SceneMgr::resetForTests() {
    _coverBuilt = false;
    _selectStageBuilt = false;
    _lastType = SceneNone;
    // SceneNone here makes the next change call runWithScene again.
    _currentType = SceneNone;
    _nextType = SceneNone;
    _currentScene = nullptr;
}
