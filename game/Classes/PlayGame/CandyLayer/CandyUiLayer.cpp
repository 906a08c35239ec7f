/*
 * Builds the play screen's HUD from a layout file and keeps its numbers, goal counters and prop
 * buttons in step with the level. Entering the scene registers for notifications and then builds
 * the widgets; from there score, moves, goal counts and owned props arrive as posts and are
 * written into the labels held in w. Button touches go through one handler, which either pauses
 * the level or starts a prop. Brush and hammer uses stay open until finishUseProp closes them, so
 * the selected prop is kept in static members between the press and that call.
 */
#include "PlayGame/CandyLayer/CandyUiLayer.h"

#include "Common/CommonAction.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyBgGrid.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "actions/DelayTime.h"
#include "actions/FadeIn.h"
#include "actions/FadeOut.h"
#include "actions/RemoveSelf.h"
#include "actions/RepeatForever.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"
#include "core/Assert.h"
#include "core/Director.h"
#include "core/Integer.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/Ref.h"
#include "render/Sprite.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/LoadingBar.h"
#include "ui/TextAtlas.h"
#include "ui/TouchGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The selected prop is kept twice: the type is the profile's key for counting and paying, the
// button is the index of the widget to highlight. lastScore is the score of the previous update,
// from which setScoreNum tells which star thresholds have just been passed.
int CandyUiLayer::selectedPropType = 0;
int CandyUiLayer::selectedPropButton = 0;
bool CandyUiLayer::usingPropFlag = false;
int CandyUiLayer::lastScore = 0;

namespace {

using loom::ui::Button;
using loom::ui::ImageView;
using loom::ui::TextAtlas;
using loom::ui::Widget;

// Character atlases of the HUD's numbers.
struct Atlas {
    const char* path;
    int w, h;
    // The character drawn by the atlas's first glyph; the glyphs after it follow in character
    // order.
    const char* first;
};
constexpr Atlas kCommonNum{"Image/NumLabel/CommonNumLabel.png", 29, 35, "0"};
// The remaining counts of the jelly and collect goals read "/12": this copy of the coin digits
// starts with a "/" glyph.
constexpr Atlas kSlashNum{"game/MyCoinNumSlash.png", 20, 21, "/"};
constexpr Atlas kPropNum{"Image/NumLabel/GamePropNum.png", 16, 18, "0"};
constexpr float kSlashNumScale = 1.4f;
constexpr float kPropNumScale = 0.8f;

constexpr const char* kJellyPicture = "Image/CandyGame/CollectType/CollectJelly.png";
constexpr const char* kTimePicture = "game/game_time.png";
constexpr const char* kTickPicture = "Image/Setting/Selected.png";
constexpr float kTickScale = 0.7f;
constexpr const char* kPlusPicture = "Image/CandyGame/Ui/PlayingUi/Plus.png";
constexpr const char* kPropNumBgPicture = "Image/CandyGame/Ui/PlayingUi/PropNumBg.png";
constexpr const char* kGrayPicture = "Image/CandyGame/Ui/PlayingUi/GrayLayer.png";
constexpr const char* kChooseCandyPicture = "Image/CandyGame/Ui/PlayingUi/ChooseCandy.png";

// Indices of the play screen's block of the layout table.
enum PlayingUiKey : int {
    TargetScoreNumX = 2,
    TargetScoreNumY = 3,
    TargetJellyX = 4,
    TargetJellyY = 5,
    TargetJellyNumX = 6,
    TargetJellyNumY = 7,
    TargetFruitX = 8,
    TargetFruitY = 9,
    TargetFruitNumX = 10,
    TargetFruitNumY = 11,
    TargetFruitOffsetX = 12,
};

float layoutValue(PlayingUiKey key) {
    return static_cast<float>(XmlDataMgr::getInstance()->getXmlData(key, XmlDataMgr::BlockCurrentScene));
}

// The pattern must hold exactly one int conversion. A result longer than 95 characters is cut off.
std::string numbered(const char* pattern, int n) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

template <class T>
T* seek(Widget* from, const char* name) {
    // The result is null both when no widget has the name and when the widget found is of another
    // type, so one null test covers both kinds of layout mismatch.
    return dynamic_cast<T*>(loom::ui::Helper::seekWidgetByName(from, name));
}

TextAtlas* makeNumber(const std::string& text, const Atlas& a) {
    return TextAtlas::create(text, a.path, a.w, a.h, a.first);
}

// Null while no level is in play; the helpers below pass that null on, and their callers test for
// it.
CandyManager* board() { return CandyManager::instance; }

CandyStatesMgr* playStates() {
    CandyManager* mgr = board();
    return mgr ? mgr->candyStatesMgr.get() : nullptr;
}

CandyEffectLayer* effects() {
    CandyManager* mgr = board();
    return mgr ? mgr->candyEffectLayer.get() : nullptr;
}

// Grows past its size, under, over, and settles: the goal items as they are revealed.
void pop(Widget* node) {
    node->setVisible(true);
    // The steps are relative to the scale at the start, so a picture set to 0.65 beforehand goes
    // through 0.78, 0.55 and 0.72 and comes back to 0.65.
    const float s = node->getScale();
    node->runAction(loom::Sequence::create({loom::ScaleTo::create(0.3f, 1.2f * s), loom::ScaleTo::create(0.3f, 0.85f * s),
                                            loom::ScaleTo::create(0.3f, 1.1f * s), loom::ScaleTo::create(0.1f, s)}));
}

void fadeIn(Widget* node) {
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(loom::FadeIn::create(1.0f));
}

// Shrunk to nothing, then after half a second grown past its size and settled.
void scaleIn(loom::Node* node, float peak) {
    // Unlike pop, this ends at scale 1 whatever the node had before. The whole run takes 0.5 + 0.4
    // + 0.2 = 1.1 s.
    node->setScale(0.01f);
    node->runAction(loom::Sequence::create(
        {loom::DelayTime::create(0.5f), loom::ScaleTo::create(0.4f, peak), loom::ScaleTo::create(0.2f, 1.0f)}));
}

}  // namespace

