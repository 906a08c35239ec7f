/*
 * Drives a level from its intro to its result dialog, frame by frame. In a resting frame
 * updateCandyState() either counts down the pending change or polls the current state, and the
 * play and bonus states respond by requesting the next change. changeCandyState() parks the
 * machine in StateChanging until the delay has run out; setCurrentState() then runs the entry
 * action, which often requests the following change itself. States without such a follow-up wait
 * for a call from elsewhere, as StateTargetIntro waits for the target's displayTargetItemCb().
 * Layers, music and score are reached through the running CandyManager.
 */
#include "PlayGame/CandyLogic/CandyStatesMgr.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "Platform/UmengSdk.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyStatesLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "core/Assert.h"
#include "core/NotificationCenter.h"

#include <algorithm>

CandyStatesMgr::StateWatcher CandyStatesMgr::stateWatcher;

namespace {
// The board manager is being built while the state machine is made and is gone while it is
// destroyed: the components are reached through the running manager, when there is one.
CandyManager* board() { return CandyManager::instance; }
}  // namespace

// CandyManager::currentLevel must be set before the machine is made, because the start report
// reads it here.
CandyStatesMgr::CandyStatesMgr() : target(std::make_unique<CandyTarget>()) {
    UmengSdk::startLevel(CandyManager::currentLevel);
}

// A level is reported once. Its end is normally reported when its result dialog opens; a level
// left before that (from the pause dialog, or with the change to the dialog still pending when
// the scene goes) is reported here, won only when the win dialog was already decided.
CandyStatesMgr::~CandyStatesMgr() { reportLevelEnd(pending && nextState == StateWinDialog); }

// The first call decides the result. Once a dialog has reported the level, the destructor's later
// call returns at once, whatever it passes.
void CandyStatesMgr::reportLevelEnd(bool won) {
    if (endReported) return;
    endReported = true;
    if (won)
        UmengSdk::finishLevel(CandyManager::currentLevel);
    else
        UmengSdk::failLevel(CandyManager::currentLevel);
}

void CandyStatesMgr::initCandyState() { setCurrentState(StateUiIntro); }

void CandyStatesMgr::updateCandyState(float dt) {
    // Runs down even while candies move, unlike changeDelay below. While it is above 0, neither
    // the countdown nor the polling happens.
    enteringDelay = std::max(0.0f, enteringDelay - dt);
    if (enteringDelay > 0) return;
    CandyManager* mgr = board();
    LOOM_ASSERT(mgr && mgr->candyShare, "the state machine runs inside a running board");
    // A moving board stops the countdown as well as the outcome checks, so a change can come later
    // than its nominal delay.
    if (!mgr->candyShare->getCandyIdleStable()) return;
    if (pending) {
        changeDelay -= dt;
        // The delay must drop below 0, not just reach it: a delay of 1.0 with frames of 0.25 s
        // stands at 0 after four frames and fires in the fifth.
        if (changeDelay >= 0) return;
        // Cleared before the state is entered, because entry actions request changes of their own
        // and changeCandyState() would drop them while this is still set.
        pending = false;
        setCurrentState(nextState);
        return;
    }
    switch (currentState) {
    case StatePlaying: checkPlayingOutcome(); break;
    case StateBonusSpecials: updateBonusSpecials(); break;
    case StateBonusSteps: updateBonusSteps(); break;
    default: break;
    }
}

// Polled in resting frames of StatePlaying. The first outcome found moves the machine to
// StateChanging, so the target is not asked again from here during the delay.
void CandyStatesMgr::checkPlayingOutcome() {
    switch (target->getCandyTarget()) {
    case CandyTarget::TargetReached: changeCandyState(StateBonusStart, kOutcomeDelay); break;
    case CandyTarget::TargetBombExplode: changeCandyState(StateBombExplode, kOutcomeDelay); break;
    case CandyTarget::TargetMovesUsedUp: changeCandyState(StateMovesUp, kOutcomeDelay); break;
    case CandyTarget::TargetTimeUsedUp: changeCandyState(StateTimeUp, kOutcomeDelay); break;
    default: break;
    }
}

// The specials left on the board fire one at a time; then the remaining moves become striped
// candies (not in the time mode, whose budget is the clock), and those fire in turn.
void CandyStatesMgr::updateBonusSpecials() {
    CandyManager* mgr = board();
    if (mgr->candySpecialManager->activeSpecialCandyInMap(1)) return;
    // Reached again after the moves have been turned into stripes. By then isUseOutStep() is true,
    // so the second pass goes on to the result instead of looping.
    if (!mgr->candyMove->isUseOutStep() && CandyManager::gameMode != ModeTime) {
        changeCandyState(StateBonusSteps, kBonusNextDelay);
        return;
    }
    // The jelly, ingredient and collect goals are tested without looking at the score, so for them
    // this is where the first star score starts to count.
    const bool won = mgr->candyScore->getCurrentScore() >= CandyScore::starScoreNum[0];
    changeCandyState(won ? StateWinFrame : StateFailScore, kBonusNextDelay);
}

