/*
 * Builds the map screen from a layout file and keeps its counters in step with the player's
 * profile. init creates the children once. onEnter and onExit then switch the two one-second
 * schedules, the profile observers and the analytics scene on and off as a pair. Power and coin
 * numbers are redrawn when the profile posts a notification, while the timer and the full-power
 * mark are polled. Taps on the wired buttons arrive at one handler, which chooses the action by
 * the button's tag and opens dialogs as children of this layer.
 */
#include "SelectStage/SelectStage.h"

#include "Common/BagLayer.h"
#include "Common/CommonAction.h"
#include "Common/SignLayer.h"
#include "Common/ZsGiftLayer.h"
#include "Cover/SettingLayer.h"
#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/ParticleMgr.h"
#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "Platform/MissionFaceBook.h"
#include "Platform/UmengSdk.h"
#include "SelectStage/PropMarketLayer.h"
#include "SelectStage/SelectStageLayer.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "input/KeyListener.h"
#include "input/KeyboardDispatcher.h"
#include "render/Sprite.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"

#include <cstdio>
#include <ctime>
#include <vector>

SelectStage* SelectStage::selectStageLayer = nullptr;

namespace {

// onExit stops the two schedules by these names, so the strings passed to schedule and unschedule
// have to stay the same.
constexpr const char* kTimingKey = "SelectStage.timing";
constexpr const char* kPowerMarkKey = "SelectStage.powerMark";
constexpr int kOnlineCheckEvent = 9;

// The shine behind the video button turns this far every kShineTurnTime seconds.
constexpr float kShineTurn = 60;
constexpr float kShineTurnTime = 2;

// The power unit shrinks as it flies: to kFlightMidScale in the first half, then to kFlightEndScale.
constexpr float kFlightMidScale = 0.8f;
constexpr float kFlightEndScale = 0.1f;

// One row per layout button: the widget name to look up, the tag it receives and whether it drifts
// about. selectStageTouchEvent knows a button only by its tag, so a new button needs both a row in
// kButtons and a case there.
struct MapButton {
    const char* name;
    int tag;
    bool floats;
};
constexpr MapButton kButtons[] = {
    {"setBtn", SelectStage::kTagSetting, true}, {"bagBtn", SelectStage::kTagBag, true},
    {"shopBtn", SelectStage::kTagShop, true},   {"signBtn", SelectStage::kTagSign, true},
    {"signBtn_0", SelectStage::kTagVideo, true}, {"powerBtn", SelectStage::kTagPower, false},
    {"diaomBtn", SelectStage::kTagCoins, false},
};

} // namespace

// Numbers are not padded: 5 March 2024 gives "sign_2024_3_5". The result is a stored key, so with
// another format the flag already saved for today would not be found and the dialog would open
// again. Three ints of up to 11 characters need 41 bytes with the rest, which fits in 48.
std::string SelectStage::signKey(int year, int month, int day) {
    char key[48];
    std::snprintf(key, sizeof key, "sign_%d_%d_%d", year, month, day);
    return key;
}

// --- building ---