std::vector<std::string> CandyUiLayer::preloadPictures() { return {kTickPicture}; }

CandyUiLayer* CandyUiLayer::create() {
    CandyUiLayer* layer = loom::createAutoreleased<CandyUiLayer>();
    if (!layer) LOOM_ASSERT_LOG("CandyUiLayer::init failed");
    return layer;
}

bool CandyUiLayer::init() {
    if (!loom::Layer::init()) return false;
    // The profile is made (with its first-run gift, which posts item changes) before the HUD
    // listens to those changes: the HUD reads the profile in its handlers.
    UserInfo::getInstance();
    // What counts is that the marker is there, not its value: finishUseProp takes a prop off the
    // profile when it is given an object and none when it is given null.
    finishPropMarker = loom::Integer::create(1);
    return finishPropMarker != nullptr;
}

void CandyUiLayer::onEnter() {
    loom::Layer::onEnter();
    // From here on a post can arrive before the widgets exist, or after the build has failed
    // halfway. The handlers therefore test the widgets they write to for null, and a new handler
    // has to do the same.
    addObservers();
    if (!createUiLayer()) loom::log("CandyUiLayer: the HUD could not be built from %s", kLayoutFile);
}

void CandyUiLayer::onExit() {
    removeObservers();
    loom::Layer::onExit();
}

void CandyUiLayer::addObservers() {
    auto& centre = loom::NotificationCenter::getInstance();
    // A post without an object, or with one that is not an Integer, counts as 0.
    auto number = [](loom::Ref* o) {
        auto* value = dynamic_cast<loom::Integer*>(o);
        return value ? value->getValue() : 0;
    };
    centre.addObserver(this, [this, number](loom::Ref* o) { setScoreNum(number(o)); }, CandyScore::kUpdateScore);
    centre.addObserver(this, [this, number](loom::Ref* o) { setStepNum(number(o)); }, CandyMove::kUpdateStep);
    // Posted by the jelly, the ingredients and the collect counters alike.
    centre.addObserver(this, [this](loom::Ref*) { seTargetNum(); }, CandyIngredients::kUpdateTarget);
    // A post without an object hands the marker over: the prop was used and is paid for.
    centre.addObserver(this, [this](loom::Ref* o) { finishUseProp(o); }, kFinishProp, finishPropMarker.get());
    centre.addObserver(this, [this](loom::Ref*) { updatePropNum(); }, UserInfo::kChangeProp);
}

void CandyUiLayer::removeObservers() { loom::NotificationCenter::getInstance().removeAllObservers(this); }

bool CandyUiLayer::createUiLayer() {
    if (widgetLayer) widgetLayer->removeFromParent();
    // Forgets the widgets of the HUD just removed, along with the list of finished goals;
    // otherwise a rebuilt HUD would go on writing to the old labels and treat goals as already
    // ticked.
    w = {};
    widgetLayer = loom::ui::TouchGroup::create();
    if (!widgetLayer) return false;
    widgetLayer->setTouchPriority(kWidgetTouchPriority);
    addChild(widgetLayer.get());
    w.root = loom::ui::LayoutReader::widgetFromJsonFile(kLayoutFile);
    if (!w.root) return false;
    widgetLayer->addWidget(w.root);
    // The order matters. The top frame comes first because the stars, the counter and the goal
    // panel are looked up in it or added to it, and the prop buttons must be found before
    // initPropButtton sets them up. The first step that fails ends the chain and leaves the later
    // widgets unset.
    return initTopFrame() && initBottomFrame() && initScoreStarPos() && initStepNum() && initPropButtton() &&
           initTargetItem();
}

