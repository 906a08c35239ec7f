#pragma once
// What one swap would do, worked out on a copy of a resting board with the board's own match
// rules: which swaps the player may make (MoveFinder), the runs a swap lines up (BoardSnapshot's
// runAt), the special each run earns and where it is born (DispelRun), the combination a pair
// of specials fires instead (swapCombination), and the reach of every special the clear sets
// off (a stripe its line, a wrapped bomb its square twice, a colour bomb one colour). Then what
// is left falls (FallPath) and the runs it lines up clear, a few rounds deep. New pieces are
// left out: they come from the board's random numbers, which the outlook neither knows nor
// draws from. The level bot weighs the outcomes.
#include "PlayGame/CandyLogic/GoalBoard.h"

#include <array>
#include <vector>

struct BoardSwap {
    CandyIndex from;  // the candy the player moves
    CandyIndex to;    // the neighbour it trades places with; a combination's centre
};

struct SwapOutcome {
    // ComNormal when the swap is judged by matching.
    CandyComType combination = ComNormal;
    int candiesCleared = 0;
    // Of those, the ones cleared by the runs that falling pieces line up afterwards.
    int cascadeCandies = 0;
    // Sum of the rows (0 at the top) of the cleared candies: clears low on the board move more
    // candies and bring more chances of a cascade.
    int clearedDepth = 0;
    int jellyLayers = 0;
    int creamLayers = 0;
    int chocolates = 0;
    int locksOpened = 0;
    int licorices = 0;
    int specialsFired = 0;
    int stripedMade = 0;
    int bombsMade = 0;
    int colourBombsMade = 0;
    int timedBombsDefused = 0;
    // The smallest countdown among the timed bombs cleared (0: none cleared).
    int mostUrgentDefused = 0;
    int timeBonusCandies = 0;
    // Rows the ingredients fall through the cleared cells below them, and how many reach an exit.
    int ingredientSteps = 0;
    int ingredientsOut = 0;
    // Pieces that count towards what the collect goal still misses.
    int collectProgress = 0;
};

class SwapOutlook {
public:
    // Every swap the board layer would take: two neighbours that line up a run either way, or a
    // special next to a piece it fires with. A plain swap is listed once (the two orders are one
    // move); a swap involving a special in both orders, since the order sets a combination's centre.
    static std::vector<BoardSwap> legalSwaps(const BoardSnapshot& board);

    static SwapOutcome of(const GoalBoard& board, BoardSwap swap);
    // The same, and the board it leaves once everything has settled (without new pieces).
    static SwapOutcome of(const GoalBoard& board, BoardSwap swap, GoalBoard& after);
};
