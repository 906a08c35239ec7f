#pragma once
// PLACEHOLDER stage map: shows "SelectStage"; a tap starts level 1 through the loading screen,
// the back key returns to the title scene the same way. The real stage map replaces this file.
#include "core/Scene.h"

class SelectStage {
public:
    static loom::Scene* scene();
};