// --- the top frame ---

bool CandyUiLayer::initTopFrame() {
    w.topFrame = seek<Widget>(w.root, "topImage");
    if (!w.topFrame) return false;
    w.topFrame->setLocalZOrder(kTopFrameZ);
    w.scoreLabel = seek<TextAtlas>(w.topFrame, "scoreLabel");
    Widget* progress = seek<Widget>(w.topFrame, "progressImage");
    w.scoreBar = progress ? seek<loom::ui::LoadingBar>(progress, "ProgressBar") : nullptr;
    w.pauseButton = seek<Button>(w.topFrame, "pauseBtn");
    w.coinLabel = seek<TextAtlas>(w.topFrame, "diamonLabel");
    if (!w.scoreLabel || !w.scoreBar || !w.pauseButton || !w.coinLabel) return false;
    w.scoreLabel->setString("0");
    w.scoreBar->setPercent(0);
    w.pauseButton->setTouchEnabled(true);
    w.pauseButton->setTag(kPauseTag);
    w.pauseButton->addTouchEventListener(
        [this](loom::Ref* sender, loom::ui::TouchEventType type) { uiLayerTouchEvent(sender, type); });
    updateCoinNum();
    return true;
}

bool CandyUiLayer::initBottomFrame() {
    for (int i = 0; i < kPropButtonCount; ++i) {
        // The layout numbers its buttons from 1, the arrays from 0: propBtn1 is index 0. The star
        // pictures below follow the same scheme.
        w.propButtons[idx(i)] = seek<Button>(w.root, numbered("propBtn%d", i + 1).c_str());
        if (!w.propButtons[idx(i)]) return false;
    }
    return true;
}

bool CandyUiLayer::initScoreStarPos() {
    for (int i = 0; i < 3; ++i) {
        w.starMarks[idx(i)] = seek<ImageView>(w.topFrame, numbered("starImage%d", i + 1).c_str());
        if (!w.starMarks[idx(i)]) return false;
    }
    return true;
}

bool CandyUiLayer::initStepNum() {
    // Also called again by the lose dialog's retry, on a HUD whose layout may have failed.
    if (!w.topFrame) return false;
    w.stepImage = seek<ImageView>(w.topFrame, "stepImage");
    w.stepLabel = w.stepImage ? seek<TextAtlas>(w.stepImage, "stepLabel") : nullptr;
    w.levelLabel = seek<TextAtlas>(w.topFrame, "levelLabel");
    if (!w.stepLabel || !w.levelLabel) return false;
    if (CandyManager::gameMode == ModeTime) w.stepImage->loadTexture(kTimePicture);
    w.levelLabel->setString(std::to_string(CandyManager::currentLevel));
    CandyManager* mgr = board();
    LOOM_ASSERT(!mgr || mgr->candyMove, "the move counter lives as long as the board");
    // Comes after both labels are found, since setStepNum writes into the counter. Without a board
    // the counter shows 0.
    setStepNum(mgr ? mgr->candyMove->getCurrentStep() : 0);
    return true;
}

void CandyUiLayer::updateCoinNum() {
    if (w.coinLabel) w.coinLabel->setString(std::to_string(UserInfo::getInstance()->getPropNum(UserInfo::PropCoin)));
}

// --- score ---

void CandyUiLayer::setScoreNum(int score) {
    if (w.scoreLabel) w.scoreLabel->setString(std::to_string(score));
    const auto& stars = CandyScore::starScoreNum;
    if (w.scoreBar) {
        double percent = 100;
        // The bar measures progress towards the third star in whole per cent, cut off rather than
        // rounded: 500 of 1500 gives 33. A score that has reached the threshold skips the division
        // and fills the bar.
        if (score < stars[2]) percent = std::min(100.0, std::trunc(static_cast<double>(score) / stars[2] * 100));
        w.scoreBar->setPercent(static_cast<float>(percent));
    }
    CandyEffectLayer* fx = effects();
    for (size_t i = 0; i < stars.size(); ++i) {
        // A star fires only on the update that carries the score across its threshold. Going from
        // 900 to 1600 with thresholds at 1000 and 1500 fires both; posting 1600 again fires
        // neither, because lastScore is then no longer below them.
        if (!(lastScore < stars[i] && stars[i] <= score) || !fx || !w.starMarks[i] || !w.scoreBar) continue;
        fx->displayScoreBarEffect(w.starMarks[i]->getPosition() + w.scoreBar->getPosition() + w.topFrame->getPosition());
    }
    // Stored even when no effect could be shown, so a threshold passed at such a time is not made
    // up for by a later update.
    lastScore = score;
}

// --- moves or seconds ---

