/*
 * Shows the pause, win and lose dialogs over a dimmer and carries out their buttons. layerAppear
 * builds the dialog of the state manager's current state, fades the dimmer in and drops the dialog
 * into place; layerDisappear reverses this for the state that is current when it is called.
 * Buttons carry a tag, which a shared handler turns into resuming, reviving the level, opening a
 * stage dialog, changing the scene or sharing a picture. Touches are filtered by state first,
 * because a tap here can also cut short the target intro and the displays at a level's end.
 */
#include "PlayGame/CandyLayer/CandyStatesLayer.h"

#include "Common/CommonAction.h"
#include "Common/TipsLayer.h"
#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "Platform/MissionFaceBook.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "SelectStage/StageInfoLayer.h"
#include "actions/Actions.h"
#include "core/Assert.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "levels/LevelData.h"
#include "render/RenderTexture.h"
#include "ui/Helper.h"
#include "ui/LayoutReader.h"
#include "ui/TextAtlas.h"

#include <ctime>
#include <string>

namespace {

constexpr float kDialogTime = 0.5f;

CandyStatesMgr* statesMgr() {
    CandyManager* mgr = CandyManager::instance;
    return mgr ? mgr->candyStatesMgr.get() : nullptr;
}

// Without a board the answer is StatePlaying, which has no dialog slot, so callers then build and
// move nothing.
CandyStatesType currentState() {
    CandyStatesMgr* states = statesMgr();
    return states ? states->getCurrentState() : StatePlaying;
}

loom::ui::Widget* find(loom::ui::Widget* root, const char* name) {
    return root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
}

// A missing widget or one of another type fails the cast and is skipped, so a layout without the
// label still works.
void setAtlasText(loom::ui::Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<loom::ui::TextAtlas*>(widget)) label->setStringValue(text);
}

} // namespace

CandyStatesLayer* CandyStatesLayer::create() {
    CandyStatesLayer* layer = loom::createAutoreleased<CandyStatesLayer>();
    if (!layer) LOOM_ASSERT_LOG("CandyStatesLayer::init failed");
    return layer;
}

