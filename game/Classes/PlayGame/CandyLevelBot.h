#pragma once
// The strong player of --bot: whenever the board waits for a move it works out, for every swap
// the player may make, what the swap would do (SwapOutlook, the board's own match rules on a
// copy of the board) and takes the one worth most to the level's goal: jelly cleared,
// ingredients brought down, collect targets, specials and combinations made, chocolate
// contained, timed bombs defused, score. The few best swaps also count part of the best move
// the board they leave would offer next. Ties are broken by the bot's own random numbers,
// seeded once per run, so that a seeded run repeats exactly; the board's random numbers are
// never drawn from here.
#include "PlayGame/CandyLogic/GoalBoard.h"
#include "PlayGame/CandyLogic/SwapOutlook.h"

#include <optional>
#include <random>
#include <vector>

class CandyManager;

class CandyLevelBot {
public:
    explicit CandyLevelBot(long seed) : _random(static_cast<std::mt19937::result_type>(seed)) {}

    // The best swap on this board, or none when it has no move. Swaps named in `refused`
    // (the board layer would not take them) are passed over.
    std::optional<BoardSwap> choose(const GoalBoard& board, const std::vector<BoardSwap>& refused = {});

    // What a swap's outcome is worth on this board.
    static double worth(const SwapOutcome& outcome, const GoalBoard& board);

    // What the bot sees of the live board: the pieces, the goal layers, the mode and what the
    // collect goal still misses.
    static GoalBoard readBoard(const CandyManager& board);

private:
    std::mt19937 _random;
};
