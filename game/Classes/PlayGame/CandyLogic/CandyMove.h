#pragma once
// The player's swaps and the level's budget. A swap runs as two 0.2 s moves; when both candies have
// arrived the swap is judged: two specials fire their combination, a swap that makes a match books one
// move, and one that makes nothing is swapped back at no cost. In the time mode the budget is the
// clock, which this class also runs, and spawn cells sometimes bring time-bonus candies.
//
// "CandyUpdateStep" carries the new count (moves left, or whole seconds left in the time mode) as an
// integer notification object.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"

#include <cstdint>

class CandyCell;

enum CandyChangeMode : int32_t {
    ChangeSwap = 0,      // a player swap, judged when the animation ends
    ChangeSwapBack = 1,  // the return of a swap that made nothing
};

class CandyMove {
public:
    // The level's budget, written by the level loader and by a revive.
    static int32_t moveLimit;  // moves left (all modes but the time mode)
    static float timeLimit;    // seconds left in the time mode; may fall below 0

    static constexpr const char* kUpdateStep = "CandyUpdateStep";
    // After a time-bonus candy, this many spawned candies are asked again before the next one may come.
    static constexpr int kMoreTimePacing = 20;

    CandyMove();
    ~CandyMove();
    CandyMove(const CandyMove&) = delete;
    CandyMove& operator=(const CandyMove&) = delete;

    // Starts the exchange of the candies of two neighbouring cells. Refused (nothing happens, false)
    // when a cell is locked or empty, when a candy is busy, when the cells are not neighbours, and for
    // a new player swap while the previous one is still waiting to be judged.
    bool moveCandy(CandyIndex from, CandyIndex to, CandyChangeMode mode);
    // Every frame, whatever the play state: judges a swap whose candies have both arrived.
    void updateCandyMove();
    // Books one move and runs the per-move obstacle steps.
    void moveDone();
    // Adds n moves, or n seconds in the time mode, and posts the new count.
    void addMove(int n);
    // The time mode's clock: posts the count each time a whole second has passed.
    void updateTiming(float dt);

    bool isUseOutStep() const;
    int getCurrentStep() const;
    // Should the next candy a spawn cell creates be a time-bonus candy.
    bool isCreateMoreTime();
    // Time-bonus candies among the board's candies.
    int getMoreTimeCandyNum() const;

    bool isPending() const { return _pending; }
    CandyChangeMode getMode() const { return _mode; }
    CandyIndex getFrom() const { return _from; }
    CandyIndex getTo() const { return _to; }

    // The pacing counter of time-bonus candies, shared by all levels of a run of the program.
    static int getMoreTimeCounter() { return _moreTimeCounter; }
    static void setMoreTimeCounter(int value) { _moreTimeCounter = value; }

private:
    void postStep(int value) const;
    void judgeSwap(CandyCell* atFrom, CandyCell* atTo);
    void releaseMovers();

    bool _pending = false;
    CandyIndex _from{};
    CandyIndex _to{};
    CandyChangeMode _mode = ChangeSwap;
    // The two candies of the running exchange: the one that left `from` and the one that left `to`.
    // Held so that a candy destroyed during its move is noticed instead of waited for.
    loom::RefPtr<CandyCell> _leftFrom;
    loom::RefPtr<CandyCell> _leftTo;

    static int _moreTimeCounter;
};
