/*
 * Shows a panel that is driven by a notification rather than by touches. init builds it hidden and
 * above its resting place, then subscribes to kGranted. A grant with the shop open runs
 * layerAppear, which queues layerDisappear behind a delay, and that hides the panel again, ready
 * for the next grant. The timers run on the layer itself, the movement on _layout and the fade on
 * _grayLayer, so a restart has to stop the actions of all three.
 */
#include "SelectStage/BuyPropSucceeLayer.h"

#include "SelectStage/PropMarketLayer.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "render/Scale9Sprite.h"
#include "ui/Helper.h"
#include "ui/LayoutReader.h"

namespace {

constexpr float kPanelWidth = 620, kPanelHeight = 335;
constexpr float kLayoutHeight = 960;

} // namespace

BuyPropSucceeLayer* BuyPropSucceeLayer::create() {
    BuyPropSucceeLayer* layer = loom::createAutoreleased<BuyPropSucceeLayer>();
    if (!layer) LOOM_ASSERT_LOG("BuyPropSucceeLayer::create failed");
    return layer;
}

BuyPropSucceeLayer::~BuyPropSucceeLayer() { loom::NotificationCenter::getInstance().removeAllObservers(this); }

bool BuyPropSucceeLayer::init() {
    if (!TouchGroup::init()) return false;
    setTouchPriority(kTouchPriority);
    _layout = loom::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!_layout) return false;
    if (loom::Scale9Sprite* panel = loom::Scale9Sprite::create(kPanel)) {
        panel->setContentSize({kPanelWidth, kPanelHeight});
        panel->setPosition(360, 490);
        _layout->addChild(panel, -1);
    }
    // The layout brings a close button, but no handler is attached to it here, so it is hidden.
    if (loom::ui::Widget* close = loom::ui::Helper::seekWidgetByName(_layout.get(), "CloseButton"))
        close->setVisible(false);
    const loom::Size win = loom::Director::getInstance().getWinSize();
    const float shift = (win.height / win.width * 720 - kLayoutHeight) / 2;
    _home = loom::Vec2(win.width / 2, kLayoutHeight / 2 + shift);
    _layout->setAnchorPoint({0.5f, 0.5f});
    _layout->setPosition(_home + loom::Vec2(0, kDrop));
    addWidget(_layout.get());

    _grayLayer = loom::LayerColor::create(loom::Color4B(0, 0, 0, 0));
    addChild(_grayLayer.get(), -1);
    setVisible(false);
    loom::NotificationCenter::getInstance().addObserver(this, [this](loom::Ref*) { onGranted(); }, kGranted);
    return true;
}

// A shop that went with a parent dialog (the power dialog) left its panel behind: it goes too.
void BuyPropSucceeLayer::onGranted() {
    if (!PropMarketLayer::propMarketLayer) {
        // Holds a reference until the return, since removeFromParent may drop the last other one
        // while this method is still running.
        loom::RefPtr<BuyPropSucceeLayer> self(this);
        loom::NotificationCenter::getInstance().removeAllObservers(this);
        removeFromParent();
        return;
    }
    layerAppear(kAppearTime);
}

bool BuyPropSucceeLayer::onTouchBegan(const loom::Touch& touch) {
    TouchGroup::onTouchBegan(touch);
    return true;
}

// A grant that comes while the panel is up starts its show again from the top.
void BuyPropSucceeLayer::layerAppear(float t) {
    stopAllActions();
    _layout->stopAllActions();
    _grayLayer->stopAllActions();
    setVisible(true);
    _layout->setPosition(_home + loom::Vec2(0, kDrop));
    _layout->runAction(loom::EaseBackOut::create(loom::MoveTo::create(t, _home)));
    _grayLayer->runAction(loom::FadeTo::create(t, kVeilOpacity));
    // The delay counts from the start of the drop: 0.5 s falling, 0.2 s at rest, then 0.7 s
    // rising, 1.4 s in total.
    runAction(loom::Sequence::create(
        {loom::DelayTime::create(kShowTime), loom::CallFunc::create([this] { layerDisappear(kLeaveTime); })}));
}

void BuyPropSucceeLayer::layerDisappear(float t) {
    _layout->stopAllActions();
    _layout->runAction(loom::EaseBackIn::create(loom::MoveTo::create(t, _home + loom::Vec2(0, kDrop))));
    _grayLayer->stopAllActions();
    _grayLayer->runAction(loom::FadeTo::create(t, 0));
    // Waits as long as the rise takes and only then hides. A new grant in between cancels this
    // Hide through the stopAllActions in layerAppear.
    runAction(loom::Sequence::create({loom::DelayTime::create(t), loom::Hide::create()}));
}
