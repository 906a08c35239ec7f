#pragma once
// PLACEHOLDER title scene: shows "Cover"; a tap goes on to the stage map through the loading
// screen, the back key ends the program. The real title scene replaces this file.
#include "core/Scene.h"

class Cover {
public:
    static loom::Scene* scene();
};
