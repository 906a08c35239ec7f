#pragma once
// PLACEHOLDER until the play HUD lands: an empty full-screen layer with the HUD's calls, which
// do nothing or answer neutral values.
#include "core/Geometry.h"
#include "render/Layer.h"

class CandyUiLayer : public loom::Layer {
public:
    static CandyUiLayer* create();

    // Placeholders: nothing is built or shown.
    bool createUiLayer() { return true; }
    void setScoreNum(int score);
    void setStepNum(int value);
    void seTargetNum();
    void updatePropNum();
    void updateCoinNum();
    void initStepNum();
    // Placeholder: ends the HUD intro at once (the play state moves on to the target banner).
    void doUiAnimation();
    bool uiButtonUseProp(int button);
    void finishUseProp(loom::Ref* marker);
    void setPropButtonLively(bool lively);
    void displayTargetItemAction();
    loom::Vec2 getTargetItemPos(int i) const;
    loom::Vec2 getStepNumPos() const;
    loom::Rect getTargetRect() const;

    // The prop chosen on the HUD, shared with the board layer, which applies it to a cell.
    static int selectedPropType;
    static int selectedPropButton;
    static bool usingPropFlag;
};