loom::Scene* SelectStage::scene() {
    loom::Scene* scene = loom::Scene::create();
    SelectStage* layer = create();
    if (!scene || !layer) {
        LOOM_ASSERT_LOG("SelectStage::scene failed");
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}

SelectStage* SelectStage::create() {
    SelectStage* layer = loom::createAutoreleased<SelectStage>();
    if (!layer) LOOM_ASSERT_LOG("SelectStage::init failed");
    return layer;
}

SelectStage::~SelectStage() {
    // A new map can set the pointer before the old one is destroyed; the test keeps the old map
    // from clearing the new one's entry.
    if (selectStageLayer == this) selectStageLayer = nullptr;
    // The observers capture this, so none may outlive the layer, even if it is destroyed without
    // passing through onExit.
    loom::NotificationCenter::getInstance().removeAllObservers(this);
}

bool SelectStage::init() {
    if (!TouchGroup::init()) return false;
    // Has to come first: it creates _uiLayer, to which createTimingLable adds its label.
    if (!initStageScene()) return false;
    createTimingLable();
    initStageLevel();
    // Set before the sign-in dialog can open, since dialogs find the map through this pointer. An
    // init that fails earlier leaves the pointer as it was.
    selectStageLayer = this;
    // Fills the date from which openSignInOncePerDay makes its key, so the two calls cannot be
    // swapped.
    getLocationTime();
    openSignInOncePerDay();
    auto* keys = loom::KeyListener::create();
    keys->onBackPressed = [this] { keyBackClicked(); };
    loom::KeyboardDispatcher::getInstance().addListener(keys, this);
    return true;
}

// Only a layout that cannot be loaded makes this fail. A single widget that is absent is logged by
// getWidget and leaves its member null, and the update methods test for that.
bool SelectStage::initStageScene() {
    _uiLayer = loom::ui::TouchGroup::create();
    addChild(_uiLayer, kUiZ);
    _uiLayer->setTouchPriority(kUiTouchPriority);
    _layout = loom::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!_layout) return false;
    _uiLayer->addWidget(_layout);
    wireButtons();

    _powerNum = dynamic_cast<loom::ui::TextAtlas*>(getWidget("powerNum"));
    _powerOver = getWidget("powerOver");
    _coinNum = dynamic_cast<loom::ui::TextAtlas*>(getWidget("diaomNum"));
    if (_powerNum) _powerNum->setStringValue("0");
    if (_coinNum) _coinNum->setStringValue("0");
    // The observers are added only in onEnter, so the first real values are fetched here by direct
    // calls. Both methods ignore their argument and read the profile, which is why null will do.
    updatePowerMsg(nullptr);
    updatePropMsg(nullptr);
    return true;
}

loom::ui::Widget* SelectStage::getWidget(const std::string& name) const {
    loom::ui::Widget* found = _layout ? loom::ui::Helper::seekWidgetByName(_layout, name) : nullptr;
    if (!found) loom::log("SelectStage: %s has no widget %s", kLayout, name.c_str());
    return found;
}

void SelectStage::wireButtons() {
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { selectStageTouchEvent(sender, type); };
    for (const MapButton& entry : kButtons) {
        loom::ui::Widget* button = getWidget(entry.name);
        if (!button) continue;
        button->setTouchEnabled(true);
        button->setTag(entry.tag);
        button->addTouchEventListener(handler);
        // The share button takes its place from the sign button, so it is made here, before the
        // sign button is set moving below.
        if (entry.tag == kTagSign) createShareButton(button);
        if (entry.tag == kTagVideo) {
            if (loom::ui::ImageView* shine = loom::ui::ImageView::create(kVideoShine)) {
                const loom::Size size = button->getContentSize();
                shine->setPosition(size.width / 2, size.height / 2);
                button->addChild(shine, loom::ui::Widget::kBehindPictureZ);
                shine->runAction(loom::RepeatForever::create(loom::RotateBy::create(kShineTurnTime, kShineTurn)));
            }
        }
        if (entry.floats) CommonAction::runMovePositionAction(button);
    }
}

// Sharing needs a social login: without one the button is there but hidden and untouchable.
void SelectStage::createShareButton(loom::ui::Widget* signButton) {
    loom::Node* parent = signButton->getParent();
    _shareButton = loom::ui::Button::create(kShareButtonImage, kShareButtonImage, kShareButtonImage);
    if (!parent || !_shareButton) return;
    _shareButton->setPosition(signButton->getPosition() - loom::Vec2(0, kShareBelowSign));
    _shareButton->setTag(kTagShare);
    _shareButton->addTouchEventListener(
        [this](loom::Ref* sender, loom::ui::TouchEventType type) { selectStageTouchEvent(sender, type); });
    // Read once, while the buttons are wired; this class does not show or hide the button again if
    // the login changes later.
    const bool loggedIn = gameLoginMode != 0;
    _shareButton->setVisible(loggedIn);
    _shareButton->setTouchEnabled(loggedIn);
    parent->addChild(_shareButton);
    CommonAction::runMovePositionAction(_shareButton);
}

void SelectStage::createTimingLable() {
    // In ASCII "/" comes directly before "0", so one unbroken run of glyphs starting at "/" covers
    // the separator and all ten digits. The text here only fills the label until the first update.
    _timingLabel = loom::ui::TextAtlas::create("60/60", kTimerAtlas, kTimerGlyphWidth, kTimerGlyphHeight, "/");
    if (!_timingLabel) return;
    _timingLabel->setAnchorPoint({0.5f, 0.5f});
    _timingLabel->setPosition(kTimerPlace);
    _timingLabel->setScale(1);
    _uiLayer->addWidget(_timingLabel);
    // Called at once so that "60/60" is not seen until the first tick: the label is either hidden
    // or given the real time.
    updateTimingLable(0);
}

