/*
 * Shows a centred title and turns a tap or the back key into the steps its creator passed in. Both
 * steps are stored before the listeners that call them are registered. While the layer is on
 * stage, its updates drive the scene manager.
 */
#include "Frame/PlaceholderLayer.h"

#include "Frame/SceneMgr.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "input/KeyListener.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "input/TouchListener.h"

namespace {
constexpr const char* kTitleFont = "fonts/DejaVuSans.ttf";
constexpr float kTitleFontSize = 56;
} // namespace

PlaceholderLayer* PlaceholderLayer::create(const std::string& title, Step onTap, Step onBack) {
    return loom::createAutoreleased<PlaceholderLayer>(title, std::move(onTap), std::move(onBack));
}

bool PlaceholderLayer::init(const std::string& title, Step onTap, Step onBack) {
    if (!Layer::init()) return false;
    _title = title;
    _onTap = std::move(onTap);
    _onBack = std::move(onBack);

    // A missing font leaves the label empty (the engine logs it); the screen still works.
    _label = loom::Label::createWithTTF(title, kTitleFont, kTitleFontSize);
    // Without a label the listeners below are still set up, so the screen can be left by a tap.
    if (_label) {
        loom::Size win = loom::Director::getInstance().getWinSize();
        _label->setAnchorPoint({0.5f, 0.5f});
        _label->setPosition(win.width / 2, win.height / 2);
        addChild(_label);
    }

    auto* touch = loom::TouchListener::create();
    touch->setSwallowTouches(true);
    // Claiming the touch at its start is what brings the matching end, where the step runs. No
    // position is checked, so a tap anywhere counts.
    touch->onTouchBegan = [](const loom::Touch&) { return true; };
    touch->onTouchEnded = [this](const loom::Touch&) {
        if (_onTap) _onTap();
    };
    loom::TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(touch, this);

    auto* keys = loom::KeyListener::create();
    keys->onBackPressed = [this] {
        // Calling an empty std::function throws, so a step that was not given is skipped.
        if (_onBack) _onBack();
    };
    loom::KeyboardDispatcher::getInstance().addListener(keys, this);
    return true;
}

void PlaceholderLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void PlaceholderLayer::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

void PlaceholderLayer::update(float dt) { SceneMgr::getInstance()->update(dt); }

loom::Scene* PlaceholderLayer::scene(const std::string& title, Step onTap, Step onBack) {
    loom::Scene* scene = loom::Scene::create();
    PlaceholderLayer* layer = create(title, std::move(onTap), std::move(onBack));
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}
