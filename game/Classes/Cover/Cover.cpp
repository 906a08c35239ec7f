/*
 * Builds the title from its scene file and turns the player's input into scene changes. The
 * panel's widgets are found and tagged while the layer initialises, before the back key is hooked
 * up; the frame updates and the music begin only when the layer enters. Button touches arrive at
 * one handler, which tells the buttons apart by tag, and the start button's touches also stop or
 * start a remembered pulse action. The sound switches live in the profile, and the check boxes are
 * set from it.
 */
#include "Cover/Cover.h"

#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "actions/Actions.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "input/KeyListener.h"
#include "input/KeyboardDispatcher.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/SceneReader.h"

namespace {

// These replace the positions from the layout. On the 720 by 1280 design screen the start button
// sits in the exact centre, and the logo 326 units above it.
constexpr loom::Vec2 kStartAt{360, 640};
constexpr loom::Vec2 kLogoAt{360, 966};

// The start button's pulses: the one it always has, and the slower one after a cancelled touch.
loom::Action* pulse(float up, float upTime, float downTime) {
    // ScaleTo goes to an absolute scale, so ending each round at 1.0 keeps the repeats from adding
    // up. With (1.1, 1.0, 1.5) the button grows for 1 second and shrinks back for 1.5, a round of
    // 2.5 seconds.
    return loom::RepeatForever::create(
        loom::Sequence::create({loom::ScaleTo::create(upTime, up), loom::ScaleTo::create(downTime, 1.0f)}));
}

// A widget the title sets up; a layout without it is one log line, and the title goes on
// without it.
template <class W>
W* seek(loom::ui::Widget* panel, const char* name) {
    // The cast makes a widget of another kind come out null, just like a missing one, so callers
    // need a single check.
    auto* found = dynamic_cast<W*>(loom::ui::Helper::seekWidgetByName(panel, name));
    if (!found) loom::log("Cover: the layout has no widget %s of the kind the title needs", name);
    return found;
}

// Accepts null, so a result of seek can be passed on unchecked. Touch is switched off together
// with visibility.
void hide(loom::ui::Widget* widget) {
    if (!widget) return;
    widget->setVisible(false);
    widget->setTouchEnabled(false);
}

} // namespace