void CandyUiLayer::startPulse(Widget* button) {
    if (!button) return;
    // Removes a pulse that is already running, so that reaching the starting value again does not
    // leave two endless actions working on the same scale.
    button->stopActionByTag(kPulseTag);
    loom::Action* pulse = loom::RepeatForever::create(
        loom::Sequence::create({loom::ScaleTo::create(0.5f, 1.2f), loom::ScaleTo::create(0.5f, 1.0f)}));
    pulse->setTag(kPulseTag);
    button->runAction(pulse);
}

void CandyUiLayer::stopPulse(Widget* button) {
    // Without a running pulse the scale is left alone, since another action, such as the entrance,
    // may be changing it.
    if (!button || !button->getActionByTag(kPulseTag)) return;
    button->stopActionByTag(kPulseTag);
    // Stopped halfway through a beat the button would stay swollen.
    button->setScale(1.0f);
}

void CandyUiLayer::setStepNum(int value) {
    // A count below zero is treated as 0, so it also ends the pulse below.
    value = std::max(value, 0);
    Button* moreSteps = w.propButtons[3];
    Button* moreTime = w.propButtons[4];
    // The pulse begins when the count is exactly kPulseFrom and ends when it is exactly 0; the
    // values between leave it running. Both buttons are served without asking for the mode, as the
    // one that does not fit the mode is hidden.
    if (value == kPulseFrom) {
        startPulse(moreSteps);
        startPulse(moreTime);
    }
    if (value == 0) {
        stopPulse(moreSteps);
        stopPulse(moreTime);
    }
    if (!w.stepLabel) return;
    const std::string text = std::to_string(value);
    // A repeated value stops here and makes no new puff. The pulse checks stand above this line,
    // so they still run for it.
    if (w.stepLabel->getString() == text) return;
    runNumberChange(text);
    w.stepLabel->setString(text);
}

// A copy of the new number swells and fades over the counter.
void CandyUiLayer::runNumberChange(const std::string& text) {
    // The caller has made sure that the counter exists. The copy goes under the same parent, at
    // the same position and z-order, so it starts out exactly over the number; it removes itself
    // after 0.4 s.
    Widget* parent = dynamic_cast<Widget*>(w.stepLabel->getParent());
    TextAtlas* puff = makeNumber(text, kCommonNum);  // the counter's own atlas in the layout
    if (!parent || !puff) return;
    puff->setPosition(w.stepLabel->getPosition());
    parent->addChild(puff, w.stepLabel->getLocalZOrder());
    puff->runAction(loom::Sequence::create(
        {loom::Spawn::create({loom::ScaleTo::create(0.4f, 2.0f), loom::FadeOut::create(0.4f)}), loom::RemoveSelf::create()}));
}

// --- the target panel ---

bool CandyUiLayer::initTargetItem() {
    LOOM_ASSERT(w.topFrame, "the target panel is built after the top frame");
    switch (CandyManager::gameMode) {
    case ModeScore:
    case ModeTime: initScoreTarget(); break;
    case ModeJelly: initJellyTarget(); break;
    case ModeIngredients: initFruitTargets(); break;
    case ModeCollect: initCollectTargets(); break;
    default: break;
    }
    // Replaces the placeholder texts with the real counts before anything is revealed. A goal that
    // already stands at 0 gets its tick here. Widgets that could not be made are passed over, so
    // this step does not fail the HUD.
    seTargetNum();
    return true;
}

namespace {
// Target widgets wait hidden in the top frame until the banner has brought their goal in.
template <class T>
T* addHidden(Widget* frame, T* widget, loom::Vec2 at) {
    // Lets a failed create call pass straight through as null, so callers can nest the making and
    // the adding and store the result untested.
    if (!widget) return nullptr;
    widget->setPosition(at);
    widget->setVisible(false);
    frame->addChild(widget);
    return widget;
}
}  // namespace

void CandyUiLayer::initScoreTarget() {
    const loom::Vec2 at(layoutValue(TargetScoreNumX) + 20, layoutValue(TargetScoreNumY));
    // The goal shown is the score of the first star, also in time mode.
    w.targetScoreLabel = addHidden(w.topFrame, makeNumber(std::to_string(CandyScore::starScoreNum[0]), kCommonNum), at);
}

void CandyUiLayer::initJellyTarget() {
    const loom::Vec2 imageAt(layoutValue(TargetJellyX) + 40, layoutValue(TargetJellyY));
    const loom::Vec2 labelAt(layoutValue(TargetJellyNumX) + 30, layoutValue(TargetJellyNumY));
    w.jellyImage = addHidden(w.topFrame, ImageView::create(kJellyPicture), imageAt);
    w.jellyLabel = addHidden(w.topFrame, makeNumber("", kSlashNum), labelAt);
    if (w.jellyLabel) w.jellyLabel->setScale(kSlashNumScale);
}

