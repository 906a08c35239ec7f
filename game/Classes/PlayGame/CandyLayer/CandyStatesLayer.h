#pragma once
// PLACEHOLDER until the pause, win and lose dialogs land: an empty full-screen layer whose
// dialog calls show nothing.
#include "render/Layer.h"

class CandyStatesLayer : public loom::Layer {
public:
    static CandyStatesLayer* create();

    // Placeholders: no dialog yet.
    void layerAppear(float t);
    void layerDisappear(float t);
    void reLive();
    void displayLightStar();
};
