// Special candies firing on a real play scene: stripes, wrapped bombs and their second blast,
// colour bombs, time-bonus candies, chains, and the end-bonus firing.
#include "SpecialBoard.h"

#include "PlayGame/CandyLogic/CandyCombination.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class CandySpecialManagerTest : public SpecialBoardTest {
protected:
    CandySpecialManager& specials() const { return *mgr().candySpecialManager; }
};

// --- stripes ---

struct StripeCase {
    const char* name;
    std::vector<Put> puts;
    CandyIndex stripe;
    int cellsHit;       // candies of the line that are cleared (each with its own 80)
    const char* mask;   // the starting candies gone once the board rests
};

class StripeLineTest : public CandySpecialManagerTest, public ::testing::WithParamInterface<StripeCase> {};

TEST_P(StripeLineTest, ClearsTheRestOfItsLineAndNothingElse) {
    const StripeCase& c = GetParam();
    const std::string text = fillerBoard(c.puts);
    start(text);
    ASSERT_FALSE(HasFailure());
    hit(c.stripe.x, c.stripe.y);
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(clearedMask(), normalizeBoard(c.mask)) << boardText();
    EXPECT_EQ(awardCount(80), c.cellsHit);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StripeLineTest,
    ::testing::Values(
        StripeCase{"HorizontalInTheMiddleHitsEightCells", {{4, 8, "h"}}, {4, 8}, 9,
                   "o o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\n"
                   "x x x x x x x x x"},
        StripeCase{"HorizontalOnTheEdgeGoesOneWayAndJumpsAHole", {{0, 8, "h"}, {3, 8, "."}}, {0, 8}, 8,
                   "o o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\no o o o o o o o o\n"
                   "x x x . x x x x x"},
        StripeCase{"VerticalClearsItsColumn", {{8, 3, "v"}}, {8, 3}, 9,
                   "o o o o o o o o x\no o o o o o o o x\no o o o o o o o x\no o o o o o o o x\n"
                   "o o o o o o o o x\no o o o o o o o x\no o o o o o o o x\no o o o o o o o x\n"
                   "o o o o o o o o x"}),
    [](const ::testing::TestParamInfo<StripeCase>& p) { return std::string(p.param.name); });

// The frame (counted from the hit) at which each listed starting candy began to clear; -1 if it
// did not within `frames`.
std::vector<int> clearFrames(SpecialBoardTest& t, const std::vector<CandyCell*>& watched, int frames,
                             const std::function<void()>& stepOne) {
    std::vector<int> at(watched.size(), -1);
    for (int f = 1; f <= frames; ++f) {
        stepOne();
        for (size_t i = 0; i < watched.size(); ++i) {
            if (at[i] >= 0) continue;
            if (watched[i]->getCandyStates(CellStateDeleting) || watched[i]->getParent() == nullptr) at[i] = f;
        }
    }
    (void)t;
    return at;
}

TEST_F(CandySpecialManagerTest, TheWholeLineIsHitAtOnceAfterThePause) {
    start(fillerBoard({{4, 8, "h"}}));
    ASSERT_FALSE(HasFailure());
    std::vector<CandyCell*> line;
    for (int x = 0; x < kBoardSize; ++x) {
        if (x != 4) line.push_back(original(x, 8));
    }
    hit(4, 8);
    const std::vector<int> frames = clearFrames(*this, line, 40, [this] { step(); });
    // 0.3 s is 18 frames: every cell of the line, near or far, goes in that same frame.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 18) << "cell " << i;
}

