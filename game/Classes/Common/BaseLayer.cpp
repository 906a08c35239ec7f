/*
 * Gives dialogs their common behaviour: a dark veil, panels that drop in and rise out, and a hold
 * on every touch. A subclass adds its layout in init, which also makes it the main panel, and then
 * calls layerAppear. layerDisappear plays the way out and ends by removing the layer.
 */
#include "Common/BaseLayer.h"

#include "Common/CommonAction.h"
#include "GameData/MusicMgr.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "ui/LayoutReader.h"

bool BaseLayer::init() {
    if (!TouchGroup::init()) return false;
    setTouchPriority(kTouchPriority);
    return true;
}

bool BaseLayer::onTouchBegan(const loom::Touch& touch) {
    // The result is ignored on purpose: a touch that hits no widget is claimed too, and its later
    // events find no target.
    TouchGroup::onTouchBegan(touch);
    return true;
}

void BaseLayer::layerAppear(float t) {
    // Must come before createGrayLayer, which reads it as the veil's fade time.
    _appearTime = t;
    createGrayLayer();
    const loom::Vec2 above(0, kPanelDrop);
    if (_mainPanel) CommonAction::runFallDownAction(_mainPanel, t, above);
    if (_secondPanel) CommonAction::runFallDownAction(_secondPanel, t, above);
    MusicMgr::getInstance()->playMusic(SoundFallIn);
}

void BaseLayer::layerDisappear(float t) {
    _disappearTime = t;
    const loom::Vec2 above(0, kPanelDrop);
    if (_mainPanel) CommonAction::runGetUpAction(_mainPanel, t, above);
    if (_secondPanel) CommonAction::runGetUpAction(_secondPanel, t, above);
    if (_grayLayer) _grayLayer->runAction(loom::FadeTo::create(t, 0));
    // The layer waits as long as the panels and the veil take, so it is not removed in
    // mid-animation.
    runAction(loom::Sequence::create({loom::DelayTime::create(t), loom::RemoveSelf::create()}));
}

void BaseLayer::createGrayLayer() {
    // A second veil would double the darkness; a dialog has one.
    if (_grayLayer) _grayLayer->removeFromParent();
    _grayLayer = loom::LayerColor::create(loom::Color4B(0, 0, 0, 0));
    _grayLayer->runAction(loom::FadeTo::create(_appearTime, kVeilOpacity));
    // The negative z draws the veil behind the widget root, which was added at the default order.
    addChild(_grayLayer, -1);
}

loom::ui::Widget* BaseLayer::addCentredLayout(const std::string& file) {
    loom::ui::Widget* layout = loom::ui::LayoutReader::widgetFromJsonFile(file);
    if (!layout) return nullptr;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(win.width / 2, win.height / 2);
    addWidget(layout);
    setMainPanel(layout);
    return layout;
}
