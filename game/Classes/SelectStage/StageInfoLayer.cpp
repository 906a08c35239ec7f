/*
 * Builds the level dialog in one pass during init and then lets touches drive it. The level comes
 * from the static stageLevel, while owned counts and chosen items live in UserInfo, so the buttons
 * only mirror that state and updateStageInfo redraws them after a change. One touch handler serves
 * the buttons and tells them apart by tag. Start goes from onStart, which pays, through
 * enteringGame to enterGame, which changes the scene; _entering blocks further touches in between.
 * Closing slides the dialog out and removes it, and the destructor decides whether the scene has
 * to change.
 */
#include "SelectStage/StageInfoLayer.h"

#include "Common/CommonAction.h"
#include "Common/ZsGiftLayer.h"
#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "PlayGame/CandyManager.h"
#include "SelectStage/SelectStage.h"
#include "actions/Actions.h"
#include "core/Assert.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "levels/LevelData.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/TextAtlas.h"

#include <string>

// Read while the dialog is built and again when the level starts, so it must not change while the
// dialog is open.
int StageInfoLayer::stageLevel = 1;
StageInfoLayer* StageInfoLayer::stageInfoLayer = nullptr;

namespace {

// The digit atlases of the goal display.
struct Atlas {
    const char* path;
    int glyphWidth;
    int glyphHeight;
};
constexpr Atlas kCoinDigits{"game/MyCoinNum.png", 20, 21};
constexpr Atlas kCommonDigits{"Image/NumLabel/CommonNumLabel.png", 29, 35};
constexpr float kCoinDigitsScale = 1.4f;

constexpr const char* kJellyPicture = "Image/CandyGame/CollectType/CollectJelly.png";
constexpr float kJellyScale = 0.8f;
constexpr float kIngredientStep = 120;
constexpr float kCollectStep = 150;

// Accepts a null root and returns null for it, so lookups work before the layout exists and can be
// chained without a check.
loom::ui::Widget* find(loom::ui::Widget* root, const std::string& name) {
    return root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
}

// The position is in the holder's coordinates. The holder must not be null; a picture that cannot
// be created is left out and the rest of the goal still appears.
void addImage(loom::ui::Widget* holder, const std::string& picture, loom::Vec2 at, float scale = 1) {
    loom::ui::ImageView* image = loom::ui::ImageView::create(picture);
    if (!image) return;
    image->setScale(scale);
    image->setPosition(at);
    holder->addChild(image);
}

void addLabel(loom::ui::Widget* holder, const std::string& text, const Atlas& atlas, loom::Vec2 at, float scale = 1) {
    loom::ui::TextAtlas* label = loom::ui::TextAtlas::create(text, atlas.path, atlas.glyphWidth, atlas.glyphHeight, "0");
    if (!label) return;
    label->setScale(scale);
    label->setPosition(at);
    holder->addChild(label);
}

std::string countText(int n) { return "/" + std::to_string(n); }

} // namespace

StageInfoLayer* StageInfoLayer::create() {
    StageInfoLayer* layer = loom::createAutoreleased<StageInfoLayer>();
    if (!layer) LOOM_ASSERT_LOG("StageInfoLayer::init failed");
    return layer;
}

StageInfoLayer::StageInfoLayer() {
    stageInfoLayer = this;
    _entering = false;
    UserInfo::getInstance()->resetPropSelectState();
    // Registered before the layout exists: a notification arriving that early finds no buttons and
    // changes nothing. The lambda holds a plain this, so the destructor has to remove the
    // observer.
    loom::NotificationCenter::getInstance().addObserver(
        this, [this](loom::Ref* obj) { updateStageInfo(obj); }, UserInfo::kChangeProp);
}

