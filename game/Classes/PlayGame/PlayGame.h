#pragma once
// PLACEHOLDER play scene: shows "Level N" for the level chosen last; a tap returns to the
// stage map through the loading screen. The real play scene and its board manager replace
// this file (the chosen level then lives in CandyManager::currentLevel).
#include "core/Scene.h"

class PlayGame {
public:
    static loom::Scene* scene();

    // Stands in for CandyManager::currentLevel: set before a play scene is built.
    static void setLevel(int level);
    static int getLevel();
};