TEST_F(CandySpecialManagerTest, AStripeHitByAStripeFiresItsOwnLineLater) {
    // A horizontal stripe on the bottom row reaches a vertical one, which then clears column 6.
    start(fillerBoard({{1, 8, "h"}, {6, 8, "v"}}));
    ASSERT_FALSE(HasFailure());
    std::vector<CandyCell*> column;
    for (int y = 0; y < 8; ++y) column.push_back(original(6, y));
    hit(1, 8);
    const std::vector<int> frames = clearFrames(*this, column, 60, [this] { step(); });
    // The second stripe fires when it is hit, 0.3 s in; its column goes 0.3 s after that.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 36) << "row " << i;
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(clearedMask(), normalizeBoard(R"(
        o o o o o o x o o
        o o o o o o x o o
        o o o o o o x o o
        o o o o o o x o o
        o o o o o o x o o
        o o o o o o x o o
        o o o o o o x o o
        o o o o o o x o o
        x x x x x x x x x)"));
}

// --- wrapped bombs ---

TEST_F(CandySpecialManagerTest, ABombBlastsAtOnceAndAgainOnceTheBoardHasSettled) {
    start(fillerBoard({{4, 8, "w"}}));
    ASSERT_FALSE(HasFailure());
    hit(4, 8);
    // The first blast: the five neighbours go at once, a waiting bomb takes the cell.
    EXPECT_EQ(leavingMask(), normalizeBoard(R"(
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o o o o o o o
        o o o x x x o o o
        o o o x x x o o o)"));
    CandyCell* waiting = candyAt(4, 8);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->getSpecial(), SpecialBombSecond);
    EXPECT_EQ(waiting->getColor(), fillerColour(4, 8));
    EXPECT_TRUE(specials().activedSpecialContainsCandy(waiting));
    // The hit on the bomb's own cell, then 300 and 80 per neighbour.
    EXPECT_EQ(awards, (std::vector<int>{300 + 5 * 80, 80}));
    awards.clear();

    // The second blast waits for the fall into the blasted cells and goes on the third frame in
    // which nothing moves.
    loom::RefPtr<CandyCell> keep(waiting);
    int stillRun = 0;
    int blastFrame = -1;
    bool sawFalls = false;
    for (int f = 1; f <= 300 && blastFrame < 0; ++f) {
        const bool stillBefore = mgr().candyShare->getAllCandyStopAction(true);
        if (!stillBefore) sawFalls = true;
        stillRun = stillBefore ? stillRun + 1 : 0;
        step();
        if (waiting->getCandyStates(CellStateDeleting)) {
            blastFrame = f;
            EXPECT_EQ(stillRun, 3) << "still frames before the second blast";
        }
    }
    ASSERT_GT(blastFrame, 0);
    EXPECT_TRUE(sawFalls);
    EXPECT_FALSE(specials().activedSpecialContainsCandy(waiting));
    // The candies that fell in are blasted as well: five more.
    EXPECT_EQ(awards, (std::vector<int>{300 + 5 * 80}));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_FALSE(mgr().candyShare->getLayerIncludeCandy(waiting)) << boardText();
    EXPECT_TRUE(specials().getActivedSpecials().empty());
}

TEST_F(CandySpecialManagerTest, WaitingBombsOfOneCascadeBlastTogether) {
    // One bomb is hit at once; a stripe reaches the other 0.3 s later. The first must wait for
    // the second, and both go off in the same frame.
    start(fillerBoard({{1, 8, "w"}, {4, 4, "h"}, {8, 4, "w"}}));
    ASSERT_FALSE(HasFailure());
    hit(1, 8);
    hit(4, 4);
    CandyCell* first = candyAt(1, 8);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getSpecial(), SpecialBombSecond);
    loom::RefPtr<CandyCell> keepFirst(first);
    loom::RefPtr<CandyCell> second;
    int firstBlast = -1;
    int secondBlast = -1;
    for (int f = 1; f <= 400 && (firstBlast < 0 || secondBlast < 0); ++f) {
        step();
        if (!second) {
            CandyCell* c = candyAt(8, 4);
            if (c && c->getSpecial() == SpecialBombSecond) second = c;
        }
        if (firstBlast < 0 && first->getCandyStates(CellStateDeleting)) firstBlast = f;
        if (second && secondBlast < 0 && second->getCandyStates(CellStateDeleting)) secondBlast = f;
    }
    ASSERT_TRUE(second) << "the stripe did not fire the second bomb";
    ASSERT_GT(firstBlast, 0);
    EXPECT_EQ(firstBlast, secondBlast);
}