void CandyUiLayer::initFruitTargets() {
    const float spacing = layoutValue(TargetFruitOffsetX) - 35;
    loom::Vec2 image(layoutValue(TargetFruitX), layoutValue(TargetFruitY));
    loom::Vec2 label(layoutValue(TargetFruitNumX), layoutValue(TargetFruitNumY));
    const auto& asked = CandyIngredients::numIngredient;
    // With a single kind asked for, the picture and its number move half a spacing to the right,
    // midway between the two places. A table offset of 135 gives a spacing of 100 and a shift of
    // 50.
    if (std::count_if(asked.begin(), asked.end(), [](int32_t n) { return n != 0; }) == 1) {
        image.x += spacing / 2;
        label.x += spacing / 2;
    }
    for (int k = 0; k < 2; ++k) {
        // A kind that is not asked for takes up no place: the position does not advance and its
        // pointers stay null, which the counter update and the reveal both accept.
        if (asked[idx(k)] == 0) continue;
        const std::string picture = numbered("Image/CandyGame/CollectType/CollectFruit%d.png", k + 1);
        w.fruitImages[idx(k)] = addHidden(w.topFrame, ImageView::create(picture), image);
        // The text is only a placeholder; seTargetNum puts the plain remaining count here.
        w.fruitLabels[idx(k)] = addHidden(w.topFrame, makeNumber("9/9", kCommonNum), label);
        image.x += spacing;
        label.x += spacing;
    }
}

void CandyUiLayer::initCollectTargets() {
    float spacing = 50;
    loom::Vec2 image(-90, 0);
    loom::Vec2 label(-60, 0);
    const auto& slots = CandyManager::collectCandy;
    // The rows for one, two and three goals share the centre x = -40. Three pictures stand at -90,
    // -40 and 10; two stand at -77.5 and -2.5, with the spacing widened from 50 to 75; a single
    // one stands at -40.
    const auto unused = std::count_if(slots.begin(), slots.end(), [](const CandyCollectSlot& s) { return s.total == 0; });
    if (unused == 1) {
        image.x += spacing * 0.25f;
        label.x += spacing * 0.25f;
        spacing = std::trunc(spacing * 1.5f);
    } else if (unused == 2) {
        image.x += spacing;
        label.x += spacing;
    }
    for (size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].total == 0) continue;
        const std::string picture = numbered("Image/CandyGame/CollectType/CollectType%d.png", slots[k].kind);
        w.collectImages[k] = addHidden(w.topFrame, ImageView::create(picture), image);
        // The number's position ends up 15 to the left of its picture's and 20 below it: -60 - 45
        // = -105 against -90 in a row of three.
        w.collectLabels[k] = addHidden(w.topFrame, makeNumber("", kSlashNum), label + loom::Vec2(-45, -20));
        if (w.collectLabels[k]) w.collectLabels[k]->setScale(kSlashNumScale);
        image.x += spacing;
        label.x += spacing;
    }
}

void CandyUiLayer::seTargetNum() {
    switch (CandyManager::gameMode) {
    case ModeIngredients:
        for (size_t k = 0; k < 2; ++k) {
            // Three asked for and one dropped leaves 2. More drops than asked for would go below
            // zero, so the count is held at 0, the value that brings the tick.
            const int left = CandyIngredients::numIngredient[k] - CandyIngredients::ingredientNumDropDone[k];
            showTargetCount(w.fruitLabels[k], std::max(left, 0), false);
        }
        break;
    case ModeCollect:
        for (size_t k = 0; k < CandyManager::collectCandy.size(); ++k) {
            showTargetCount(w.collectLabels[k], std::max(CandyManager::collectCandy[k].remaining, 0), true);
        }
        break;
    case ModeJelly: {
        CandyManager* mgr = board();
        LOOM_ASSERT(!mgr || mgr->candyJelly, "the jelly keeper lives as long as the board");
        if (mgr) showTargetCount(w.jellyLabel, mgr->candyJelly->getCandyJellyRemainNum(), true);
        break;
    }
    default: break;
    }
}

void CandyUiLayer::showTargetCount(TextAtlas* label, int remaining, bool withSlash) {
    if (!label) return;
    label->setString((withSlash ? "/" : "") + std::to_string(remaining));
    // Zero is the one value that finishes a goal, so callers have to clamp a count that could turn
    // negative.
    if (remaining == 0) displayTargetDone(label);
}

