#pragma once
// PLACEHOLDER stage map: shows "SelectStage"; a tap starts level 1 through the loading screen,
// the back key returns to the title scene the same way. The real stage map replaces this file.
//
// Dialogs that open over the map reach it through selectStageLayer. The stand-in's screen is
// a placeholder layer, not a SelectStage, so selectStageLayer stays null while it is shown:
// the stage info dialog then starts its level without the power unit's flight, and the tips
// prompt has no map to open on.
#include "core/Geometry.h"
#include "core/Scene.h"
#include "render/Layer.h"

#include <functional>

class SelectStage : public loom::Layer {
public:
    static loom::Scene* scene();

    // The live stage map, null while none is shown.
    static SelectStage* selectStageLayer;

    // The power unit's flight to `target` (coordinates of the stage info dialog), then `done`.
    // The stand-in has no flight: `done` runs at once.
    void displayConsumeAction(loom::Vec2 target, std::function<void()> done);
};
