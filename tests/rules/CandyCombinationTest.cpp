// Two special candies swapped together: which pairs combine, and what each combination clears,
// at what pace, with which awards.
#include "SpecialBoard.h"

#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "board/support/CombinationLetters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using combination_letters::kKinds;
using combination_letters::typeOfLetter;

class CandyCombinationTest : public SpecialBoardTest {
protected:
    CandyCombination& combination() const { return *mgr().candyCombination; }

    // The mask a rule gives: x where the rule says the starting candy goes.
    template <class Rule>
    std::string maskOf(Rule gone) const {
        std::string mask;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                mask += !original(x, y) ? '.' : gone(x, y) ? 'x' : 'o';
                mask += x < 8 ? ' ' : '\n';
            }
        }
        return mask;
    }
};

// --- which pairs combine ---

// Rows: the candy in the cell the swap started from; columns: the candy now at the centre.
//   C colour + colour   N colour + ordinary   S colour + striped   B colour + bomb
//   s striped + striped b striped + bomb      w bomb + bomb        - no combination
constexpr const char* kTable[] = {
    //           none h v w s * t m i l
    /* none   */ "- - - - - N - - - -",
    /* h      */ "- s s b - S - - - -",
    /* v      */ "- s s b - S - - - -",
    /* w      */ "- b b w - B - - - -",
    /* s      */ "- - - - - - - - - -",
    /* *      */ "N S S B - C N - - -",
    /* t      */ "- - - - - N - - - -",
    /* m      */ "- - - - - - - - - -",
    /* i      */ "- - - - - - - - - -",
    /* l      */ "- - - - - - - - - -",
};

CandyColor colourOfKind(CandySpecial s) {
    switch (s) {
    case SpecialColorful: return ColorColorless;
    case SpecialIngredient: return ColorIngredientA;
    case SpecialLicorice: return ColorLicorice;
    default: return ColorBlue;
    }
}

TEST_F(CandyCombinationTest, EveryPairOfKindsIsClassified) {
    start(fillerBoard({}));
    ASSERT_FALSE(HasFailure());
    const size_t n = std::size(kKinds);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            const char letter = kTable[i][2 * j];
            SCOPED_TRACE(testing::Message() << "kinds " << kKinds[i] << " + " << kKinds[j] << " '" << letter << "'");
            CandyCell* a = placePiece(cIndex(0, 8), colourOfKind(kKinds[i]), kKinds[i]);
            CandyCell* b = placePiece(cIndex(1, 8), colourOfKind(kKinds[j]), kKinds[j]);
            ASSERT_TRUE(a && b);
            // What a previous pair left must not leak into this one.
            placePiece(cIndex(2, 8), ColorColorless, SpecialColorful);
            combination().checkCandyCombination(candyAt(2, 8), candyAt(2, 8));
            const bool combines = combination().checkCandyCombination(a, b);
            EXPECT_EQ(combines, letter != '-');
            if (combines) {
                EXPECT_EQ(combination().getComType(), typeOfLetter(letter));
            }
            EXPECT_TRUE(cIndexEqual(combination().getCenterIndex(), cIndex(1, 8)));
        }
    }
}

TEST_F(CandyCombinationTest, AColourBombAndATimeBonusCandyGoBackAtNoCost) {
    setup.moveLimit = 10;
    start(fillerBoard({{4, 8, "*"}, {5, 8, "m"}}));
    ASSERT_FALSE(HasFailure());
    const std::string before = boardText();
    swap(cIndex(4, 8), cIndex(5, 8));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(CandyMove::moveLimit, 10);
    EXPECT_TRUE(awards.empty());
}

// --- what each combination clears ---

// The filler's pieces plus columns that are not part of the board.
std::vector<Put> withHoleColumns(std::vector<Put> puts, std::initializer_list<int> columns) {
    for (int x : columns) {
        for (int y = 0; y < kBoardSize; ++y) puts.push_back({x, y, "."});
    }
    return puts;
}