void SelectStage::initStageLevel() {
    _stageLayer = SelectStageLayer::create();
    // Added at the default z-order, under the buttons and counters at kUiZ. If the stage layer
    // could not be built, the map still opens without it.
    if (_stageLayer) addChild(_stageLayer);
}

void SelectStage::getLocationTime() {
    const std::time_t now = UserInfo::clockNow();
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: tm_year 124 and tm_mon 2 become 2024
    // and 3.
    _year = local.tm_year + 1900;
    _month = local.tm_mon + 1;
    _day = local.tm_mday;
    _hour = local.tm_hour;
    _minute = local.tm_min;
    _second = local.tm_sec;
}

// The sign-in dialog opens by itself at most once a calendar day, and only on a map reached
// through the title, not on the way back from a level.
void SelectStage::openSignInOncePerDay() {
    loom::KeyValueStore& store = loom::KeyValueStore::getInstance();
    const std::string key = signKey(_year, _month, _day);
    // Returning here leaves the flag unset, so a map reached from a level does not use up the day:
    // a later visit through the title can still open the dialog.
    if (store.getBoolForKey(key, false) || !SceneMgr::getInstance()->isCoverBuilt()) return;
    addDialog(SignLayer::create(), kSignZ);
    store.setBoolForKey(key, true);
}

// --- on screen ---

void SelectStage::onEnter() {
    TouchGroup::onEnter();
    scheduleUpdate();
    sendOnlineCheck();
    UmengSdk::beginScene(kSceneName);
    schedule([this](float dt) { updateTimingLable(dt); }, kTickInterval, kTimingKey);
    schedule([this](float dt) { updatePowerLable(dt); }, kTickInterval, kPowerMarkKey);
    // Run directly so that the mark is right as soon as the map shows, not one interval later.
    updatePowerLable(0);
    loom::NotificationCenter& center = loom::NotificationCenter::getInstance();
    // Paired with the removal in onExit; without it, each return to the screen would add another
    // set of observers.
    center.addObserver(this, [this](loom::Ref* obj) { updatePowerMsg(obj); }, UserInfo::kUpdatePower);
    center.addObserver(this, [this](loom::Ref* obj) { updatePropMsg(obj); }, UserInfo::kChangeProp);
    MusicMgr::getInstance()->playBgm(false);
}

void SelectStage::onExit() {
    unscheduleUpdate();
    unschedule(kTimingKey);
    unschedule(kPowerMarkKey);
    UmengSdk::endScene(kSceneName);
    loom::NotificationCenter::getInstance().removeAllObservers(this);
    TouchGroup::onExit();
}

// SceneMgr gets its frame time from here while the map is on screen, because scheduleUpdate and
// unscheduleUpdate follow onEnter and onExit.
void SelectStage::update(float dt) { SceneMgr::getInstance()->update(dt); }

void SelectStage::sendOnlineCheck() {
    // Belongs to the function, not to the object, so a map rebuilt after a level does not send the
    // event again.
    static bool sent = false;
    if (sent) return;
    sent = true;
    CppCallJava::sendEvent(kOnlineCheckEvent, 0);
}

void SelectStage::updatePowerMsg(loom::Ref*) {
    if (_powerNum) _powerNum->setStringValue(std::to_string(UserInfo::getInstance()->getRemainPowerNum()));
}

void SelectStage::updatePropMsg(loom::Ref*) {
    if (_coinNum) _coinNum->setStringValue(std::to_string(UserInfo::getInstance()->getPropNum(UserInfo::PropCoin)));
}

void SelectStage::updatePowerLable(float) {
    // For whole numbers this equals "at least kPowerCap", the same limit at which
    // updateTimingLable hides the time, so the mark and the timer do not show together after both
    // have ticked.
    if (_powerOver) _powerOver->setVisible(UserInfo::getInstance()->getRemainPowerNum() > UserInfo::kPowerCap - 1);
}