bool CandyStatesLayer::init() {
    if (!TouchGroup::init()) return false;
    _adRandom.seed(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    return true;
}

void CandyStatesLayer::onEnter() {
    TouchGroup::onEnter();
    setTouchPriority(kTouchPriority);
    scheduleUpdate();
}

void CandyStatesLayer::onExit() {
    unscheduleUpdate();
    TouchGroup::onExit();
}

// The stage info dialog is polled each frame, so the win or lose dialog hides beneath it and comes
// back by itself once the static pointer is null again.
void CandyStatesLayer::update(float) {
    const bool stageInfoOpen = StageInfoLayer::stageInfoLayer != nullptr;
    const CandyStatesType state = currentState();
    if (state == StateWinDialog && _winDialog) _winDialog->setVisible(!stageInfoOpen);
    if (state == StateLoseDialog && _loseDialog) _loseDialog->setVisible(!stageInfoOpen);
}

bool CandyStatesLayer::onTouchBegan(const loom::Touch& touch) {
    CandyManager* mgr = CandyManager::instance;
    CandyStatesMgr* states = statesMgr();
    if (!isTouchEnabled() || !mgr || !states) return false;
    // The tests below compare states by their order in the enum, so inserting or moving a state
    // there changes which touches this layer takes.
    const CandyStatesType state = states->getCurrentState();
    // The board (or a chosen prop) waits for the finger.
    if (state <= StateUsingProp) return false;
    // A tap ends the intro early except on a guide level. The false answer leaves the touch
    // unclaimed, so this layer does not follow the rest of it.
    if (state == StateTargetIntro && !(mgr->candyShare && mgr->candyShare->isGuideLevel())) {
        states->finishDisplayTarget();
        return false;
    }
    if (state >= StateWinFrame && state <= StateFailBomb) {
        states->finishDisplayState();
        return false;
    }
    // The base class's answer is ignored: a touch that misses the buttons is claimed as well,
    // which keeps it from reaching what lies under the dialog.
    TouchGroup::onTouchBegan(touch);
    return true;
}

// --- appearing and leaving ---

void CandyStatesLayer::layerAppear(float t) {
    // Stored before the dialog is built, because displayLightStar, called while building the win
    // dialog, counts its delays from this time.
    _appearTime = t;
    // A dimmer still fading out from the last dialog would darken this one twice.
    if (_dimmer) _dimmer->removeFromParent();
    // Starts fully transparent for the fade below, and is added at z-order -1 so that it lies
    // under the dialog.
    _dimmer = loom::LayerColor::create(loom::Color4B(0, 0, 0, 0));
    addChild(_dimmer, -1);
    createStateWidget(currentState());
    _dimmer->runAction(loom::FadeTo::create(t, kDimmerOpacity));
    // The slot is read after createStateWidget has filled it. It is still empty when the layout
    // could not be loaded, and then the dimmer appears alone.
    if (loom::RefPtr<loom::ui::Widget>* slot = dialogSlotOf(currentState()); slot && *slot)
        CommonAction::runFallDownAction(slot->get(), t, loom::Vec2(0, kDialogDrop));
}

// Has to run before the state changes, since the dialog to remove is looked up from the current
// state; the continue button and reLive both keep this order.
void CandyStatesLayer::layerDisappear(float t) {
    _disappearTime = t;
    if (_dimmer) {
        _dimmer->runAction(loom::Sequence::create({loom::FadeTo::create(t, 0), loom::RemoveSelf::create()}));
        _dimmer.reset();
    }
    loom::RefPtr<loom::ui::Widget>* slot = dialogSlotOf(currentState());
    if (!slot || !*slot) return;
    loom::ui::Widget* dialog = slot->get();
    CommonAction::runGetUpAction(dialog, t, loom::Vec2(0, kDialogDrop));
    dialog->runAction(loom::Sequence::create({loom::DelayTime::create(t), loom::RemoveSelf::create()}));
    // Dropping the reference does not end the dialog: its parent keeps it until RemoveSelf runs
    // after t seconds. The emptied slot lets the next dialog be built without touching the one
    // that is leaving.
    slot->reset();
}

// Gives the address of the member, so that a caller can empty the slot as well as read it; null
// means that the state has no dialog.
loom::RefPtr<loom::ui::Widget>* CandyStatesLayer::dialogSlotOf(CandyStatesType state) {
    switch (state) {
    case StatePause: return &_pauseDialog;
    case StateWinDialog: return &_winDialog;
    case StateLoseDialog: return &_loseDialog;
    default: return nullptr;
    }
}

void CandyStatesLayer::createStateWidget(CandyStatesType state) {
    switch (state) {
    case StatePause: createPauseUI(); break;
    case StateWinDialog: createWinUI(); break;
    case StateLoseDialog: createLoseUI(); break;
    default: break;
    }
}

// Answers null when the layout cannot be loaded. The dialog is anchored at its centre and placed
// in the middle of the window, which is also where the drop-in animation is applied to it.
loom::ui::Widget* CandyStatesLayer::loadDialog(const char* layout) {
    loom::ui::Widget* dialog = loom::ui::LayoutReader::widgetFromJsonFile(layout);
    if (!dialog) return nullptr;
    const loom::Size win = loom::Director::getInstance().getWinSize();
    dialog->setAnchorPoint({0.5f, 0.5f});
    dialog->setPosition(win.width / 2, win.height / 2);
    addWidget(dialog);
    return dialog;
}

// --- the three dialogs ---

void CandyStatesLayer::createPauseUI() {
    if (_pauseDialog) _pauseDialog->removeFromParent();
    _pauseDialog = loadDialog(kPauseLayout);
    // A dialog that failed to load needs no check here, because wireButton finds nothing under a
    // null root and returns.
    wireButton(_pauseDialog, "replayBtn", kTagReplay);
    wireButton(_pauseDialog, "contiueBtn", kTagContinue);
    wireButton(_pauseDialog, "selectBtn", kTagSelect);
}

// Building this dialog has effects beyond the screen: it adds a power unit, changes the music and
// may start a video. A second build for the same win would repeat them.
void CandyStatesLayer::createWinUI() {
    if (_winDialog) _winDialog->removeFromParent();
    _winDialog = loadDialog(kWinLayout);
    loom::ui::Widget* dialog = _winDialog.get();
    if (!dialog) return;
    CandyManager* mgr = CandyManager::instance;
    LOOM_ASSERT(!mgr || mgr->candyScore, "the score keeper lives as long as the board");
    const int score = mgr ? mgr->candyScore->getCurrentScore() : 0;
    // The label is looked for inside "scoreImage" and not in the whole dialog, so a "scoreLabel"
    // elsewhere in the layout is not taken by mistake.
    setAtlasText(find(find(dialog, "scoreImage"), "scoreLabel"), std::to_string(score));
    setAtlasText(find(dialog, "levelLabel"), std::to_string(CandyManager::currentLevel));

    wireButton(dialog, "nextBtn", kTagNext);
    wireButton(dialog, "closeBtn", kTagClose);
    wireButton(dialog, "shareBtn", kTagShare);
    // In this login mode the share button is hidden and also stops taking touches, and the next
    // button moves to a position of its own.
    if (gameLoginMode == 0) {
        if (loom::ui::Widget* share = find(dialog, "shareBtn")) {
            share->setVisible(false);
            share->setTouchEnabled(false);
        }
        if (loom::ui::Widget* next = find(dialog, "nextBtn")) next->setPosition(kGuestNextX, kGuestNextY);
    }

    for (size_t i = 0; i < _starImages.size(); ++i) {
        const std::string name = "starImage" + std::to_string(i + 1);
        // The layout counts its stars from 1 and the array from 0, so slot 0 holds "starImage1". A
        // star that is missing or no image view leaves null, which displayLightStar skips.
        _starImages[i] = dynamic_cast<loom::ui::ImageView*>(find(dialog, name.c_str()));
    }
    displayLightStar();
    addRewardImage(dialog);

    MusicMgr::getInstance()->playMusic(SoundStageClearMusic);
    // The unit is added while the dialog is being built, so it is kept even if the player leaves
    // without pressing a button.
    UserInfo::getInstance()->changePowerNum(1);
    _adRandom.seed(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    offerRewardedVideo();
}

void CandyStatesLayer::createLoseUI() {
    if (_loseDialog) _loseDialog->removeFromParent();
    _loseDialog = loadDialog(kLoseLayout);
    loom::ui::Widget* dialog = _loseDialog.get();
    if (!dialog) return;
    wireButton(dialog, "closeBtn", kTagClose);
    wireButton(dialog, "restartBtn", kTagRestart);
    setAtlasText(find(dialog, "levelLabel"), std::to_string(CandyManager::currentLevel));
    // The two sad faces ("ku_left", "ku_right" in "bgImage") stay as the layout draws them.
    offerRewardedVideo();
    MusicMgr::getInstance()->playMusic(SoundStageFailedMusic);
}

// The power unit the win gives back: its icon with a "1" beside it, the pair in the middle of
// the reward box.
void CandyStatesLayer::addRewardImage(loom::ui::Widget* dialog) {
    loom::ui::Widget* box = find(dialog, "rewardImage");
    if (!box) return;
    loom::ui::ImageView* icon = loom::ui::ImageView::create(kRewardPicture);
    if (!icon) return;
    const loom::Size boxSize = box->getContentSize();
    // The icon moves left by half the label's offset, and the label sits a full offset to the
    // right of the icon's anchor. In a box 200 wide with an offset of 40, they stand at 80 and
    // 120, evenly about the middle at 100.
    icon->setPosition(boxSize.width / 2 - kRewardLabelX / 2, boxSize.height / 2);
    box->addChild(icon);
    loom::ui::TextAtlas* count = loom::ui::TextAtlas::create("1", kRewardAtlas, 25, 30, "0");
    if (!count) return;
    count->setScale(kRewardLabelScale);
    count->setPosition(icon->getAnchorPointInPoints() + loom::Vec2(kRewardLabelX, 0));
    icon->addChild(count);
}

void CandyStatesLayer::displayLightStar() {
    CandyManager* mgr = CandyManager::instance;
    if (!mgr) return;  // a dialog shown without a level in play lights no star
    LOOM_ASSERT(mgr->candyShare && mgr->candyScore, "the board's parts live as long as the board");
    const int score = mgr->candyScore->getCurrentScore();
    for (size_t i = 0; i < _starImages.size(); ++i) {
        // The delayed callback captures this counted reference, so the star is still valid if the
        // dialog has been removed before its turn comes.
        loom::RefPtr<loom::ui::ImageView> star = _starImages[i];
        if (!star) continue;
        star->setVisible(false);
        // Reaching the threshold exactly lights the star. One that was missed gets the unlit
        // picture but still pops in with its sound like the others.
        if (score < CandyScore::starScoreNum[i]) star->loadTexture(kUnlitStar);
        const int position = static_cast<int>(i);
        // The first star waits until the dialog has finished dropping in, and each later one comes
        // kStarInterval after the one before.
        mgr->candyShare->delayCallBack(_appearTime + kStarInterval * static_cast<float>(i), [star, position] {
            star->setVisible(true);
            star->setScale(kStarStartScale);
            // ScaleBy multiplies the current scale, so the inverse factor ends at exactly 1: a
            // start scale of 2 would be multiplied by 0.5.
            star->runAction(loom::EaseElasticInOut::create(loom::ScaleBy::create(kStarPopTime, 1 / kStarStartScale),
                                                           kStarElasticPeriod));
            MusicMgr::getInstance()->playLightStar(position);
        });
    }
}

void CandyStatesLayer::offerRewardedVideo() {
    const auto r = _adRandom();
    // Two of the five remainders lead to a video, so about 40 percent of the calls show one.
    if (r % 5 == 1 || r % 5 == 3) CppCallJava::showGoogleAdsRewardedVideo();
}

// --- buttons ---

void CandyStatesLayer::wireButton(loom::ui::Widget* dialog, const char* name, int tag) {
    // A button absent from the layout is skipped. The tag chooses the listener here and later
    // tells the shared handler which button was pressed, so it must be one that onButton knows, or
    // kTagClose.
    loom::ui::Widget* button = find(dialog, name);
    if (!button) return;
    button->setTouchEnabled(true);
    button->setTag(tag);
    if (tag == kTagClose) {
        button->addTouchEventListener([this](loom::Ref* s, loom::ui::TouchEventType t) { closeButtonCallback(s, t); });
    } else {
        button->addTouchEventListener([this](loom::Ref* s, loom::ui::TouchEventType t) { baseFrameTouchEvent(s, t); });
    }
}

void CandyStatesLayer::baseFrameTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) MusicMgr::getInstance()->playMusic(SoundTouchButton);
    // The sound comes with the press and the action with the release. A touch that is cancelled
    // never reaches Ended, so it does nothing more.
    if (type != loom::ui::TouchEventType::Ended) return;
    if (auto* button = dynamic_cast<loom::ui::Widget*>(sender)) onButton(button->getTag());
}