loom::Scene* Cover::scene() {
    loom::Scene* scene = loom::Scene::create();
    Cover* layer = create();
    if (!scene || !layer) {
        LOOM_ASSERT_LOG("Cover::scene failed");
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}

Cover* Cover::create() { return loom::createAutoreleased<Cover>(); }

bool Cover::init() {
    // The base must be initialised before children are added. When either step fails, the back key
    // listener is never registered.
    if (!TouchGroup::init() || !initCoverScene()) {
        LOOM_ASSERT_LOG("Cover::init failed");
        return false;
    }
    auto* keys = loom::KeyListener::create();
    keys->onBackPressed = [this] { keyBackClicked(); };
    loom::KeyboardDispatcher::getInstance().addListener(keys, this);
    return true;
}

bool Cover::initCoverScene() {
    loom::Node* root = loom::ui::SceneReader::createNodeWithSceneFile(kSceneFile);
    if (!root) return false;
    addChild(root);
    loom::Node* node = root->getChildByTag(kSceneNodeTag);
    // A null at one step is carried through to the next, so a missing node, component or group
    // ends in the same log line and the same false.
    loom::ui::Component* gui = node ? loom::ui::SceneReader::getComponent(node, "GUIComponent") : nullptr;
    loom::ui::TouchGroup* group = gui ? gui->getTouchGroup() : nullptr;
    if (!group || !setUpPanel(group->getWidgetByName(kPanel))) {
        loom::log("Cover: %s has no node %d with the panel %s", kSceneFile, kSceneNodeTag, kPanel);
        return false;
    }

    SceneMgr* scenes = SceneMgr::getInstance();
    if (scenes->isSelectStageBuilt()) scenes->clearSelectStageBuilt();
    // This has to come before the boxes are set, or on a first run they would show the old
    // switches. The music is left alone here because onEnter starts it.
    switchSoundOnAtFirstRun();
    updateSoundState(false);
    return true;
}

bool Cover::setUpPanel(loom::ui::Widget* panel) {
    if (!panel) return false;
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { CoverTouchEvent(sender, type); };

    _startButton = seek<loom::ui::Button>(panel, "startButton");
    if (_startButton) {
        _startButton->setTag(kTagStart);
        _startButton->loadTextureNormal(kStartPicture);
        _startButton->setPosition(kStartAt);
        _startButton->setTouchEnabled(true);
        _startButton->addTouchEventListener(handler);
        _startButton->runAction(pulse(1.1f, 1.0f, 1.5f));
    }
    if (auto* background = seek<loom::ui::ImageView>(panel, "Image_1")) background->loadTexture(kBackground);
    if (auto* logo = seek<loom::ui::ImageView>(panel, "Image_2")) logo->setPosition(kLogoAt);
    if (auto* light = seek<loom::ui::ImageView>(panel, "lightImage")) light->setVisible(false);

    _musicBox = seek<loom::ui::CheckBox>(panel, "musicCheckBox");
    _soundBox = seek<loom::ui::CheckBox>(panel, "soundCheckBox");
    if (_musicBox) _musicBox->setTag(kTagMusic);
    if (_soundBox) _soundBox->setTag(kTagSound);
    hide(_musicBox.get());
    hide(_soundBox.get());

    auto* gift = seek<loom::ui::Button>(panel, "giftButton");
    auto* shop = seek<loom::ui::Button>(panel, "shopButton");
    // The handler is attached although both buttons are hidden; showing one again also needs its
    // touch switched back on, which hide turned off.
    for (auto [button, tag] : {std::pair{gift, kTagGift}, std::pair{shop, kTagShop}}) {
        if (!button) continue;
        button->setTag(tag);
        button->addTouchEventListener(handler);
        hide(button);
    }
    // Both buttons share one spot, so they would overlap if they were shown together.
    if (gift && shop) shop->setPosition(gift->getPosition());
    return true;
}

// A new player hears the game: whatever a copied profile says, the first title switches both on.
void Cover::switchSoundOnAtFirstRun() {
    loom::KeyValueStore& store = loom::KeyValueStore::getInstance();
    // The default of true makes a store without the key count as a first run. Later launches find
    // the false written below and leave the player's own choice of switches alone.
    if (!store.getBoolForKey(kFirstPlayKey, true)) return;
    UserInfo* profile = UserInfo::getInstance();
    profile->setMusicBgState(true);
    profile->setMusicEffectState(true);
    store.setBoolForKey(kFirstPlayKey, false);
}

void Cover::onEnter() {
    TouchGroup::onEnter();
    scheduleUpdate();
    MusicMgr::getInstance()->playBgm(false);
}

void Cover::onExit() {
    unscheduleUpdate();
    TouchGroup::onExit();
}

// The scene manager's per-frame work depends on the scene on display passing its updates on, so
// this call must stay even though the title itself animates through actions.
void Cover::update(float dt) { SceneMgr::getInstance()->update(dt); }

// A sender that is no widget counts as not being the start button. The press sound is played for
// whichever button was touched, while the pulse and the scene change belong to start alone.
void Cover::CoverTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    const bool start = button && button->getTag() == kTagStart;
    switch (type) {
    case loom::ui::TouchEventType::Began:
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        if (start) stopButtonAction();
        break;
    case loom::ui::TouchEventType::Ended:
        // Only a touch released on the button gets here. The true sends the change through the
        // loading screen, which preloads the stage maps.
        if (start) SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true);
        break;
    case loom::ui::TouchEventType::Canceled:
        if (start) runButtonAction();
        break;
    case loom::ui::TouchEventType::Moved: break;
    }
}

void Cover::runButtonAction() {
    if (!_startButton) return;
    // One remembered pulse at a time: a second one would be left running for ever.
    stopButtonAction();
    _buttonAction = _startButton->runAction(pulse(0.95f, 1.0f, 1.0f));
}

void Cover::stopButtonAction() {
    if (!_buttonAction) return;
    // The action must still be held when it is stopped, so the reference is dropped afterwards.
    // The empty reference then makes a second call do nothing.
    if (_startButton) _startButton->stopAction(_buttonAction.get());
    _buttonAction.reset();
}

void Cover::updateSoundState(bool music) {
    const UserInfo& profile = *UserInfo::getInstance();
    if (music) MusicMgr::getInstance()->followMusicSwitch();
    if (_soundBox) _soundBox->setSelectedState(profile.getMusicEffectState());
    if (_musicBox) _musicBox->setSelectedState(profile.getMusicBgState());
}

void Cover::keyBackClicked() {
    if (getChildByTag(kTagDialog)) return;
    CppCallJava::ExitGame();
}