// On the filler, (5, 8) is green and (4, 8) is orange.
bool isGreen(int x, int y) { return fillerColour(x, y) == ColorGreen; }

struct EffectCase {
    const char* name;
    std::vector<Put> puts;
    CandyIndex from;  // the player's candy moves from here into `to`, the centre
    CandyIndex to;
    bool (*gone)(int x, int y);  // which starting candies the combination takes
    bool bonus5000;
};

class CombinationEffectTest : public CandyCombinationTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(CombinationEffectTest, ClearsWhatTheCombinationReaches) {
    const EffectCase& c = GetParam();
    setup.moveLimit = 10;
    start(fillerBoard(c.puts));
    ASSERT_FALSE(HasFailure());
    // A colour bomb's own colour is drawn at random: fix it so that its clear is known.
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (candyAt(x, y) && candyAt(x, y)->getSpecial() == SpecialColorful) candyAt(x, y)->setTargetColor(ColorYellow);
        }
    }
    swap(c.from, c.to);
    ASSERT_GE(stepUntilStable(2400), 0);
    EXPECT_EQ(clearedMask(), maskOf(c.gone)) << boardText();
    EXPECT_EQ(awardCount(5000), c.bonus5000 ? 1 : 0);
    // A combination always counts as a move.
    EXPECT_EQ(CandyMove::moveLimit, 9);
    EXPECT_TRUE(combination().getCombinationActionDone());
    EXPECT_TRUE(mgr().candySpecialManager->getActivedSpecials().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, CombinationEffectTest,
    ::testing::Values(
        // Every green, the colour bomb itself, and nothing else.
        EffectCase{"ColourBombAndOrdinary", {{4, 8, "*"}}, {4, 8}, {5, 8},
                   [](int x, int y) { return isGreen(x, y) || (x == 4 && y == 8); }, false},
        EffectCase{"ColourBombAndTimedBombIsColourBombAndOrdinary", {{4, 8, "*"}, {5, 8, "t"}}, {4, 8}, {5, 8},
                   [](int x, int y) { return isGreen(x, y) || (x == 4 && y == 8); }, false},
        // The bomb's colour (green) at once, the colour bomb's own (yellow) once the board rests.
        EffectCase{"ColourBombAndBomb", {{4, 8, "*"}, {5, 8, "w"}}, {4, 8}, {5, 8},
                   [](int x, int y) {
                       return isGreen(x, y) || fillerColour(x, y) == ColorYellow || (x == 4 && y == 8);
                   },
                   true},
        // The row and the column of the centre.
        EffectCase{"StripedAndStriped", {{4, 8, "h"}, {5, 8, "v"}}, {4, 8}, {5, 8},
                   [](int x, int y) { return y == 8 || x == 5; }, true},
        // Three rows and three columns around the centre, cut by the board's edge; the rows jump
        // the holes of columns 3 and 7.
        EffectCase{"StripedAndBomb", withHoleColumns({{4, 8, "h"}, {5, 8, "w"}}, {3, 7}), {4, 8}, {5, 8},
                   [](int x, int y) { return y >= 7 || (x >= 4 && x <= 6); }, true},
        // The 5 x 5 square (three rows of it on the board), then both bombs blast once more on
        // the candies that fell into their squares.
        EffectCase{"BombAndBomb", {{4, 8, "w"}, {5, 8, "w"}}, {4, 8}, {5, 8},
                   [](int x, int y) {
                       if (y >= 6 && x >= 3 && x <= 7) return true;
                       return (y == 4 && (x == 3 || x == 6)) || (y == 5 && x >= 3 && x <= 6);
                   },
                   true},
        // Every candy.
        EffectCase{"ColourBombAndColourBomb", {{4, 8, "*"}, {5, 8, "*"}}, {4, 8}, {5, 8},
                   [](int, int) { return true; }, true}),
    [](const ::testing::TestParamInfo<EffectCase>& p) { return std::string(p.param.name); });

