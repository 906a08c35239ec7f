// What a swap would do, worked out on small text boards (RulesTextBoard.h) with goal layers
// set by hand: the runs, the specials they earn, what specials and combinations reach, jelly,
// blockers, locks, timed bombs, ingredients and the collect goal.
#include "PlayGame/CandyLogic/SwapOutlook.h"
#include "RulesTextBoard.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Swapping (2, 0) and (3, 0) lines up the reds of row 0 at x = 0..2.
constexpr const char* kThreeReds = R"(
    r r b r
    b g y g
)";

GoalBoard goalOf(const char* pieces, int32_t mode = ModeScore) {
    GoalBoard board;
    board.pieces = rulesBoard(pieces);
    board.mode = mode;
    return board;
}

struct OutlookCase {
    const char* name;
    const char* pieces;
    std::function<void(GoalBoard&)> layers;
    BoardSwap swap;
    std::function<void(const SwapOutcome&)> expect;
};

class SwapOutlookOf : public ::testing::TestWithParam<OutlookCase> {};

TEST_P(SwapOutlookOf, CountsWhatTheClearReaches) {
    const OutlookCase& c = GetParam();
    GoalBoard board = goalOf(c.pieces);
    if (c.layers) c.layers(board);
    c.expect(SwapOutlook::of(board, c.swap));
}

void noLayers(GoalBoard&) {}

INSTANTIATE_TEST_SUITE_P(
    Table, SwapOutlookOf,
    ::testing::Values(
        OutlookCase{"threeInARow", kThreeReds, noLayers, {cIndex(3, 0), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.candiesCleared, 3);
                        EXPECT_EQ(o.stripedMade + o.bombsMade + o.colourBombsMade, 0);
                        EXPECT_EQ(o.combination, ComNormal);
                    }},
        // The red of (2, 1) moves up: four in a row earn stripes; all four candies go.
        OutlookCase{"fourEarnStripes", "r r b r p\ng y r y g", noLayers, {cIndex(2, 1), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.candiesCleared, 4);
                        EXPECT_EQ(o.stripedMade, 1);
                        EXPECT_EQ(o.bombsMade + o.colourBombsMade, 0);
                    }},
        OutlookCase{"fiveEarnAColourBomb", "r r b r r\ng y r y g", noLayers, {cIndex(2, 1), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.candiesCleared, 5);
                        EXPECT_EQ(o.colourBombsMade, 1);
                        EXPECT_EQ(o.stripedMade, 0);
                    }},
        // The red of (0, 3) moves up into the corner of a column and a row of reds.
        OutlookCase{"aCrossEarnsAWrappedBomb", "r g b y\nr y g b\nb r r o\nr o y g", noLayers,
                    {cIndex(0, 3), cIndex(0, 2)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.candiesCleared, 5);
                        EXPECT_EQ(o.bombsMade, 1);
                    }},
        // A striped red in the run fires down its column and takes the blue below as well.
        OutlookCase{"aStripeInTheRunFires", "r r b r p\ng y rv y g", noLayers, {cIndex(2, 1), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.candiesCleared, 5);
                        EXPECT_EQ(o.specialsFired, 1);
                        EXPECT_EQ(o.stripedMade, 1);
                    }},
        OutlookCase{"aColourBombTakesTheOtherColour", "* r g r\ng b r b", noLayers, {cIndex(0, 0), cIndex(1, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.combination, ComColorNormal);
                        EXPECT_EQ(o.candiesCleared, 4);  // the bomb and the three reds
                    }},
        OutlookCase{"twoStripesCross", "g y g\nb rh bv\ny g p", noLayers, {cIndex(1, 1), cIndex(2, 1)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.combination, ComStripedStriped);
                        // The pair, the rest of row 1 and the rest of column 2.
                        EXPECT_EQ(o.candiesCleared, 5);
                    }},
        // The reds of row 2 go, the two purples above them fall onto the third: a cascade.
        OutlookCase{"whatFallsLinesUpACascade", "p y b o\np g y g\nr r b r\np o g y", noLayers,
                    {cIndex(3, 2), cIndex(2, 2)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.candiesCleared, 6);
                        EXPECT_EQ(o.cascadeCandies, 3);
                    }},
        // The jelly under a matched candy is hit even when the candy is locked: the lock goes,
        // the candy stays. Each matched cell loses one layer.
        OutlookCase{"jellyAndALock", "r r# b r\nb g y g",
                    [](GoalBoard& b) {
                        b.cell(cIndex(0, 0))->jelly = 2;
                        b.cell(cIndex(1, 0))->jelly = 1;
                    },
                    {cIndex(3, 0), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.jellyLayers, 2);
                        EXPECT_EQ(o.locksOpened, 1);
                        EXPECT_EQ(o.candiesCleared, 2);
                    }},
        OutlookCase{"creamAndChocolateNextToTheRun", "r r b r\n- - y g",
                    [](GoalBoard& b) {
                        b.cell(cIndex(0, 1))->cream = 2;
                        b.cell(cIndex(1, 1))->chocolate = true;
                    },
                    {cIndex(3, 0), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.creamLayers, 1);
                        EXPECT_EQ(o.chocolates, 1);
                    }},
        OutlookCase{"aTimedBombIsDefused", "rt r b r\nb g y g",
                    [](GoalBoard& b) { b.cell(cIndex(0, 0))->bombTurns = 2; }, {cIndex(3, 0), cIndex(2, 0)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.timedBombsDefused, 1);
                        EXPECT_EQ(o.mostUrgentDefused, 2);
                    }},
        // The run of row 2 opens one cell under the ingredient's column: it sinks one row, onto
        // the exit.
        OutlookCase{"anIngredientSinksOntoTheExit", "y i y g\ng o g y\nr r b r",
                    [](GoalBoard& b) { b.cell(cIndex(1, 1))->exit = true; }, {cIndex(3, 2), cIndex(2, 2)},
                    [](const SwapOutcome& o) {
                        EXPECT_EQ(o.ingredientSteps, 1);
                        EXPECT_EQ(o.ingredientsOut, 1);
                    }},
        // Chocolate under the ingredient holds it where it is.
        OutlookCase{"anIngredientOverChocolateStays", "y i y g\ng - g y\nr r b r",
                    [](GoalBoard& b) { b.cell(cIndex(1, 1))->chocolate = true; }, {cIndex(3, 2), cIndex(2, 2)},
                    [](const SwapOutcome& o) { EXPECT_EQ(o.ingredientSteps, 0); }}),
    [](const auto& c) { return std::string(c.param.name); });