StageInfoLayer::~StageInfoLayer() {
    // A newer dialog may already have taken over the pointer; clearing it without this check would
    // lose that one.
    if (stageInfoLayer == this) stageInfoLayer = nullptr;
    loom::NotificationCenter::getInstance().removeAllObservers(this);
    // Closed over the play scene: the level behind it is over, back to the map. A play scene
    // that is being left (for the loading screen, or at shutdown) is no longer the running one.
    SceneMgr* scenes = SceneMgr::getInstance();
    loom::Scene* running = loom::Director::getInstance().getRunningScene();
    if (scenes->getCurrentSceneType() == ScenePlayGame && running && running == scenes->getCurrentScene() &&
        running->isRunning()) {
        // This hangs on destruction rather than on the close button, so the scene changes after
        // the slide-out has ended and the last reference is gone. Whoever keeps a RefPtr to the
        // dialog delays it.
        scenes->changeSceneType(SceneSelectStage, true);
    }
}

bool StageInfoLayer::init() {
    if (!TouchGroup::init()) return false;
    layerAppear(kAppearTime);
    // The layout stays null when its file could not be loaded; init then fails, although the
    // dimmer has already been added.
    if (!_layout) return false;
    setTouchPriority(kTouchPriority);
    _entering = false;
    return true;
}

bool StageInfoLayer::onTouchBegan(const loom::Touch& touch) {
    // The base class must still see the touch so that the widgets can react; only its answer is
    // dropped.
    TouchGroup::onTouchBegan(touch);
    return true;
}

// --- appearing and leaving ---

void StageInfoLayer::layerAppear(float t) {
    // Starts fully transparent for the fade below, and z order -1 keeps it behind the dialog's
    // widgets.
    _dimmer = loom::LayerColor::create(loom::Color4B(0, 0, 0, 0));
    addChild(_dimmer, -1);
    createStageInfoLayout();
    _dimmer->runAction(loom::FadeTo::create(t, kDimmerOpacity));
    if (_layout) CommonAction::runFallDownAction(_layout.get(), t, loom::Vec2(0, kDialogDrop));
    MusicMgr::getInstance()->playMusic(SoundFallIn);
}

void StageInfoLayer::layerDisappear(float t) {
    LOOM_ASSERT(_dimmer, "the dimmer is made when the dialog appears, in init");
    _dimmer->runAction(loom::FadeTo::create(t, 0));
    if (_layout) CommonAction::runGetUpAction(_layout.get(), t, loom::Vec2(0, kDialogDrop));
    // The removal waits for the same t as the fade and the slide, so the dialog does not vanish
    // halfway through them.
    runAction(loom::Sequence::create({loom::DelayTime::create(t), loom::RemoveSelf::create()}));
}

// --- building ---

void StageInfoLayer::createStageInfoLayout() {
    loom::ui::Widget* layout = loom::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!layout) return;
    // Stored before anything else is set up, because getItemButton and initTargetItem search
    // through _layout.
    _layout = layout;
    addWidget(layout);
    const loom::Size win = loom::Director::getInstance().getWinSize();
    // getStartButtonPos relies on this centred anchor when it works out the layout's lower left
    // corner.
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(win.width / 2, win.height / 2);

    if (auto* level = dynamic_cast<loom::ui::TextAtlas*>(find(layout, "levelLabel")))
        level->setStringValue(std::to_string(stageLevel));

    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { stageInfoTouchEvent(sender, type); };
    if (loom::ui::Widget* close = find(layout, "closeBtn")) {
        close->setTouchEnabled(true);
        close->setTag(kTagClose);
        close->addTouchEventListener(handler);
    }
    initTargetItem();
    if (loom::ui::Widget* start = find(layout, "startBtn")) {
        start->setTouchEnabled(true);
        start->setTag(kTagStart);
        start->addTouchEventListener(handler);
    }

    UserInfo* profile = UserInfo::getInstance();
    for (int n = 1; n <= kItemButtons; ++n) {
        loom::ui::Widget* button = getItemButton(n);
        if (!button) continue;
        const int owned = profile->getPropNum(kItemIds[static_cast<size_t>(n - 1)]);
        // Button n gets tag 519 + n, so 1 gives 520 and 5 gives 524; stageInfoTouchEvent reverses
        // this.
        button->setTag(kTagFirstItem - 1 + n);
        if (loom::ui::Widget* flag = find(button, "GetFlag")) flag->setVisible(false);
        if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(find(button, "proplabel")))
            label->setStringValue(countText(owned));
        // An item the player does not own cannot be chosen.
        button->setTouchEnabled(owned > 0);
        button->addTouchEventListener(handler);
    }
    // Has to come after the loop: it switches off the item the mode has no use for, which the loop
    // may just have enabled for touches.
    updateStageInfo(nullptr);
}

