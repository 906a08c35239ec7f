#pragma once
// PLACEHOLDER until the play-state machine lands. What the board needs already is real: the
// current, last and next state, the playing tests that gate the board loop, the delayed change
// (a change waits for its delay and for a board at rest; a request while one is pending is
// ignored), and the reshuffle animation when StateResort is entered. The intros, the target and
// end-of-level checks, the bonus and the result frames come with the real class; until then a
// level starts straight in StatePlaying.
#include "PlayGame/CandyTypes.h"

class CandyStatesMgr {
public:
    CandyStatesMgr() = default;
    CandyStatesMgr(const CandyStatesMgr&) = delete;
    CandyStatesMgr& operator=(const CandyStatesMgr&) = delete;

    // Placeholder: enters StatePlaying (the real machine starts with the HUD intro).
    void initCandyState();
    // The entering delay and a pending change; no per-state work yet.
    void updateCandyState(float dt);
    void changeCandyState(CandyStatesType state, float delay);
    void recallLastCandyState(float delay);
    // Enters a state at once; of the entry actions only the reshuffle's is there yet.
    void setCurrentState(CandyStatesType state);

    // strict: StatePlaying only; otherwise any state below 8.
    bool isPlayingState(bool strict) const;
    bool isUsingPropState() const { return currentState == StateUsingProp; }
    CandyStatesType getCurrentState() const { return currentState; }
    CandyStatesType getNextState() const { return nextState; }
    CandyStatesType getLastState() const { return lastState; }
    bool isChangePending() const { return pending; }

    // Placeholders: no banner or frame to end.
    void finishDisplayTarget();
    void finishDisplayState();
    // Placeholder: no target test yet.
    bool getResonableAddStep() const { return false; }

private:
    CandyStatesType currentState = StatePlaying;
    CandyStatesType lastState = StatePlaying;
    CandyStatesType nextState = StatePlaying;
    float enteringDelay = 0;
    float changeDelay = 0;
    bool pending = false;
};