void CandyUiLayer::displayTargetDone(TextAtlas* label) {
    // Updates keep arriving after a goal is finished; this keeps them from laying a second tick
    // over the first. The label stays finished until the HUD is rebuilt, even if its count were to
    // rise again.
    if (std::find(w.doneLabels.begin(), w.doneLabels.end(), label) != w.doneLabels.end()) return;
    loom::Node* parent = label->getParent();
    ImageView* tick = ImageView::create(kTickPicture);
    if (!parent || !tick) return;
    // Recorded only once the tick exists. If its picture cannot be made, the number stays visible
    // and the next update at zero tries again.
    w.doneLabels.push_back(label);
    label->setVisible(false);
    tick->setScale(kTickScale);
    tick->setPosition(label->getPosition());
    parent->addChild(tick);
}

void CandyUiLayer::displayTargetItemAction() {
    auto isDone = [this](TextAtlas* label) {
        return std::find(w.doneLabels.begin(), w.doneLabels.end(), label) != w.doneLabels.end();
    };
    auto reveal = [&](ImageView* image, TextAtlas* label) {
        if (image) {
            // Has to come before pop, which reads the current scale as the size to settle at.
            image->setScale(0.65f);
            pop(image);
        }
        // A finished goal keeps its tick.
        if (label && !isDone(label)) fadeIn(label);
    };
    switch (CandyManager::gameMode) {
    case ModeJelly: reveal(w.jellyImage, w.jellyLabel); break;
    case ModeIngredients:
        for (size_t k = 0; k < 2; ++k) reveal(w.fruitImages[k], w.fruitLabels[k]);
        break;
    case ModeCollect:
        for (size_t k = 0; k < 3; ++k) reveal(w.collectImages[k], w.collectLabels[k]);
        break;
    case ModeScore:
    case ModeTime:
        if (w.targetScoreLabel) pop(w.targetScoreLabel);
        break;
    default: break;
    }
    if (CandyEffectLayer* fx = effects()) fx->displayTargetEffect();
}

loom::Vec2 CandyUiLayer::getTargetItemPos(int i) const {
    if (!w.topFrame) return {};
    Widget* item = nullptr;
    switch (CandyManager::gameMode) {
    case ModeJelly: item = w.jellyImage; break;
    case ModeIngredients: item = getFruitImage(i); break;
    case ModeCollect: item = getCollectImage(i); break;
    default: item = w.targetScoreLabel; break;
    }
    const loom::Vec2 frame = w.topFrame->getPosition();
    // The goal widgets are children of the top frame, so their positions are added to the frame's.
    // For a goal without a widget the frame's own place is returned. The index matters only for
    // ingredients and collect goals, which can have several items.
    return item ? item->getPosition() + frame : frame;
}

loom::Vec2 CandyUiLayer::getStepNumPos() const {
    // The counter sits inside its picture, which is not at the top frame's origin: its place is
    // converted through the widget tree, so that the clock and the bonus shots meet the number.
    if (!w.stepLabel || !w.stepLabel->getParent()) return w.topFrame ? w.topFrame->getPosition() : loom::Vec2();
    return convertToNodeSpace(w.stepLabel->getParent()->convertToWorldSpace(w.stepLabel->getPosition()));
}

loom::Rect CandyUiLayer::getTargetRect() const {
    const loom::Vec2 at = w.topFrame ? w.topFrame->getPosition() : loom::Vec2();
    // The box is not symmetric about the frame: with the frame at x 360 it runs from 138 to 618.
    // In height it reaches 30 to either side.
    return loom::Rect(at.x - 222, at.y - 30, 480, 60);
}

// --- the prop buttons ---

bool CandyUiLayer::initPropButtton() {
    const bool timeMode = CandyManager::gameMode == ModeTime;
    for (int i = 0; i < kPropButtonCount; ++i) {
        const size_t n = idx(i);
        Button* button = w.propButtons[n];
        LOOM_ASSERT(button, "the prop buttons are found before they are set up");
        w.propTypes[n] = kPropTypes[n];
        // Extra moves make no sense against the clock, extra seconds none against a move limit.
        w.buttonEnabled[n] = i == 3 ? !timeMode : i == 4 ? timeMode : true;
        // A button that does not fit the mode gets no tag, no listener and no badge. Later code
        // has to ask buttonEnabled before it touches the button's count or switches its touch back
        // on.
        if (!w.buttonEnabled[n]) {
            button->setVisible(false);
            button->setTouchEnabled(false);
            button->setEnabled(false);
            continue;
        }
        button->setTouchEnabled(true);
        // The tag carries the button's index; uiLayerTouchEvent gets it back by subtracting
        // kFirstPropTag, so the tags must stay consecutive.
        button->setTag(kFirstPropTag + i);
        button->addTouchEventListener(
            [this](loom::Ref* sender, loom::ui::TouchEventType type) { uiLayerTouchEvent(sender, type); });
        const loom::Vec2 badge = i == 1 ? loom::Vec2(25, 25) : loom::Vec2(25, 35);
        ImageView* background = ImageView::create(kPropNumBgPicture);
        TextAtlas* count = makeNumber("123456789", kPropNum);
        ImageView* plus = ImageView::create(kPlusPicture);
        if (!background || !count || !plus) return false;
        background->setPosition(badge);
        button->addChild(background);
        count->setScale(kPropNumScale);
        // The number is centred on its badge.
        const loom::Size bg = background->getContentSize();
        count->setPosition(bg.width / 2, bg.height / 2);
        background->addChild(count);
        plus->setPosition(badge);
        button->addChild(plus);
        // Stored only when all three parts were made, so in updatePropNum a test of the label
        // alone also vouches for the badge and the plus.
        w.propNumBgs[n] = background;
        w.propNumLabels[n] = count;
        w.plusMarks[n] = plus;
    }
    updatePropNum();
    return true;
}