loom::ui::Widget* StageInfoLayer::getItemButton(int n) const {
    return find(_layout.get(), "propBtn" + std::to_string(n));
}

void StageInfoLayer::updateStageInfo(loom::Ref*) {
    UserInfo* profile = UserInfo::getInstance();
    for (int n = 1; n <= kItemButtons; ++n) {
        loom::ui::Widget* button = getItemButton(n);
        if (!button) continue;
        const int id = kItemIds[static_cast<size_t>(n - 1)];
        if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(find(button, "proplabel")))
            label->setStringValue(countText(profile->getPropNum(id)));
        if (loom::ui::Widget* flag = find(button, "GetFlag")) flag->setVisible(profile->getPropSelectState(id));
    }
    // A level without a record counts as not timed, so the +10 seconds button is the one hidden.
    const MapDataLevel* record = LevelData[stageLevel];
    const bool timeMode = record && record->gameMode == ModeTime;
    if (loom::ui::Widget* unused = getItemButton(timeMode ? kMovesItemButton : kTimeItemButton)) {
        unused->setVisible(false);
        unused->setBright(false);
        unused->setTouchEnabled(false);
    }
}

// Counts cells, not layers: a row "jjJ......" gives 3, though it holds four layers. A level
// without a record or without cells gives 0.
int StageInfoLayer::getCandyJellyTotalNum(int level) {
    const MapDataLevel* record = LevelData[level];
    if (!record || !record->cellState) return 0;
    int jelly = 0;
    for (uint32_t word : *record->cellState) {
        if (cellHas(word, MapCellJelly1) || cellHas(word, MapCellJelly2)) ++jelly;
    }
    return jelly;
}

// Without a holder or a level record, or for a mode not listed, the goal area is left as the
// layout has it. Score and time levels share one display.
void StageInfoLayer::initTargetItem() {
    loom::ui::Widget* holder = find(_layout.get(), "Image_5");
    const MapDataLevel* record = LevelData[stageLevel];
    if (!holder || !record) return;
    switch (record->gameMode) {
    case ModeJelly: addGoalJelly(holder); break;
    case ModeIngredients: addGoalIngredients(holder, *record); break;
    case ModeCollect: addGoalCollect(holder, *record); break;
    case ModeScore:
    case ModeTime: addGoalScore(holder, *record); break;
    default: break;
    }
}

void StageInfoLayer::addGoalJelly(loom::ui::Widget* holder) {
    addImage(holder, kJellyPicture, {0, -30}, kJellyScale);
    addLabel(holder, countText(getCandyJellyTotalNum(stageLevel)), kCoinDigits, {60, -30}, kCoinDigitsScale);
}

// One icon and count per kind of ingredient the level asks for; a single kind sits half a
// step further right, in the middle.
void StageInfoLayer::addGoalIngredients(loom::ui::Widget* holder, const MapDataLevel& record) {
    // With both kinds the icons sit at x -50 and 70 and the counts at 0 and 120; with a single
    // kind the icon sits at 10 and its count at 60.
    loom::Vec2 icon(-50, -20);
    loom::Vec2 label(0, -20);
    if (record.numIngredient[0] == 0 || record.numIngredient[1] == 0) {
        icon.x += kIngredientStep / 2;
        label.x += kIngredientStep / 2;
    }
    for (int kind = 1; kind <= 2; ++kind) {
        const int count = record.numIngredient[kind - 1];
        // Skipping without moving on lets the second kind take the first place when the first is
        // absent.
        if (count == 0) continue;
        addImage(holder, "Image/CandyGame/CollectType/CollectFruit" + std::to_string(kind) + ".png", icon);
        addLabel(holder, std::to_string(count), kCommonDigits, label);
        icon.x += kIngredientStep;
        label.x += kIngredientStep;
    }
}