struct BlastPointsCase {
    const char* name;
    std::vector<Put> puts;
    CellExtra jelly;  // bits 0: none
    int blast;        // the first blast's award
};

class BombBlastPointsTest : public CandySpecialManagerTest, public ::testing::WithParamInterface<BlastPointsCase> {};

TEST_P(BombBlastPointsTest, ThreeHundredPlusWhatTheBlastHit) {
    const BlastPointsCase& c = GetParam();
    if (c.jelly.bits != 0) {
        startBoard(fillerBoard(c.puts), {c.jelly});
    } else {
        startBoard(fillerBoard(c.puts));
    }
    ASSERT_FALSE(HasFailure());
    awards.clear();
    lastScore = mgr().candyScore->getCurrentScore();
    hit(4, 4);
    ASSERT_FALSE(awards.empty());
    EXPECT_EQ(awards.front(), c.blast);
}

INSTANTIATE_TEST_SUITE_P(
    Points, BombBlastPointsTest,
    ::testing::Values(
        BlastPointsCase{"EightCandies", {{4, 4, "w"}}, {}, 300 + 8 * 80},
        BlastPointsCase{"OnTheEdgeFive", {{4, 4, "w"}, {3, 3, "."}, {4, 3, "."}, {5, 3, "."}}, {}, 300 + 5 * 80},
        BlastPointsCase{"EmptyCellsGiveNothing", {{4, 4, "w"}, {3, 5, "-"}, {5, 5, "-"}}, {}, 300 + 6 * 80},
        BlastPointsCase{"ATimedBombIsWorth4000", {{4, 4, "w"}, {5, 4, "t"}}, {}, 300 + 7 * 80 + 4000},
        BlastPointsCase{"AJellyLayerIsWorth1000", {{4, 4, "w"}}, {3, 5, cellMask(MapCellJelly1)}, 300 + 8 * 80 + 1000}),
    [](const ::testing::TestParamInfo<BlastPointsCase>& p) { return std::string(p.param.name); });

// --- colour bombs and time-bonus candies ---

TEST_F(CandySpecialManagerTest, AColourBombHitByAStripeClearsItsOwnColour) {
    start(fillerBoard({{0, 8, "h"}, {5, 8, "*"}}));
    ASSERT_FALSE(HasFailure());
    candyAt(5, 8)->setTargetColor(ColorYellow);
    hit(0, 8);
    ASSERT_GE(stepUntilStable(), 0);
    // Row 8 by the stripe, then every yellow of the board.
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const bool expected = y == 8 || fillerColour(x, y) == ColorYellow;
            EXPECT_EQ(isGone(x, y), expected) << "cell " << x << "," << y << "\n" << clearedMask();
        }
    }
}

TEST_F(CandySpecialManagerTest, ATimeBonusCandyAddsFiveSeconds) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 40;
    std::vector<int> steps;
    loom::NotificationCenter::getInstance().addObserver(
        &steps, [&steps](loom::Ref* obj) { steps.push_back(static_cast<loom::Integer*>(obj)->getValue()); },
        CandyMove::kUpdateStep);
    start(fillerBoard({{2, 8, "m"}}));
    ASSERT_FALSE(HasFailure());
    const float before = CandyMove::timeLimit;
    hit(2, 8);
    EXPECT_FLOAT_EQ(CandyMove::timeLimit, before + 5);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), static_cast<int>(before + 5));
    loom::NotificationCenter::getInstance().removeObserver(&steps, CandyMove::kUpdateStep);
}

// --- the end bonus ---