void CandyUiLayer::updatePropNum() {
    updateCoinNum();
    const UserInfo& profile = *UserInfo::getInstance();
    for (size_t n = 0; n < w.propButtons.size(); ++n) {
        if (!w.buttonEnabled[n] || !w.propNumLabels[n]) continue;
        const int owned = profile.getPropNum(w.propTypes[n]);
        // The plus and the number badge exclude each other: with none owned the plus shows, from
        // one upwards the badge with the count.
        w.plusMarks[n]->setVisible(owned <= 0);
        w.propNumBgs[n]->setVisible(owned > 0);
        w.propNumLabels[n]->setString(std::to_string(owned));
    }
}

void CandyUiLayer::uiLayerTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    LOOM_ASSERT(widget, "only the HUD's own buttons report here");
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    if (type != loom::ui::TouchEventType::Ended) return;
    CandyStatesMgr* states = playStates();
    if (!states) return;  // a HUD shown without a level in play
    const int tag = widget->getTag();
    if (tag >= kFirstPropTag && tag < kFirstPropTag + kPropButtonCount) {
        // Presses are also let through while a prop is in use, because pressing again is how the
        // player takes a brush or hammer back.
        if (states->isPlayingState(true) || states->isUsingPropState()) uiButtonUseProp(tag - kFirstPropTag);
    } else if (tag == kPauseTag) {
        states->changeCandyState(StatePause, 0);
    }
}

// Runs the prop behind a button. True means the press was accepted, which includes the cases where
// nothing is owned or no candy can be turned; false means it was refused or that it called off a
// prop in use. Props with an immediate effect are paid for here, the others through finishUseProp.
bool CandyUiLayer::uiButtonUseProp(int button) {
    CandyManager* mgr = board();
    if (!inRange(button) || !w.buttonEnabled[idx(button)]) return false;
    if (!mgr) return false;  // no level in play
    LOOM_ASSERT(mgr->candyShare && mgr->candyStatesMgr && mgr->candyEffectLayer,
                "the board's parts live as long as the board");
    // The board has to be at rest, and this holds for calling a prop off as well as for starting
    // one.
    if (!mgr->candyShare->getCandyIdleStable()) return false;
    CandyStatesMgr& states = *mgr->candyStatesMgr;
    if (states.isUsingPropState()) {
        // Once the board has taken its cell the strike is on its way and will end the use
        // itself: put back now, the play would return to the prop state when it lands.
        if (usingPropFlag) finishUseProp(nullptr);
        return false;
    }
    // Set before the count is checked, so the selection names the pressed button even when none of
    // its prop is owned. The highlight and the later payment both read these two values, so they
    // must be in place before either.
    selectedPropButton = button;
    selectedPropType = w.propTypes[idx(button)];
    loom::log("selectedPropTyp: %d", selectedPropType);
    UserInfo& profile = *UserInfo::getInstance();
    if (profile.getPropNum(selectedPropType) <= 0) return true;

    switch (selectedPropType) {
    case UserInfo::PropMoreStep:
    case UserInfo::PropMoreTime:
        profile.changePropNum(selectedPropType, -1);
        states.changeCandyState(StateMoreSteps, 0);
        mgr->candyEffectLayer->displayPropMoreStep();
        break;
    case UserInfo::PropColorfulIn: {
        // Paid for only when there is a candy to turn.
        CandyCell* candy = CandyCell::getRandomNormalCandy();
        if (!candy) break;
        profile.changePropNum(selectedPropType, -1);
        candy->changeCandySpecial(SpecialColorful, true);
        break;
    }
    case UserInfo::PropResort:
        profile.changePropNum(selectedPropType, -1);
        MusicMgr::getInstance()->playMusic(SoundTipsEffect);
        mgr->candyEffectLayer->showResortTips();
        states.changeCandyState(StateResort, kResortDelay);
        break;
    default: {
        // The brush and the hammer wait for a cell; they are paid for when the board uses them.
        usingPropFlag = true;
        setPropButtonLively(true);
        states.changeCandyState(StateUsingProp, 0);
        loom::Sprite* tip = loom::Sprite::create(kChooseCandyPicture);
        // The hint is an extra: without its picture or a play layer the prop still waits for its
        // cell.
        if (tip && CandyManager::currentLayer) {
            CandyManager::currentLayer->addChild(tip, kChooseCandyZ);
            CommonAction::showTipsAction(tip, 0.3f, 1.0f);
        }
        break;
    }
    }
    return true;
}