void StageInfoLayer::addGoalCollect(loom::ui::Widget* holder, const MapDataLevel& record) {
    loom::Vec2 icon(-160, -30);
    loom::Vec2 label(-90, -30);
    int empty = 0;
    for (const MapCollect& target : record.collect) {
        if (target.num == 0) ++empty;
    }
    // With three targets the icons sit at x -160, -10 and 140. One empty entry shifts the start by
    // 37.5, giving -122.5 and 27.5; two shift it by 150, so the single icon takes the middle place
    // at -10.
    float shift = 0;
    if (empty == 1) shift = kCollectStep / 4;
    if (empty == 2) shift = kCollectStep;
    icon.x += shift;
    label.x += shift;
    for (const MapCollect& target : record.collect) {
        if (target.num == 0) continue;
        addImage(holder, "Image/CandyGame/CollectType/CollectType" + std::to_string(target.type) + ".png", icon);
        addLabel(holder, countText(target.num), kCoinDigits, label, kCoinDigitsScale);
        icon.x += kCollectStep;
        label.x += kCollectStep;
    }
}

// The number shown is the first entry of starScoreNum.
void StageInfoLayer::addGoalScore(loom::ui::Widget* holder, const MapDataLevel& record) {
    addLabel(holder, std::to_string(record.starScoreNum[0]), kCommonDigits, {0, -20});
}

loom::Vec2 StageInfoLayer::getStartButtonPos() const {
    loom::ui::Widget* start = find(_layout.get(), "startBtn");
    if (!_layout || !start) return {};
    const loom::Size size = _layout->getContentSize();
    // The layout's position is its middle, while the button's is measured from the lower left
    // corner, so half the size is taken off. A 600 x 800 layout at (320, 480) with the button at
    // (300, 100) gives (320, 180). This needs the button to be a direct child of an unscaled
    // layout.
    return _layout->getPosition() + start->getPosition() - loom::Vec2(size.width / 2, size.height / 2);
}

// --- touches ---

void StageInfoLayer::stageInfoTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (_entering) return;
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    // The press only makes the sound; the action waits for the release, so a cancelled touch
    // changes nothing.
    if (type != loom::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (tag >= kTagFirstItem && tag < kTagFirstItem + kItemButtons) {
        onItemButton(tag - kTagFirstItem + 1);
    } else if (tag == kTagClose) {
        layerDisappear(kAppearTime);
    } else if (tag == kTagStart) {
        onStart();
    }
}

// Flips the choice, so a second tap takes it back, and redraws at once without waiting for a
// notification.
void StageInfoLayer::onItemButton(int n) {
    UserInfo* profile = UserInfo::getInstance();
    const int id = kItemIds[static_cast<size_t>(n - 1)];
    profile->setPropSelectState(id, !profile->getPropSelectState(id));
    updateStageInfo(nullptr);
}

void StageInfoLayer::onStart() {
    if (UserInfo::getInstance()->usePowerToPlay()) {
        enteringGame();
        return;
    }
    // Without power the dialog stays open below and _entering stays false, so start can be pressed
    // again later.
    if (ZsGiftLayer* power = ZsGiftLayer::create()) addChild(power, kPowerDialogZ);
}

void StageInfoLayer::enteringGame() {
    // From here on the level is paid for: a second tap must not pay again.
    _entering = true;
    SceneMgr* scenes = SceneMgr::getInstance();
    // Over the play scene there is no map to animate on, so the scene is changed at once and
    // _entering stays set.
    if (scenes->getCurrentSceneType() == ScenePlayGame) {
        CandyManager::currentLevel = stageLevel;
        scenes->changeSceneType(ScenePlayGame, true);
        return;
    }
    // The callback keeps this reference, so the dialog outlives the animation even if it is
    // removed from its parent meanwhile.
    loom::RefPtr<StageInfoLayer> self(this);
    if (SelectStage* map = SelectStage::selectStageLayer) {
        map->displayConsumeAction(getStartButtonPos(), [self] { self->enterGame(nullptr); });
    } else {
        enterGame(nullptr);
    }
}

void StageInfoLayer::enterGame(loom::Node*) {
    _entering = false;
    // Set before the scene change so that the level number is in place when the new play scene is
    // built.
    CandyManager::currentLevel = stageLevel;
    SceneMgr::getInstance()->changeSceneType(ScenePlayGame, true);
}