void CandyStatesLayer::closeButtonCallback(loom::Ref*, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) MusicMgr::getInstance()->playMusic(SoundTouchButton);
    if (type == loom::ui::TouchEventType::Ended) SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true);
}

void CandyStatesLayer::onButton(int tag) {
    CandyStatesMgr* states = statesMgr();
    switch (tag) {
    case kTagReplay:
        // The dialog is for the level on the board, whatever level a stage info dialog showed last.
        openStageInfo(this, CandyManager::currentLevel, kStageInfoZ);
        break;
    case kTagContinue:
        // The dialog leaves while the pause state is still current, and the earlier state is
        // called back with the same 0.5 s.
        layerDisappear(kDialogTime);
        if (states) states->recallLastCandyState(kDialogTime);
        break;
    case kTagSelect: SceneMgr::getInstance()->changeSceneType(SceneSelectStage, true); break;
    case kTagNext: goToNextLevel(); break;
    case kTagShare: shareScreenshot(); break;
    case kTagRestart:
        // The level is revived before the stage dialog opens, so the lose dialog is already on its
        // way out and the limits are set again beneath the new dialog.
        reLive();
        openStageInfo(CandyManager::currentLayer, CandyManager::currentLevel, kStageInfoZ);
        break;
    default: break;
    }
}