// Switches the HUD into and out of the mode in which a prop waits for its cell. Going in, the
// other buttons stop taking touches and a gray sheet covers the HUD with the chosen button above
// it; going out, the usable buttons respond again and the sheet is gone.
void CandyUiLayer::setPropButtonLively(bool lively) {
    for (size_t n = 0; n < w.propButtons.size(); ++n) {
        if (w.buttonEnabled[n] && w.propButtons[n]) w.propButtons[n]->setTouchEnabled(!lively);
    }
    if (!w.root) return;
    Button* selected = getPropButton(selectedPropButton);
    // Done in both directions, so that switching on twice in a row does not stack two sheets.
    w.root->removeChildByTag(kGrayLayerTag);
    if (!lively) {
        if (selected) selected->setLocalZOrder(0);
        return;
    }
    if (selected) {
        // The loop above has just switched this button off with the rest; it must answer again,
        // since pressing it calls the prop off.
        selected->setTouchEnabled(true);
        selected->setLocalZOrder(kLivelyButtonZ);
    }
    ImageView* gray = ImageView::create(kGrayPicture);
    if (!gray) return;
    // The whole visible screen in design units, the middle part of the picture stretched.
    const loom::Size texture = gray->getContentSize();
    gray->setScale9Enabled(true);
    gray->setCapInsets(loom::Rect(texture.width / 3, texture.height / 3, texture.width / 3, texture.height / 3));
    const loom::Size win = loom::Director::getInstance().getWinSize();
    // The design is 720 wide and its height follows the window's shape: 1080 x 1920 gives 720 *
    // 1920 / 1080 = 1280. A window without width gives 0 instead of a division by zero.
    const float height = win.width > 0 ? 720.0f * win.height / win.width : 0.0f;
    gray->setContentSize(loom::Size(720, height));
    // The sheet is a child of the root, so the root's own offset is taken off the screen's centre.
    // With a height of 1280 and the root at y 40 it is placed at 640 - 40 = 600.
    gray->setPosition(360 - w.root->getPositionX(), height / 2 - w.root->getPositionY());
    w.root->addChild(gray, kGrayLayerZ, kGrayLayerTag);
}

void CandyUiLayer::finishUseProp(loom::Ref* marker) {
    // The payment uses the type selected when the button was pressed, so that selection must not
    // change while a prop is waiting. Null means the use was called off and costs nothing.
    if (marker) UserInfo::getInstance()->changePropNum(selectedPropType, -1);
    setPropButtonLively(false);
    // Goes back to the play state that was left when the prop was chosen, instead of naming one
    // here.
    if (CandyStatesMgr* states = playStates()) states->recallLastCandyState(0);
    if (CandyEffectLayer* fx = effects()) fx->removePropButton();
}

// --- the entrance ---

void CandyUiLayer::doUiAnimation() {
    if (w.topFrame) CommonAction::runMoveAction(w.topFrame, 0.5f, loom::Vec2(0, 200));
    CandyManager* mgr = board();
    LOOM_ASSERT(!mgr || (mgr->candyBaseLayer && mgr->candyShare), "the board's parts live as long as the board");
    if (mgr) {
        if (loom::Node* grid = mgr->candyBaseLayer->getChildByTag(CandyBgGrid::kGridTag)) {
            grid->setOpacity(0);
            grid->runAction(loom::FadeIn::create(0.5f));
        }
        // Takes whatever hangs under the candy parent at this moment, so the candies have to be on
        // the board before the entrance starts; ones added later appear without the effect.
        for (loom::Node* candy : mgr->candyBaseLayer->getCandyParent()->getChildren()) scaleIn(candy, 1.3f);
    }
    for (Button* button : w.propButtons) {
        if (button) scaleIn(button, 1.1f);
    }
    // The hand-over from the entrance to the goal banner. It reads the state when it runs, not
    // when it is scheduled, because the level can change during the delay.
    auto toBanner = [] {
        CandyStatesMgr* states = playStates();
        // A level that has moved on meanwhile (a test, a skipped intro) is left where it is.
        if (states && states->getCurrentState() == StateUiIntro) states->setCurrentState(StateTargetIntro);
    };
    // The delay runs on the play layer; without one there is nothing to wait for.
    if (mgr && CandyManager::currentLayer) {
        mgr->candyShare->delayCallBack(kIntroTime, toBanner);
    } else {
        toBanner();
    }
}
