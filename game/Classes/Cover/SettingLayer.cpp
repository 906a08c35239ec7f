/*
 * Runs the settings dialog from its drop-in to its removal. Creating the layer builds the veil
 * first and the layout second, both timed by the same stored duration. A touched check box writes
 * its switch to the profile, and both boxes are then set again from the profile, which stays the
 * one source of their state. The close button starts the leaving animations and a delayed removal
 * of the layer.
 */
#include "Cover/SettingLayer.h"

#include "Common/CommonAction.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "core/Log.h"
#include "ui/Helper.h"
#include "ui/LayoutReader.h"

SettingLayer* SettingLayer::settingLayer = nullptr;

namespace {

template <class W>
W* seek(loom::ui::Widget* layout, const char* name) {
    auto* found = dynamic_cast<W*>(loom::ui::Helper::seekWidgetByName(layout, name));
    if (!found) loom::log("SettingLayer: the layout has no widget %s of the kind the dialog needs", name);
    return found;
}

} // namespace

SettingLayer* SettingLayer::create() {
    SettingLayer* layer = loom::createAutoreleased<SettingLayer>();
    if (!layer) LOOM_ASSERT_LOG("SettingLayer::init failed");
    return layer;
}

SettingLayer::SettingLayer() { settingLayer = this; }

SettingLayer::~SettingLayer() {
    // Clears the pointer only if it still means this dialog. If a second one was constructed
    // before the first was destroyed, the pointer belongs to the second and must survive.
    if (settingLayer == this) settingLayer = nullptr;
}

bool SettingLayer::init() {
    if (!TouchGroup::init()) return false;
    setTouchPriority(kTouchPriority);
    layerAppear(kAppearTime);
    // A layout that could not be read makes the whole dialog fail, since a veil alone would have
    // no close button.
    return _layout != nullptr;
}

bool SettingLayer::onTouchBegan(const loom::Touch& touch) {
    // The base call passes the touch on to the widgets. Its answer is dropped, because the dialog
    // claims the touch either way.
    TouchGroup::onTouchBegan(touch);
    return true;
}

// --- appearing and leaving ---

void SettingLayer::layerAppear(float t) {
    // Stored before the two builders run, as both read it for their animations.
    _appearTime = t;
    createGrayLayer();
    createSettingLayout();
}

void SettingLayer::createGrayLayer() {
    // Removing an earlier veil keeps repeated calls from stacking two and darkening the screen
    // twice.
    if (_grayLayer) _grayLayer->removeFromParent();
    _grayLayer = loom::LayerColor::create(loom::Color4B(0, 0, 0, 0));
    _grayLayer->runAction(loom::FadeTo::create(_appearTime, kVeilOpacity));
    addChild(_grayLayer.get(), -1);
}

void SettingLayer::layerDisappear(float t) {
    _disappearTime = t;
    if (_layout) CommonAction::runGetUpAction(_layout.get(), t, loom::Vec2(0, kDialogDrop));
    if (_grayLayer) _grayLayer->runAction(loom::FadeTo::create(t, 0));
    // The removal waits for the same t as the two animations, so the layer stays until they have
    // had their time. Closing by the button takes 0.5 seconds.
    runAction(loom::Sequence::create({loom::DelayTime::create(t), loom::RemoveSelf::create()}));
}

// --- building ---

void SettingLayer::createSettingLayout() {
    loom::ui::Widget* layout = loom::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!layout) return;
    _layout = layout;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    // Moves the layout by half the window: one saved at (0, 0) lands at (360, 640) in a window of
    // 720 by 1280. With the anchor in its middle, it is centred there.
    layout->setPosition(layout->getPosition() + loom::Vec2(win.width / 2, win.height / 2));
    layout->setAnchorPoint({0.5f, 0.5f});
    addWidget(layout);

    if (auto* close = seek<loom::ui::Widget>(layout, "closeBtn")) {
        close->setTouchEnabled(true);
        close->setTag(kTagClose);
        close->addTouchEventListener(
            [this](loom::Ref* sender, loom::ui::TouchEventType type) { settingTouchEvent(sender, type); });
    }
    auto boxEvent = [this](loom::Ref* sender, loom::ui::CheckBoxEventType type) { setCheckBoxEvent(sender, type); };
    _effectBox = seek<loom::ui::CheckBox>(layout, "effectCheckBox");
    _musicBox = seek<loom::ui::CheckBox>(layout, "musicCheckBox");
    for (auto [box, tag] : {std::pair{_effectBox.get(), kTagEffect}, std::pair{_musicBox.get(), kTagMusic}}) {
        if (!box) continue;
        // Both boxes answer a touch: a sound switch the player cannot change would be no switch.
        box->setTouchEnabled(true);
        box->setTag(tag);
        box->addEventListener(boxEvent);
    }
    _background = seek<loom::ui::ImageView>(layout, "Image_Bg");
    // False, because opening the dialog should only show the switches and not touch the music that
    // is playing.
    updateSoundState(false);

    CommonAction::runFallDownAction(layout, _appearTime, loom::Vec2(0, kDialogDrop));
    MusicMgr::getInstance()->playMusic(SoundFallIn);
}

// --- touches ---

void SettingLayer::settingTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    // The dialog closes on release over the button; a touch cancelled by sliding off leaves it
    // open.
    if (type == loom::ui::TouchEventType::Ended && button && button->getTag() == kTagClose) layerDisappear(kAppearTime);
}

void SettingLayer::setCheckBoxEvent(loom::Ref* sender, loom::ui::CheckBoxEventType type) {
    auto* box = dynamic_cast<loom::ui::Widget*>(sender);
    if (!box) return;
    const bool on = type == loom::ui::CheckBoxEventType::Selected;
    UserInfo* profile = UserInfo::getInstance();
    if (box->getTag() == kTagMusic) {
        // The profile must change first, since followMusicSwitch takes no argument and goes by the
        // stored switch.
        profile->setMusicBgState(on);
        updateSoundState(true);
    } else if (box->getTag() == kTagEffect) {
        profile->setMusicEffectState(on);
        updateSoundState(false);
    }
}

void SettingLayer::updateSoundState(bool music) {
    const UserInfo& profile = *UserInfo::getInstance();
    if (music) MusicMgr::getInstance()->followMusicSwitch();
    if (_effectBox) _effectBox->setSelectedState(profile.getMusicEffectState());
    if (_musicBox) _musicBox->setSelectedState(profile.getMusicBgState());
}
