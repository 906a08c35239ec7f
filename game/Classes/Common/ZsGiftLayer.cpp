/*
 * Displays the player's power and trades coins for it. Opening reads the power once and arranges
 * the gauge, the full picture and the button to match. A release on the exchange button goes
 * through giftTouchEvent to onAddPower, which compares the coins with the price and either updates
 * the display and the profile or shows a tip and opens the market. The display does not follow the
 * profile by itself, so code here that changes power has to update it too.
 */
#include "Common/ZsGiftLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "SelectStage/PropMarketLayer.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "core/Log.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"

namespace {

// A widget the layout should have; a missing one is logged and its part left out.
loom::ui::Widget* find(loom::ui::Widget* root, const std::string& name) {
    // A null root gives null without a log, so lookups can be nested and a missing parent is
    // reported once.
    loom::ui::Widget* w = root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
    if (root && !w) loom::log("ZsGiftLayer: %s has no widget \"%s\"", ZsGiftLayer::kLayout, name.c_str());
    return w;
}

// The button stays on screen, greyed, and takes no more touches.
void switchOff(loom::ui::Widget* button) {
    if (!button) return;
    button->setTouchEnabled(false);
    button->setBright(false);
}

} // namespace

ZsGiftLayer* ZsGiftLayer::create() {
    ZsGiftLayer* layer = loom::createAutoreleased<ZsGiftLayer>();
    if (!layer) LOOM_ASSERT_LOG("ZsGiftLayer::init failed");
    return layer;
}

bool ZsGiftLayer::init() {
    if (!BaseLayer::init()) return false;
    createLayout();
    layerAppear(kAppearTime);
    return true;
}

void ZsGiftLayer::createLayout() {
    loom::ui::Widget* layout = addCentredLayout(kLayout);
    if (!layout) return;

    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { giftTouchEvent(sender, type); };
    if (loom::ui::Widget* close = find(layout, "closeBtn")) {
        close->setTag(kTagClose);
        close->setTouchEnabled(true);
        close->addTouchEventListener(handler);
    }
    _addPower = find(layout, "addPower");
    if (_addPower) {
        _addPower->setTag(kTagAddPower);
        _addPower->setTouchEnabled(true);
        _addPower->addTouchEventListener(handler);
        if (loom::ui::TextBMFont* price = loom::ui::TextBMFont::create(std::to_string(kPrice), kPriceFont)) {
            price->setPosition(kPriceAt);
            _addPower->addChild(price);
        }
    }
    loom::ui::Widget* bg = find(layout, "bgImage");
    _powerBg = find(bg, "powerBg");
    _powerFull = find(find(bg, "powerState"), "powerFull");
    // The counter is looked up inside the gauge background, so it moves along when powerBg is
    // repositioned.
    _powerNum = find(_powerBg.get(), "powerNumLabel");

    const int power = UserInfo::getInstance()->getRemainPowerNum();
    if (auto* count = dynamic_cast<loom::ui::TextAtlas*>(_powerNum.get())) count->setStringValue(std::to_string(power));
    // The layout as read is taken to show the full state, so this branch just turns the button
    // off; below the cap the full picture is hidden and the gauge moved to its place alone.
    if (power >= UserInfo::kPowerCap) {
        switchOff(_addPower.get());
    } else {
        if (_powerFull) _powerFull->setVisible(false);
        if (_powerBg) _powerBg->setPosition(kGaugeAlone);
    }
}

std::string ZsGiftLayer::getPowerText() const {
    auto* count = dynamic_cast<loom::ui::TextAtlas*>(_powerNum.get());
    return count ? count->getStringValue() : "";
}

void ZsGiftLayer::giftTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) MusicMgr::getInstance()->playMusic(SoundTouchButton);
    if (type != loom::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (!button) return;
    if (button->getTag() == kTagClose) layerDisappear(kAppearTime);
    if (button->getTag() == kTagAddPower) onAddPower();
}

void ZsGiftLayer::onAddPower() {
    UserInfo* profile = UserInfo::getInstance();
    // Exactly 50 coins are enough and leave 0; with 49 the profile stays untouched and the market
    // opens.
    if (profile->getPropNum(UserInfo::PropCoin) >= kPrice) {
        // The display is set from the cap, not from the profile, so it does not depend on the
        // changes made after it.
        dhSuccess();
        profile->changePropNum(UserInfo::PropCoin, -kPrice);
        profile->changePowerNum(kPowerGiven);
        return;
    }
    hbNoTips();
    PropMarketLayer::setSelectedItemType(0);
    if (PropMarketLayer* market = PropMarketLayer::create()) addChild(market, kMarketZ);
}

void ZsGiftLayer::dhSuccess() {
    // The exchange fills power whatever was left: five bought, the cap five.
    if (auto* count = dynamic_cast<loom::ui::TextAtlas*>(_powerNum.get()))
        count->setStringValue(std::to_string(UserInfo::kPowerCap));
    // Power now shows as full, so the button goes off as it does on opening with full power, which
    // also keeps a second press from paying another 50 coins.
    switchOff(_addPower.get());
    if (_powerFull) _powerFull->setVisible(true);
    if (_powerBg) _powerBg->setPosition(kGaugeBesideFull);
    showTip(kTipBought);
}

void ZsGiftLayer::hbNoTips() { showTip(kTipNoCoins); }

void ZsGiftLayer::showTip(const std::string& picture) {
    loom::ui::ImageView* tip = loom::ui::ImageView::create(picture);
    if (!tip) return;
    tip->setPosition(kTipAt);
    addChild(tip);
    // The tip removes itself after kTipTime, one second, so no field has to keep track of it.
    tip->runAction(loom::Sequence::create(
        {loom::EaseElasticIn::create(loom::ScaleTo::create(kTipTime, 1.0f)), loom::RemoveSelf::create()}));
}
