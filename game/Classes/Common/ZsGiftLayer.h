#pragma once
// PLACEHOLDER power dialog, until the shop and rewards screens are built: the power dialog's
// layout with the player's power in its counter, dropping in over the dialog veil. Its close
// button closes it; the refill button (50 coins for 5 power) only plays the button sound.
#include "Common/BaseLayer.h"
#include "ui/Widget.h"

class ZsGiftLayer : public BaseLayer {
public:
    static constexpr const char* kLayout = "buyPowerUI_1.json";
    static constexpr int kTagAddPower = 2;
    static constexpr int kTagClose = 608;

    static ZsGiftLayer* create();
    bool init() override;

    void createLayout();
    void giftTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
};
