// The level bot's choice on a small board with two moves: three reds in the top row, or four
// oranges further down that earn stripes. Which one is worth more depends on the level's goal.
#include "PlayGame/CandyLevelBot.h"
#include "RulesTextBoard.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr const char* kTwoMoves = R"(
    r r b r p g
    b g y g b y
    o o p o y g
    y p o y g b
)";

using Cells = std::set<std::pair<int, int>>;

Cells cellsOf(BoardSwap s) { return {{s.from.x, s.from.y}, {s.to.x, s.to.y}}; }

const Cells kReds{{2, 0}, {3, 0}};
const Cells kStripes{{2, 2}, {2, 3}};

struct ChoiceCase {
    const char* name;
    int32_t mode;
    std::function<void(GoalBoard&)> layers;
    Cells chosen;
};

class LevelBotChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LevelBotChoice, TakesTheMoveWorthMostToTheGoal) {
    const ChoiceCase& c = GetParam();
    GoalBoard board;
    board.pieces = rulesBoard(kTwoMoves);
    board.mode = c.mode;
    if (c.layers) c.layers(board);
    CandyLevelBot bot(1);
    const std::optional<BoardSwap> swap = bot.choose(board);
    ASSERT_TRUE(swap);
    EXPECT_EQ(cellsOf(*swap), c.chosen) << board.pieces.toText();
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelBotChoice,
    ::testing::Values(
        ChoiceCase{"scoreTakesTheStripes", ModeScore, {}, kStripes},
        ChoiceCase{"jellyTakesTheJelly", ModeJelly,
                   [](GoalBoard& b) {
                       for (int x = 0; x < 3; ++x) b.cell(cIndex(x, 0))->jelly = 1;
                   },
                   kReds},
        ChoiceCase{"collectTakesTheColourAskedFor", ModeCollect,
                   [](GoalBoard& b) { b.collect[0] = CandyCollectSlot{10, 3, CollectRed}; }, kReds},
        ChoiceCase{"aBombAboutToGoOffIsDefusedFirst", ModeScore,
                   [](GoalBoard& b) {
                       b.pieces.put(cIndex(0, 0), ColorRed, SpecialExplosion);
                       b.cell(cIndex(0, 0))->bombTurns = 1;
                   },
                   kReds}),
    [](const auto& c) { return std::string(c.param.name); });

// A swap the board layer refused is passed over, so the bot never asks for it again and again.
TEST(LevelBot, PassesOverARefusedSwap) {
    GoalBoard board;
    board.pieces = rulesBoard(kTwoMoves);
    CandyLevelBot bot(1);
    const std::optional<BoardSwap> best = bot.choose(board);
    ASSERT_TRUE(best);
    const std::optional<BoardSwap> next = bot.choose(board, {*best});
    ASSERT_TRUE(next);
    EXPECT_NE(cellsOf(*next), cellsOf(*best));
}

// On a board whose moves are worth the same, the seed alone decides, so a run repeats.
TEST(LevelBot, TheSameSeedMakesTheSameChoices) {
    GoalBoard board;
    board.pieces = rulesBoard("b b r b b\ng y g y g\nr b r b r");
    for (long seed : {1L, 2L, 77L}) {
        CandyLevelBot first(seed);
        CandyLevelBot second(seed);
        for (int turn = 0; turn < 5; ++turn) {
            const std::optional<BoardSwap> a = first.choose(board);
            const std::optional<BoardSwap> b = second.choose(board);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(cellsOf(*a), cellsOf(*b)) << "seed " << seed << " turn " << turn;
        }
    }
}

TEST(LevelBot, ADeadBoardHasNoChoice) {
    GoalBoard board;
    board.pieces = rulesBoard("r b r b\ng y g y\nr b r b");
    EXPECT_FALSE(CandyLevelBot(1).choose(board));
}

} // namespace
