#pragma once
// PLACEHOLDER first screen: shows "FaceBookLoginScene"; a tap plays as a guest and goes on to
// the title scene through the loading screen. The real login screen replaces this file.
#include "core/Scene.h"

class FaceBookLoginScene {
public:
    static loom::Scene* scene();
};