TEST_F(CandySpecialManagerTest, TheEndBonusFiresTheSpecialsOneAfterAnother) {
    start(fillerBoard({{6, 8, "h"}, {2, 0, "v"}, {4, 8, "h"}}));
    ASSERT_FALSE(HasFailure());
    ASSERT_GE(stepUntilStable(), 0);
    const std::vector<loom::RefPtr<CandyCell>> stripes = {original(2, 0), original(4, 8), original(6, 8)};
    // As the bonus state does it: once per frame until nothing is left to fire.
    std::vector<int> fired(stripes.size(), -1);
    int idleBefore = 0;
    bool busy = true;
    int f = 0;
    for (; f < 1000 && busy; ++f) {
        idleBefore = mgr().candyShare->getIdleFrames();
        busy = specials().activeSpecialCandyInMap(1);
        for (size_t i = 0; i < stripes.size(); ++i) {
            if (fired[i] < 0 && stripes[i]->getCandyStates(CellStateDeleting)) fired[i] = f;
        }
        for (size_t i = 0; i < 2; ++i) {
            if (fired[i] == f) {
                EXPECT_GT(idleBefore, 2) << "stripe " << i << " fired before the board had settled";
            }
        }
        step();
    }
    EXPECT_FALSE(busy);
    // Column by column: (2, 0) first. The one at (4, 8) takes the one at (6, 8) with it, so the
    // third never needs a turn of its own.
    EXPECT_GE(fired[0], 0);
    EXPECT_GT(fired[1], fired[0]);
    EXPECT_EQ(fired[2], fired[1] + 18);
    EXPECT_EQ(specials().activeSpecialCandyInMap(1), false);
}

TEST_F(CandySpecialManagerTest, TheEndBonusWaitsWhileTheBoardIsBusy) {
    start(fillerBoard({{3, 8, "h"}}));
    ASSERT_FALSE(HasFailure());
    // Straight after the board was made it has not been idle for three frames yet.
    EXPECT_TRUE(specials().activeSpecialCandyInMap(1));
    EXPECT_FALSE(original(3, 8)->getCandyStates(CellStateDeleting));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_TRUE(specials().activeSpecialCandyInMap(1));
    EXPECT_TRUE(original(3, 8)->getCandyStates(CellStateDeleting));
}

// --- the queue ---

TEST_F(CandySpecialManagerTest, APortalCopyTakesItsOriginalsPlaceInTheQueue) {
    start(fillerBoard({{0, 8, "s"}, {1, 8, "s"}, {2, 8, "s"}}));
    ASSERT_FALSE(HasFailure());
    CandySpecialManager& queue = specials();
    for (int x = 0; x < 3; ++x) queue.addActivedSpecial(candyAt(x, 8));
    queue.addActivedSpecial(candyAt(0, 8));  // no duplicates
    ASSERT_EQ(queue.getActivedSpecials().size(), 3u);
    loom::RefPtr<CandyCell> copy(CandyCell::create(cIndex(1, 0), fillerColour(1, 8), SpecialBombSecond));
    queue.replaceActivedSpecial(candyAt(1, 8), copy.get());
    ASSERT_EQ(queue.getActivedSpecials().size(), 3u);
    EXPECT_EQ(queue.getActivedSpecials().at(0), candyAt(0, 8));
    EXPECT_EQ(queue.getActivedSpecials().at(1), copy.get());
    EXPECT_EQ(queue.getActivedSpecials().at(2), candyAt(2, 8));
}

TEST(StripeCellPacking, ColumnLowRowHigh) {
    EXPECT_EQ(CandySpecialManager::packStripeCell(cIndex(3, 7)), 0x00070003u);
    for (CandyIndex i : {cIndex(0, 0), cIndex(8, 0), cIndex(0, 8), cIndex(5, 2)}) {
        const CandyIndex back = CandySpecialManager::unpackStripeCell(CandySpecialManager::packStripeCell(i));
        EXPECT_TRUE(cIndexEqual(back, i));
    }
}

}  // namespace