void CandyStatesLayer::openStageInfo(loom::Node* parent, int level, int z) {
    if (!parent) return;
    // create() takes no level, so the static has to be set before it is called.
    StageInfoLayer::stageLevel = level;
    if (StageInfoLayer* dialog = StageInfoLayer::create()) parent->addChild(dialog, z);
}

void CandyStatesLayer::goToNextLevel() {
    const int level = CandyManager::currentLevel;
    // From the last map level on there is no stage to open and a tip is shown instead; below it,
    // level 7 opens the dialog for level 8.
    if (level >= kLastMapLevel) {
        TipsLayer::currentTipsChange(kNoNextLevelTips, kDialogTime);
        return;
    }
    openStageInfo(CandyManager::currentLayer, level + 1, kStageInfoZ);
}

void CandyStatesLayer::reLive() {
    CandyManager* mgr = CandyManager::instance;
    if (!mgr) return;
    // Without a record for the level, both limits keep their present values and the rest of the
    // revival still runs.
    if (const MapDataLevel* record = LevelData[CandyManager::currentLevel]) {
        if (CandyManager::gameMode == ModeTime) {
            CandyMove::timeLimit = static_cast<float>(record->timeLimit);
        } else {
            CandyMove::moveLimit = record->moveLimit;
        }
    }
    LOOM_ASSERT(mgr->candyUiLayer && mgr->candyStatesMgr, "the board's parts live as long as the board");
    // The HUD's counter is set up again after the limit has been restored; the other way round it
    // could start from the used-up value.
    mgr->candyUiLayer->initStepNum();
    layerDisappear(kDialogTime);
    // The delay equals the dialog's leaving time, so both take 0.5 s. The call comes after
    // layerDisappear, which needs the lose state to find the dialog.
    mgr->candyStatesMgr->changeCandyState(StatePlaying, kDialogTime);
    MusicMgr::getInstance()->playMusic(SoundModeScoreMusic);
}

// The dimmed board and the win dialog as they are now, saved for the host's share sheet.
void CandyStatesLayer::shareScreenshot() {
    const loom::Size win = loom::Director::getInstance().getWinSize();
    loom::RenderTexture* picture =
        loom::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    // If the texture cannot be made, the button does nothing further and the dialog stays as it
    // is.
    if (!picture) return;
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(win.width / 2, win.height / 2);
    picture->visitNode(this);
    // The texture logs why it could not be written; there is nothing to share then.
    if (!picture->saveToFile(kScreenshotName)) return;
    // Saving takes the bare file name while sharing needs the full path, so the writable folder is
    // put in front here.
    const std::string path = loom::FileUtils::getInstance().getWritablePath() + kScreenshotName;
    loom::log("fullpath===%s", path.c_str());
    MissionFaceBook::getInstace()->shareUrlFaceBook(path, 1);
}