void CandyStatesMgr::updateBonusSteps() {
    CandyManager* mgr = board();
    if (mgr->candyMove->isUseOutStep()) {
        changeCandyState(StateBonusSpecials, kBonusStepsDoneDelay);
        return;
    }
    // One move is spent per pass. The state then requests itself again, so the next move waits for
    // kBonusStepDelay and a resting board, until isUseOutStep() ends the loop.
    --CandyMove::moveLimit;
    loom::NotificationCenter::getInstance().postNotificationInt(CandyMove::kUpdateStep, CandyMove::moveLimit);
    mgr->candyEffectLayer->displayUseStepToStrip();
    changeCandyState(StateBonusSteps, kBonusStepDelay);
}

void CandyStatesMgr::changeCandyState(CandyStatesType state, float delay) {
    if (pending) return;
    changeDelay = delay;
    pending = true;
    // Saved before StateChanging overwrites it; recallLastCandyState() and StateResultDone depend
    // on finding the real state here.
    lastState = currentState;
    currentState = StateChanging;
    nextState = state;
}

// The state being left becomes the new lastState. From StatePlaying to StateResort and back,
// lastState ends as StateResort, so a second recall would return there.
void CandyStatesMgr::recallLastCandyState(float delay) { changeCandyState(lastState, delay); }

void CandyStatesMgr::setCurrentState(CandyStatesType state) {
    // After a delayed change, changeCandyState() has already saved the state that was left.
    // Storing StateChanging over it would make a recall lead nowhere.
    if (currentState != StateChanging) lastState = currentState;
    currentState = state;
    if (stateWatcher) stateWatcher(state);
    if (state == StateWinDialog || state == StateLoseDialog) reportLevelEnd(state == StateWinDialog);
    enterState(state);
}

// The state is already current when its action runs, so a change requested here records it as
// lastState. A delay of 0 still waits for a later resting frame, which keeps chained states from
// being entered inside one another.
void CandyStatesMgr::enterState(CandyStatesType state) {
    CandyManager* mgr = board();
    LOOM_ASSERT(mgr, "the play states are entered inside a running board");
    MusicMgr& music = *MusicMgr::getInstance();
    switch (state) {
    case StateBonusStart:
        mgr->candyEffectLayer->displayBonusTime();
        music.playMusic(SoundUseStepTips);
        changeCandyState(StateBonusSpecials, kBonusBannerDelay);
        break;
    case StateBonusSpecials: mgr->candyCorrectMap->setDisplayCandyDispelTipsFlag(false); break;
    case StateTimeUp:
    // Running out of time and running out of moves share one result frame state.
    case StateMovesUp: changeCandyState(StateFailMoves, 0); break;
    case StateNoMoves: changeCandyState(StateFailNoMoves, 0); break;
    case StateBombExplode:
        mgr->candyEffectLayer->displayExplosionBombEffect();
        changeCandyState(StateFailBomb, kBombExplodeDelay);
        break;
    case StateResort: mgr->candyBaseLayer->runResortCandyAction(); break;
    case StateCountDown: mgr->candyEffectLayer->displayCountTime(); break;
    case StateUiIntro: mgr->candyUiLayer->doUiAnimation(); break;
    case StateTargetIntro: target->slideInTarget(); break;
    case StateWinPending: changeCandyState(StateWinDialog, 0); break;
    case StateWinFrame:
        music.playMusic(SoundStageClear);
        mgr->candyEffectLayer->displayGameResultFrame();
        break;
    case StateFailScore:
    case StateFailMoves:
    case StateFailNoMoves:
    case StateFailBomb:
        music.playMusic(SoundStageFailed);
        mgr->candyEffectLayer->displayGameResultFrame();
        break;
    case StateResultDone:
        // lastState still names the result frame that was left and so tells a win from a loss. It
        // must be read before changeCandyState() replaces it. The score is stored for a won level
        // only.
        if (lastState == StateWinFrame) {
            UserInfo::getInstance()->setLevelScore(CandyManager::currentLevel, mgr->candyScore->getCurrentScore());
            changeCandyState(StateWinDialog, 0);
        } else {
            changeCandyState(StateLoseDialog, 0);
        }
        break;
    case StatePause:
    case StateWinDialog:
    case StateLoseDialog:
        mgr->candyStatesLayer->layerAppear(kDialogDelay);
        // Holds back the machine's updates, including a countdown already requested, while the
        // dialog appears.
        enteringDelay = kDialogDelay;
        break;
    default: break;
    }
}

// Relies on the order of CandyStatesType: states in which the board may update must stay below
// StateUsingProp. finishDisplayState() likewise needs the result frames to lie together from
// StateWinFrame to StateFailBomb.
bool CandyStatesMgr::isPlayingState(bool strict) const {
    return strict ? currentState == StatePlaying : currentState < StateUsingProp;
}

void CandyStatesMgr::finishDisplayTarget() { target->displayTargetItemCb(nullptr, nullptr); }

void CandyStatesMgr::finishDisplayState() {
    // Only a result frame can be ended: a late touch must not decide the level a second time.
    if (currentState < StateWinFrame || currentState > StateFailBomb) return;
    CandyManager* mgr = board();
    LOOM_ASSERT(mgr && mgr->candyEffectLayer, "a result frame is shown inside a running board");
    mgr->candyEffectLayer->finishGameResultFrame(nullptr);
}

// Asks the target afresh instead of looking at the state, so the answer also holds once a dialog
// is open. A due timed bomb or an expired clock gives another outcome and therefore false.
bool CandyStatesMgr::getResonableAddStep() const {
    return target->getCandyTarget() == CandyTarget::TargetMovesUsedUp;
}
