#pragma once
// The play scene's root layer. Entering it makes the board manager and starts the level of
// CandyManager::currentLevel; every frame it runs the scene manager's work and then the whole
// board; leaving it destroys the board manager. It holds the keyboard layer (CandyKeyLayer)
// from the start.
#include "core/Scene.h"
#include "render/Layer.h"

class PlayGame : public loom::Layer {
public:
    static constexpr int kBackgroundTag = 5001;
    static constexpr int kBackgroundZ = -10;
    static constexpr int kKeyLayerTag = 5002;
    static constexpr const char* kBackgroundPicture = "Image/CandyGame/Background/Bg1.jpg";

    // A new scene holding one new play layer (what the scene manager builds for the play scene).
    static loom::Scene* scene();
    static PlayGame* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Bakes the background picture (and, when asked, the grid) into one picture under the board.
    void addBg(bool gridInBackground);
    bool isGridInBackground() const { return gridInBackground; }

    // The level the next play scene starts (CandyManager::currentLevel).
    static void setLevel(int level);
    static int getLevel();

private:
    bool gridInBackground = false;
};
