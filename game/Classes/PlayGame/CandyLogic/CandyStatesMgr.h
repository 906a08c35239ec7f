#pragma once
// The phase of a level: the intros, normal play, props, the reshuffle, the end-of-level bonus,
// the result frames and the result dialogs. Every other board part asks it whether the board may
// move (isPlayingState), and every phase change goes through one delayed change: a change waits
// for its delay and for a board at rest, and a change requested while one is pending is dropped,
// so that two outcomes found in the same moment cannot both be entered (the first one wins).
//
// A level runs StateUiIntro -> StateTargetIntro -> (StateCountDown ->) StatePlaying, then any
// number of prop, reshuffle and pause excursions that return to the state they left, and ends in
// a result frame, StateResultDone and a result dialog. A won level passes StateBonusStart ->
// StateBonusSpecials <-> StateBonusSteps -> StateWinFrame; it still ends as StateFailScore when the
// score after the bonus is below the first star score.
//
// The state machine owns the level's target and reports the level's start and end to analytics,
// each once: the end when the result dialog opens, or, for a level left before, when the machine
// goes (won only when the change to the win dialog was already under way).
#include "PlayGame/CandyTypes.h"

#include <functional>
#include <memory>

class CandyTarget;

class CandyStatesMgr {
public:
    // Delays of the changes the machine makes itself, in seconds.
    static constexpr float kOutcomeDelay = 1.0f;       // board at rest -> bonus or a loss
    static constexpr float kBonusBannerDelay = 1.5f;   // bonus banner -> specials fire
    static constexpr float kBonusNextDelay = 1.0f;     // specials done -> steps, or the result
    static constexpr float kBonusStepsDoneDelay = 0.5f;
    static constexpr float kBonusStepDelay = 0.2f;     // between two moves turned into stripes
    static constexpr float kBombExplodeDelay = 2.0f;   // the timed bomb's effect
    static constexpr float kDialogDelay = 0.5f;        // a dialog's appearance

    CandyStatesMgr();
    ~CandyStatesMgr();
    CandyStatesMgr(const CandyStatesMgr&) = delete;
    CandyStatesMgr& operator=(const CandyStatesMgr&) = delete;

    // The first state of a level: the HUD intro.
    void initCandyState();
    // Per frame, after the swap bookkeeping and before the rest of the board update.
    void updateCandyState(float dt);
    // Requests a change to `state` after `delay` seconds of a resting board; dropped while
    // another change is pending. A delay of 0 takes effect in the next resting frame.
    void changeCandyState(CandyStatesType state, float delay);
    // Requests a change back to the state the latest change left.
    void recallLastCandyState(float delay);
    // Enters a state at once and runs its entry action.
    void setCurrentState(CandyStatesType state);

    // strict: StatePlaying only (touches, hints, praise); otherwise any state below 8 (the
    // board update).
    bool isPlayingState(bool strict) const;
    bool isUsingPropState() const { return currentState == StateUsingProp; }
    CandyStatesType getCurrentState() const { return currentState; }
    CandyStatesType getNextState() const { return nextState; }
    CandyStatesType getLastState() const { return lastState; }
    bool isChangePending() const { return pending; }
    float getEnteringDelay() const { return enteringDelay; }

    // Ends the target banner early (a touch during the banner).
    void finishDisplayTarget();
    // Ends the result frame early (a touch during the frame).
    void finishDisplayState();
    // True when the level is lost because the moves are used up: extra moves make sense then.
    bool getResonableAddStep() const;

    CandyTarget* getTarget() const { return target.get(); }

    // A watcher told of every state entered, before its entry action runs (a state can be
    // entered and left within one frame). Tests install one to follow a level's path; empty,
    // the default, tells nobody.
    using StateWatcher = std::function<void(CandyStatesType entered)>;
    static void setStateWatcher(StateWatcher watcher) { stateWatcher = std::move(watcher); }

private:
    void enterState(CandyStatesType state);
    void checkPlayingOutcome();
    void updateBonusSpecials();
    void updateBonusSteps();
    void reportLevelEnd(bool won);

    static StateWatcher stateWatcher;

    std::unique_ptr<CandyTarget> target;
    CandyStatesType currentState = StatePlaying;
    CandyStatesType lastState = StatePlaying;
    CandyStatesType nextState = StatePlaying;
    float enteringDelay = 0;
    float changeDelay = 0;
    bool pending = false;
    bool endReported = false;
};
