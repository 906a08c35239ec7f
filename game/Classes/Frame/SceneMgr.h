#pragma once
// The single owner of scene changes. It builds the scene for a SceneType, routes a change
// through the loading screen when asked, remembers the previous, current and next type, and
// runs the per-frame work that every scene asks it for.
#include "Frame/SceneType.h"
#include "core/RefPtr.h"
#include "core/Scene.h"

class SceneMgr {
public:
    // Created on first use and never destroyed: the scene it holds must not outlive the
    // director's own statics at program exit.
    static SceneMgr* getInstance();
    SceneMgr(const SceneMgr&) = delete;
    SceneMgr& operator=(const SceneMgr&) = delete;

    // Shows the scene of `type`; with viaLoading the loading screen comes first and switches
    // on to `type` itself. The very first change starts the director, later ones replace the
    // running scene. False (one assertion log line, nothing changed) when `type` names no
    // scene or its scene cannot be built.
    bool changeSceneType(SceneType type, bool viaLoading);

    // The scene object built last.
    loom::Scene* getCurrentScene() const { return _currentScene.get(); }
    SceneType getCurrentSceneType() const { return _currentType; }
    SceneType getLastSceneType() const { return _lastType; }
    SceneType getNextSceneType() const { return _nextType; }

    // Set each time a title scene is built; the stage map reads it.
    bool isCoverBuilt() const { return _coverBuilt; }
    // Set each time a stage map is built; the stage map reads it and the title scene clears it.
    bool isSelectStageBuilt() const { return _selectStageBuilt; }
    void clearSelectStageBuilt() { _selectStageBuilt = false; }

    // Every scene calls this first in its own per-frame update.
    void update(float dt);

    // Back to the state at program start (tests only; the director is reset separately).
    void resetForTests();

private:
    SceneMgr() = default;
    ~SceneMgr() = default;
    // The new scene for a type, or null when the type names none or building failed.
    static loom::Scene* buildScene(SceneType type);

    bool _coverBuilt = false;
    bool _selectStageBuilt = false;
    SceneType _lastType = SceneNone;
    SceneType _currentType = SceneNone;
    SceneType _nextType = SceneNone;
    loom::RefPtr<loom::Scene> _currentScene;
};