// Hides the label first and shows it again only when there is a time to wait for. With full power
// the || stops before updatePowerInfo is called; otherwise that call fills in minutes and seconds,
// and a true result keeps the label hidden. This tick is also what moves the profile's
// regeneration on, so it matters even when the label is not seen.
void SelectStage::updateTimingLable(float) {
    if (!_timingLabel) return;
    _timingLabel->setVisible(false);
    UserInfo* profile = UserInfo::getInstance();
    int minutes = 0, seconds = 0;
    if (profile->getRemainPowerNum() >= UserInfo::kPowerCap || profile->updatePowerInfo(minutes, seconds)) return;
    char text[16];
    // 4 minutes and 7 seconds give "04/07"; the slash is the glyph that the atlas draws as the
    // separator.
    std::snprintf(text, sizeof text, "%02d/%02d", minutes, seconds);
    _timingLabel->setStringValue(text);
    _timingLabel->setVisible(true);
}

// --- the power unit's flight ---

void SelectStage::displayConsumeAction(loom::Vec2 target, std::function<void()> done) {
    // Chooses both the picture and the starting place, so the icon leaves from the counter that is
    // being used.
    const bool life = UserInfo::getInstance()->isUseLife();
    loom::Sprite* icon = loom::Sprite::create(life ? kLifeIcon : kPowerIcon);
    icon->setPosition(life ? kLifeIconStart : kPowerIconStart);
    addChild(icon, kFlightZ);
    const loom::Size size = icon->getContentSize();
    ParticleMgr::getInstance()->displayParticleNode(kFlightTrail, icon, {size.width / 2, size.height / 2}, 0, 0);

    // Moving and shrinking run side by side: two scale steps of 0.4 s fill the 0.8 s flight, so
    // the icon is smallest as it lands. The burst follows, then a pause of 0.8 s, and done is
    // called about 1.6 s after the start.
    std::vector<loom::FiniteTimeAction*> steps = {
        loom::Spawn::create({
            loom::MoveTo::create(kFlightTime, target),
            loom::Sequence::create({loom::ScaleTo::create(kFlightTime / 2, kFlightMidScale),
                                    loom::ScaleTo::create(kFlightTime / 2, kFlightEndScale)}),
        }),
        loom::CallFunc::create([this, icon] { consumeImgReachTarget(icon); }),
        loom::DelayTime::create(kAfterFlightDelay),
    };
    if (done) steps.push_back(loom::CallFunc::create(std::move(done)));
    icon->runAction(loom::Sequence::create(steps));
    MusicMgr::getInstance()->playMusic(SoundConsumeLife);
}

void SelectStage::consumeImgReachTarget(loom::Node* node) {
    if (!node) return;
    // The burst gets a node of its own, because as a child of the icon it would be drawn at a
    // tenth of its size and vanish with it.
    loom::Node* burst = loom::Node::create();
    burst->setPosition(node->getPosition());
    addChild(burst, kFlightZ);
    ParticleMgr::getInstance()->displayParticleNode(kFlightBurst, burst, {0, 0}, 0, 0);
    // Hidden but not removed: the pause and the done callback are still to run as actions of this
    // node, and removing it would stop them.
    node->setVisible(false);
}

// --- input ---

void SelectStage::keyBackClicked() { SceneMgr::getInstance()->changeSceneType(SceneCover, true); }

// The sound plays on the press, the action waits for the release over the button; other touch
// events do nothing.
void SelectStage::selectStageTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    if (type != loom::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (!button) return;
    switch (button->getTag()) {
    case kTagSetting: addDialog(SettingLayer::create(), kSettingZ); break;
    case kTagBag: addDialog(BagLayer::create(), kBagZ); break;
    case kTagShop:
    // The coin counter is a second way into the shop. Neither button picks a tab, so the shop
    // opens on the one last selected.
    case kTagCoins: addDialog(PropMarketLayer::create(), kMarketZ); break;
    case kTagSign: addDialog(SignLayer::create(), kSignZ); break;
    case kTagPower: addDialog(ZsGiftLayer::create(), kPowerZ); break;
    case kTagVideo: CppCallJava::showGoogleAdsRewardedVideo(); break;
    case kTagShare: MissionFaceBook::getInstace()->shareUrlFaceBook("", 0); break;
    default: break;
    }
}

void SelectStage::addDialog(loom::Node* dialog, int z) {
    // Callers pass the result of create() unchecked; a dialog that could not be built is null and
    // leaves the map as it is.
    if (dialog) addChild(dialog, z);
}