// --- paces, waits and awards ---

TEST_F(CandyCombinationTest, ColourBombAndOrdinaryClearsTheColourTogetherAfterTheLaunch) {
    start(fillerBoard({{4, 8, "*"}}));
    ASSERT_FALSE(HasFailure());
    std::vector<CandyCell*> greens;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (isGreen(x, y)) greens.push_back(original(x, y));
        }
    }
    CandyCell* bomb = original(4, 8);
    swap(cIndex(4, 8), cIndex(5, 8));
    int launch = -1;
    std::vector<int> cleared(greens.size(), -1);
    for (int f = 1; f <= 120; ++f) {
        step();
        if (launch < 0 && bomb->getCandyStates(CellStateCombining)) launch = f;
        for (size_t i = 0; i < greens.size(); ++i) {
            if (cleared[i] < 0 && greens[i]->getCandyStates(CellStateDeleting)) cleared[i] = f;
        }
    }
    ASSERT_GT(launch, 0);
    for (size_t i = 0; i < greens.size(); ++i) EXPECT_EQ(cleared[i], launch + 18) << "green " << i;
    // 80 for each green with its own label, and no combination bonus.
    EXPECT_EQ(awardCount(80), static_cast<int>(greens.size()));
    EXPECT_EQ(awardCount(5000), 0);
}

TEST_F(CandyCombinationTest, ColourBombAndStripedStripesTheColourAndFiresOneEvery15Frames) {
    // A locked green loses its lock before it is striped.
    start(fillerBoard({{4, 8, "*"}, {5, 8, "h"}, {0, 1, "g#"}}));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(mgr().candyMapData->getMapCellStates(cIndex(0, 1), MapCellLock));
    std::vector<CandyIndex> greenCells;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (isGreen(x, y) && !(x == 5 && y == 8)) greenCells.push_back(cIndex(x, y));
        }
    }
    swap(cIndex(4, 8), cIndex(5, 8));
    // Until the launch has struck, nothing is queued.
    int f = 0;
    while (combination().getCombinationActionDone() && f < 120) {
        step();
        ++f;
    }
    ASSERT_FALSE(combination().getCombinationActionDone());
    EXPECT_EQ(awardCount(5000), 1);
    // Every other green now stands striped in its cell and waits in the queue, in board order.
    const auto& queued = combination().getActivedCombinations();
    ASSERT_EQ(queued.size(), greenCells.size());
    for (size_t i = 0; i < greenCells.size(); ++i) {
        CandyCell* c = queued.at(i);
        EXPECT_TRUE(cIndexEqual(c->getIndex(), greenCells[i]));
        EXPECT_TRUE(isStriped(c->getSpecial()));
        EXPECT_EQ(c->getColor(), ColorGreen);
        EXPECT_EQ(candyAt(greenCells[i].x, greenCells[i].y), c);
    }
    EXPECT_FALSE(mgr().candyMapData->getMapCellStates(cIndex(0, 1), MapCellLock));

    // They fire from the queue no faster than one per 15 frames, and the board is not idle
    // until the last has gone.
    std::vector<int> fireFrames;
    size_t left = queued.size();
    for (int g = 0; g < 3000 && !combination().getCombinationActionDone(); ++g) {
        step();
        EXPECT_EQ(mgr().candyShare->getIdleFrames(), 0);
        if (queued.size() < left) fireFrames.push_back(g);
        left = queued.size();
    }
    EXPECT_TRUE(combination().getCombinationActionDone());
    for (size_t i = 1; i < fireFrames.size(); ++i) {
        EXPECT_GE(fireFrames[i] - fireFrames[i - 1], 15) << "queue step " << i;
    }
    ASSERT_GE(stepUntilStable(3000), 0);
}

