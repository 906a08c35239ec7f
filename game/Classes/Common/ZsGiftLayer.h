#pragma once
// The power dialog: the player's power in its counter, and an exchange of 50 coins for 5
// power. With power full the exchange button is off and the "full" picture shows. Without 50
// coins the exchange changes nothing, shows a short tip and opens the prop market over the
// dialog, where coins can be bought.
//
// The stage map opens it from its power button, the stage info dialog when a level is started
// without power, and the tips prompt when the player asks for the level after the last one.
#include "Common/BaseLayer.h"
#include "ui/Widget.h"

#include <string>

class ZsGiftLayer : public BaseLayer {
public:
    static constexpr const char* kLayout = "buyPowerUI_1.json";
    static constexpr int kTagAddPower = 2;
    static constexpr int kTagClose = 608;
    static constexpr int kPrice = 50;      // coins
    static constexpr int kPowerGiven = 5;  // power bought with them
    static constexpr const char* kPriceFont = "fonts/CoinNum/font.fnt";
    static constexpr loom::Vec2 kPriceAt{-95, -10};  // in the exchange button
    // Where the power gauge sits beside the "full" picture, and alone.
    static constexpr loom::Vec2 kGaugeBesideFull{-154, -119};
    static constexpr loom::Vec2 kGaugeAlone{-5, -125};
    static constexpr const char* kTipBought = "shop/ShortTips2.png";
    static constexpr const char* kTipNoCoins = "shop/ShortTips0.png";
    static constexpr loom::Vec2 kTipAt{360, 640};
    static constexpr float kTipTime = 1.0f;
    static constexpr int kMarketZ = 3;
    static constexpr float kAppearTime = 0.5f;

    static ZsGiftLayer* create();
    bool init() override;

    void createLayout();
    void giftTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    // The display after a successful exchange: power full, the button off, the bought tip.
    void dhSuccess();
    // The tip that coins are lacking.
    void hbNoTips();

    // --- what tests look at ---
    loom::ui::Widget* getAddPowerButton() const { return _addPower.get(); }
    loom::ui::Widget* getPowerBg() const { return _powerBg.get(); }
    loom::ui::Widget* getPowerFull() const { return _powerFull.get(); }
    // The counter's text, "" without a counter.
    std::string getPowerText() const;

private:
    void onAddPower();
    void showTip(const std::string& picture);

    loom::RefPtr<loom::ui::Widget> _addPower;
    loom::RefPtr<loom::ui::Widget> _powerBg;
    loom::RefPtr<loom::ui::Widget> _powerFull;
    loom::RefPtr<loom::ui::Widget> _powerNum;
};