// The board a swap leaves, which the bot looks one move further on: what is left has fallen,
// the cascade has cleared, no new piece has come in, and the jelly hit is gone.
TEST(SwapOutlook, LeavesTheSettledBoard) {
    GoalBoard board = goalOf("p y b o\np g y g\nr r b r\np o g y");
    board.cell(cIndex(1, 2))->jelly = 1;
    board.cell(cIndex(3, 0))->jelly = 1;
    GoalBoard after;
    SwapOutlook::of(board, {cIndex(3, 2), cIndex(2, 2)}, after);
    EXPECT_EQ(after.pieces.toText().substr(0, 40), "---o.....\n-ybg.....\n-gyb.....\n-ogy.....\n");
    EXPECT_EQ(after.at(cIndex(1, 2)).jelly, 0);
    EXPECT_EQ(after.at(cIndex(3, 0)).jelly, 1);
}

// The collect goal counts only what is still missing.
TEST(SwapOutlook, CollectProgressStopsAtWhatIsMissing) {
    GoalBoard board = goalOf(kThreeReds, ModeCollect);
    board.collect[0] = CandyCollectSlot{5, 2, CollectRed};
    board.collect[1] = CandyCollectSlot{5, 5, CollectBlue};
    EXPECT_EQ(SwapOutlook::of(board, {cIndex(3, 0), cIndex(2, 0)}).collectProgress, 2);
    board.mode = ModeScore;
    EXPECT_EQ(SwapOutlook::of(board, {cIndex(3, 0), cIndex(2, 0)}).collectProgress, 0);
}

using Ordered = std::set<std::pair<std::pair<int, int>, std::pair<int, int>>>;

Ordered ordered(const std::vector<BoardSwap>& swaps) {
    Ordered pairs;
    for (const BoardSwap& s : swaps) pairs.insert({{s.from.x, s.from.y}, {s.to.x, s.to.y}});
    return pairs;
}

struct LegalCase {
    const char* name;
    const char* pieces;
    Ordered swaps;
};

class SwapOutlookLegal : public ::testing::TestWithParam<LegalCase> {};

// A plain move is listed once; a pair of specials in both orders, since the order sets the
// combination's centre. A locked candy never moves.
TEST_P(SwapOutlookLegal, ListsEveryMoveOfTheBoard) {
    EXPECT_EQ(ordered(SwapOutlook::legalSwaps(rulesBoard(GetParam().pieces))), GetParam().swaps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwapOutlookLegal,
    ::testing::Values(LegalCase{"onePlainMove", "b b r b\ng y g y\nr b r b\ng y g y", {{{2, 0}, {3, 0}}}},
                      LegalCase{"aLockedCandyNeverMoves", "b b r b#\ng y g y\nr b r b\ng y g y", {}},
                      LegalCase{"aPairOfSpecialsBothWays", "r b r b\ng y g y\nrh bv r b\ng y g y",
                                {{{0, 2}, {1, 2}}, {{1, 2}, {0, 2}}}},
                      LegalCase{"noMove", "r b r b\ng y g y\nr b r b\ng y g y", {}}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