TEST_F(CandyCombinationTest, ColourBombAndBombClearsASecondColourOnceTheBoardRests) {
    start(fillerBoard({{4, 8, "*"}, {5, 8, "w"}}));
    ASSERT_FALSE(HasFailure());
    CandyCell* colourBomb = original(4, 8);
    colourBomb->setTargetColor(ColorYellow);
    swap(cIndex(4, 8), cIndex(5, 8));
    int f = 0;
    while (!combination().activedCombinationContainsCandy(colourBomb) && f < 60) {
        step();
        ++f;
    }
    ASSERT_TRUE(combination().activedCombinationContainsCandy(colourBomb));
    EXPECT_EQ(awardCount(5000), 1);
    // It waits while the greens go and the board falls; it fires only on a board at rest.
    int launch = -1;
    int stillRun = 0;
    for (int g = 1; g <= 600 && launch < 0; ++g) {
        const bool still = mgr().candyShare->getAllCandyStopAction(false);
        stillRun = still ? stillRun + 1 : 0;
        step();
        if (colourBomb->getCandyStates(CellStateCombining)) {
            launch = g;
            EXPECT_GE(stillRun, 1);
        }
    }
    ASSERT_GT(launch, 0);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (isGreen(x, y)) {
                EXPECT_TRUE(isGone(x, y)) << x << "," << y << " should have gone before the colour bomb fired";
            }
            if (fillerColour(x, y) == ColorYellow) {
                EXPECT_FALSE(isGone(x, y)) << x << "," << y;
            }
        }
    }
    ASSERT_GE(stepUntilStable(), 0);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (fillerColour(x, y) == ColorYellow) {
                EXPECT_TRUE(isGone(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(CandyCombinationTest, BombAndBombAwardsTheSquareThenBlastsTwiceMoreTogether) {
    start(fillerBoard({{4, 8, "w"}, {5, 8, "w"}}));
    ASSERT_FALSE(HasFailure());
    swap(cIndex(4, 8), cIndex(5, 8));
    int f = 0;
    while (mgr().candySpecialManager->getActivedSpecials().empty() && f < 120) {
        step();
        ++f;
    }
    const auto& waiting = mgr().candySpecialManager->getActivedSpecials();
    ASSERT_EQ(waiting.size(), 2u);
    const loom::RefPtr<CandyCell> a(waiting.at(0));
    const loom::RefPtr<CandyCell> b(waiting.at(1));
    EXPECT_EQ(a->getSpecial(), SpecialBombSecond);
    EXPECT_EQ(b->getSpecial(), SpecialBombSecond);
    // 5000 for the pair, then 300 and 80 for each of the 13 other candies of the square's three
    // rows on the board.
    EXPECT_EQ(awards, (std::vector<int>{5000, 300 + 13 * 80}));
    int blastA = -1;
    int blastB = -1;
    for (int g = 1; g <= 600 && (blastA < 0 || blastB < 0); ++g) {
        step();
        if (blastA < 0 && a->getCandyStates(CellStateDeleting)) blastA = g;
        if (blastB < 0 && b->getCandyStates(CellStateDeleting)) blastB = g;
    }
    ASSERT_GT(blastA, 0);
    EXPECT_EQ(blastA, blastB);
}

TEST_F(CandyCombinationTest, TwoColourBombsLeaveLicoriceAndIngredientsAndAwardTheTotalAgain) {
    start(fillerBoard({{4, 8, "*"}, {5, 8, "*"}, {0, 0, "l"}, {8, 0, "i"}}));
    ASSERT_FALSE(HasFailure());
    swap(cIndex(4, 8), cIndex(5, 8));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(clearedMask(), maskOf([](int x, int y) { return !(y == 0 && (x == 0 || x == 8)); })) << boardText();
    // 5000, then 80 for each of the 77 candies besides the pair, the licorice and the
    // ingredient, and at the end all of it once more.
    ASSERT_EQ(awards.size(), 1u + 77u + 1u) << testing::PrintToString(awards);
    EXPECT_EQ(awards.front(), 5000);
    EXPECT_EQ(awardCount(80), 77);
    EXPECT_EQ(awards.back(), 5000 + 77 * 80);
}

}  // namespace
