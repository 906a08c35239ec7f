#pragma once
// The in-between screen of every scene change that asks for it. It waits a few frames, drops
// the unused sprite frames and textures, preloads what the next scene needs, and then has the
// scene manager build that scene. Meanwhile it keeps the scene manager's per-frame work going.
#include "core/Scene.h"
#include "render/LayerColor.h"

class Loading : public loom::LayerColor {
public:
    // The frames in which the steps happen, counted from 1 (the first update).
    static constexpr int kPurgeFrame = 2;
    static constexpr int kPreloadFrame = 3;
    static constexpr int kSwitchFrame = 4;

    static loom::Scene* scene();
    static Loading* create();
    // Succeeds even when the layout is missing: the colour alone is a loading screen.
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int getFrameCount() const { return _frames; }

private:
    // Adds the layout "loadingUI_1.json" as the only child, when it can be read.
    void addLayout();
    void switchToNextScene();

    int _frames = 0;
    // Set once asking for the next scene failed, so that a scene that cannot be built is
    // not retried (and logged) every frame.
    bool _switchFailed = false;
};
