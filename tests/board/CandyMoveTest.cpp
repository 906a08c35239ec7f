// Swaps, move booking and the time mode's clock on a real play scene.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/RefPtr.h"
#include "core/Integer.h"
#include "core/NotificationCenter.h"

#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

// A small board text grown to nine rows of nine cells with off-board cells.
std::string padBoard(const std::string& small) {
    // Reads the text line by line and token by token, so the column spacing in a case doesn't
    // matter. Tokens are copied unchanged, with marks such as the # in "r# g" intact; that row
    // becomes "r# g" followed by seven dots.
    std::istringstream lines(small);
    std::string line;
    std::string out;
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string token;
        int n = 0;
        while (cells >> token) {
            out += token + " ";
            ++n;
        }
        // A blank line yields no tokens and is not counted as a row, so leading or trailing
        // newlines don't shift the board down.
        if (n == 0) continue;
        for (; n < kBoardSize; ++n) out += ". ";
        out += "\n";
        ++rows;
    }
    // The literal row is written out with nine dots, so it has to change together with kBoardSize.
    for (; rows < kBoardSize; ++rows) out += ". . . . . . . . .\n";
    return out;
}

// No run anywhere; swapping (3, 4) with (4, 4) lines up three reds on row 4, and the candies at
// (5, 0) and (6, 0) trade places without making anything.
constexpr const char* kBoard = R"(
    b g r y p o g b y
    g b y o b r b g o
    y o p r g b y o p
    o p g b o y r p g
    p r r b r g o y b
    b y o p y p b r o
    g o b r p r g b y
    o p y g b y o g p
    y g p o r g p o r)";

// Records the counts that CandyMove posts while a test runs. A test can then check how often a
// count was announced as well as its final value.
class CandyMoveTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The cast is unchecked, so whatever is posted under kUpdateStep must carry a
        // loom::Integer. The value is copied out at once, and no posted object is kept.
        loom::NotificationCenter::getInstance().addObserver(
            this, [this](loom::Ref* obj) { steps.push_back(static_cast<loom::Integer*>(obj)->getValue()); },
            CandyMove::kUpdateStep);
    }

    CandyMove& move() const { return *mgr().candyMove; }

    std::vector<int> steps;  // every count posted as "CandyUpdateStep"
};

TEST_F(CandyMoveTest, SwapThatMatchesBooksOneMoveAndPostsTheCount) {
    struct Case {
        int moveLimit;
        int after;
    };
    // The second case spends the last move: a limit of 1 must go down to 0 and still be posted.
    for (const Case c : {Case{5, 4}, Case{1, 0}}) {
        SCOPED_TRACE(c.moveLimit);
        // Cleared before the start, so a count posted by the start itself would also fail the
        // comparison below.
        steps.clear();
        setup.moveLimit = c.moveLimit;
        startBoard(kBoard);
        ASSERT_FALSE(HasFailure());
        CandyCell* blue = candyAt(3, 4);
        // The three reds are about to leave the board. The references keep them alive so their
        // pointers can still be looked up in the layer afterwards. The blue candy is only compared
        // by address.
        const std::vector<loom::RefPtr<CandyCell>> reds = {candyAt(1, 4), candyAt(2, 4), candyAt(4, 4)};
        ASSERT_TRUE(move().moveCandy(cIndex(3, 4), cIndex(4, 4), ChangeSwap));
        ASSERT_GE(stepUntilStable(), 0);
        EXPECT_EQ(CandyMove::moveLimit, c.after);
        // Comparing the whole vector demands exactly one post, so booking the swap twice or
        // posting again during the falls would fail.
        EXPECT_EQ(steps, std::vector<int>{c.after});
        EXPECT_EQ(candyAt(4, 4), blue) << boardText();
        for (const auto& red : reds) EXPECT_FALSE(mgr().candyShare->getLayerIncludeCandy(red.get())) << boardText();
        // The loop starts several levels within one fixture, so each is stopped before the next
        // begins.
        stopLevel();
    }
}

TEST_F(CandyMoveTest, SwapThatMakesNothingReturnsAtNoCost) {
    setup.moveLimit = 5;
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    const std::string before = boardText();
    CandyCell* left = candyAt(5, 0);
    CandyCell* right = candyAt(6, 0);
    ASSERT_TRUE(move().moveCandy(cIndex(5, 0), cIndex(6, 0), ChangeSwap));
    // Both pieces arrive after 0.2 s; the judgement in the next frame sends them back.
    step(13);
    EXPECT_TRUE(move().isPending());
    // The way back is a move of its own: the mode has changed and the swap is still pending. The
    // indices already name the home cells while the left candy is still travelling, so an index
    // says where a candy belongs, not where it is drawn.
    EXPECT_EQ(move().getMode(), ChangeSwapBack);
    EXPECT_TRUE(left->getCandyStates(CellStateMoving));
    EXPECT_TRUE(cIndexEqual(left->getIndex(), cIndex(5, 0)));
    EXPECT_TRUE(cIndexEqual(right->getIndex(), cIndex(6, 0)));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_FALSE(move().isPending());
    EXPECT_EQ(boardText(), before);
    // Equal text would also fit two new candies of the same colours; the pointers prove that the
    // original pieces came home.
    EXPECT_EQ(candyAt(5, 0), left);
    EXPECT_EQ(candyAt(6, 0), right);
    EXPECT_EQ(CandyMove::moveLimit, 5);
    EXPECT_TRUE(steps.empty());
}

TEST_F(CandyMoveTest, RefusedExchangesChangeNothing) {
    struct Case {
        const char* name;
        const char* board;
        CandyIndex from;
        CandyIndex to;
    };
    // In these texts # marks a locked candy and - a board cell without a candy. The remaining
    // cells are filled in as off-board by padBoard.
    const Case cases[] = {
        {"LockedCandyMoving", "r# g\nb y", {0, 0}, {1, 0}},
        {"OntoALockedCandy", "r g#\nb y", {0, 0}, {1, 0}},
        {"IntoAnEmptyCell", "r -\nb y", {0, 0}, {1, 0}},
        {"NotNeighbours", "r g\nb y", {0, 0}, {1, 1}},
        {"TheSameCell", "r g\nb y", {0, 0}, {0, 0}},
        {"OffTheBoard", "r g\nb y", {0, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = padBoard(c.board);
        startBoard(text);
        ASSERT_FALSE(HasFailure());
        const std::string before = boardText();
        EXPECT_FALSE(move().moveCandy(c.from, c.to, ChangeSwap));
        EXPECT_FALSE(move().isPending());
        // Frames are run before comparing, so an exchange that was refused but had still set
        // something in motion would show up.
        ASSERT_GE(stepUntilStable(), 0);
        EXPECT_EQ(boardText(), before);
        EXPECT_EQ(CandyMove::moveLimit, setup.moveLimit);
        EXPECT_TRUE(steps.empty());
        stopLevel();
    }
}

TEST_F(CandyMoveTest, NoSecondSwapWhileOneIsWaitingToBeJudged) {
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(move().moveCandy(cIndex(5, 0), cIndex(6, 0), ChangeSwap));
    step(13);  // the first swap is now on its way back
    // These two candies are idle neighbours far from the first swap, so the pending swap is what
    // stands in their way, not the state of their own cells.
    EXPECT_FALSE(move().moveCandy(cIndex(0, 8), cIndex(1, 8), ChangeSwap));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_EQ(boardText(), normalizeBoard(kBoard));
}

// Pieces cleared while they are being swapped never arrive: the swap is dropped, the player is not
// charged for it, and the next swap is taken.
TEST_F(CandyMoveTest, SwapWhosePiecesAreClearedOnTheWayIsDropped) {
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    CandyCell* blue = candyAt(3, 4);
    CandyCell* red = candyAt(4, 4);
    ASSERT_TRUE(move().moveCandy(cIndex(3, 4), cIndex(4, 4), ChangeSwap));
    // Three frames are well short of the 0.2 s a swap takes, so both pieces are still under way
    // when they are destroyed.
    step(3);
    blue->destroyCandy();
    red->destroyCandy();
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_FALSE(move().isPending());
    EXPECT_EQ(CandyMove::moveLimit, setup.moveLimit);
    EXPECT_TRUE(steps.empty());
    // Columns 5 and 6 lie outside the two columns that lost a candy, so this pair is still there
    // to be swapped.
    EXPECT_TRUE(move().moveCandy(cIndex(5, 0), cIndex(6, 0), ChangeSwap));
}

TEST_F(CandyMoveTest, BusyCandyCannotBeSwapped) {
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    candyAt(5, 0)->runCandyDeleteAction();
    // Asked in both directions, because the busy candy may be the one being moved or the one it
    // trades with.
    EXPECT_FALSE(move().moveCandy(cIndex(5, 0), cIndex(6, 0), ChangeSwap));
    EXPECT_FALSE(move().moveCandy(cIndex(6, 0), cIndex(5, 0), ChangeSwap));
    EXPECT_FALSE(move().isPending());
}

TEST_F(CandyMoveTest, TimeModeSwapCostsNoMove) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 60;
    setup.moveLimit = 7;
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    const loom::RefPtr<CandyCell> red = candyAt(4, 4);
    ASSERT_TRUE(move().moveCandy(cIndex(3, 4), cIndex(4, 4), ChangeSwap));
    ASSERT_GE(stepUntilStable(), 0);
    EXPECT_FALSE(mgr().candyShare->getLayerIncludeCandy(red.get())) << "the swap made no match\n" << boardText();
    EXPECT_EQ(CandyMove::moveLimit, 7);
    // Only the clock posts in the time mode.
    for (int posted : steps) EXPECT_GE(posted, 55);
}

TEST_F(CandyMoveTest, ClockPostsEveryWholeSecondItPasses) {
    struct Case {
        const char* name;
        int gameMode;
        float start;
        float dt;
        int frames;
        std::vector<int> posted;
        float end;
    };
    // Whole seconds are the integer part, so 0 lasts from 1 down to -1 and the count goes below 0
    // before the end is noticed.
    const Case cases[] = {
        {"QuarterSecondsThroughZero", ModeTime, 3.0f, 0.25f, 16, {2, 1, 0, -1}, -1.0f},
        {"OneLongFrameCrossingSeveralSeconds", ModeTime, 5.5f, 3.0f, 1, {2}, 2.5f},
        {"WithinOneSecond", ModeTime, 4.9f, 0.5f, 1, {}, 4.4f},
        {"ABrokenFrameTimeIsIgnored", ModeTime, 4.0f, -1.0f, 3, {}, 4.0f},
        {"NotInOtherModes", ModeScore, 3.0f, 0.25f, 16, {}, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        setup.gameMode = c.gameMode;
        startBoard(kBoard);
        ASSERT_FALSE(HasFailure());
        // Set after the start, because starting a level loads the clock from setup. The frames
        // below call updateTiming directly, so the clock moves by exactly the given dt. From 5.5,
        // one frame of 3.0 leaves 2.5 and posts just 2; the skipped 4 and 3 are not made up.
        CandyMove::timeLimit = c.start;
        for (int i = 0; i < c.frames; ++i) move().updateTiming(c.dt);
        EXPECT_EQ(steps, c.posted);
        EXPECT_FLOAT_EQ(CandyMove::timeLimit, c.end);
        stopLevel();
    }
}

// The count is the whole seconds left: the first frame of a clock at 2 s already shows 1.
TEST_F(CandyMoveTest, ClockRunsWithTheFramesOfATimeLevel) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 2;
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    step();
    EXPECT_EQ(steps, std::vector<int>{1});
    // That makes 59 frames of 1/60 s, leaving about 1.02 s, so the whole second is still 1 and
    // nothing new is posted.
    step(58);
    EXPECT_EQ(steps, std::vector<int>{1});
    EXPECT_FALSE(move().isUseOutStep());
    // After 62 frames about 0.967 s is left, which gives the bounds below. The count shows 0, yet
    // the level is not used up while a fraction of a second remains.
    step(3);
    EXPECT_EQ(steps, (std::vector<int>{1, 0}));
    EXPECT_GT(CandyMove::timeLimit, 0.95f);
    EXPECT_LT(CandyMove::timeLimit, 0.98f);
    EXPECT_EQ(move().getCurrentStep(), 0);
    EXPECT_FALSE(move().isUseOutStep());
}

TEST_F(CandyMoveTest, AddedMovesOrSecondsArePosted) {
    struct Case {
        int gameMode;
        int posted;
    };
    for (const Case c : {Case{ModeScore, 9}, Case{ModeTime, 15}}) {
        SCOPED_TRACE(c.gameMode);
        steps.clear();
        setup.gameMode = c.gameMode;
        setup.moveLimit = 4;
        setup.timeLimit = 10;
        startBoard(kBoard);
        ASSERT_FALSE(HasFailure());
        // The half second shows that the count is cut, not rounded: 10.5 + 5 = 15.5 is posted as
        // 15. The score mode counts moves instead, 4 + 5 = 9.
        CandyMove::timeLimit = 10.5f;
        move().addMove(5);
        EXPECT_EQ(steps, std::vector<int>{c.posted});
        EXPECT_EQ(move().getCurrentStep(), c.posted);
        stopLevel();
    }
}

TEST_F(CandyMoveTest, TimeBonusCandiesOnlyWhenTimeRunsShortAndTheScoreIsLow) {
    struct Case {
        const char* name;
        int gameMode;
        float timeLimit;
        int score;
        bool canCome;
    };
    const Case cases[] = {
        {"ShortOfTimeAndScore", ModeTime, 25.0f, 0, true},
        {"ThirtySecondsIsShortEnough", ModeTime, 30.0f, 0, true},
        {"TooMuchTimeLeft", ModeTime, 31.0f, 0, false},
        {"FirstStarReached", ModeTime, 25.0f, 1000, false},
        {"NotATimeLevel", ModeScore, 25.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setup.gameMode = c.gameMode;
        setup.timeLimit = 60;
        startBoard(kBoard);
        ASSERT_FALSE(HasFailure());
        CandyMove::timeLimit = c.timeLimit;
        if (c.score > 0) mgr().candyScore->addCandyScore(c.score, {0, 0}, ColorRed);
        int bonus = 0;
        const int trials = 2000;
        for (int i = 0; i < trials; ++i) {
            // Reset for every trial, since one yes would otherwise hold back the questions that
            // follow and spoil the rate.
            CandyMove::setMoreTimeCounter(0);
            // Seeding twice with the same value reveals the first draw and then rewinds the
            // generator. If the question drew nothing, the next lrand48 returns that same number.
            // Fixed seeds also make the bonus count repeatable.
            srand48(1000 + i);
            const long expectedDraw = lrand48();
            srand48(1000 + i);
            if (move().isCreateMoreTime()) ++bonus;
            // A question that cannot be answered yes leaves the board's generator alone.
            if (!c.canCome) {
                EXPECT_EQ(lrand48(), expectedDraw);
            }
        }
        // Of 2000 trials about 420 should say yes; the accepted range is 341 to 499, wide enough
        // for chance but not for a clearly different rate.
        if (c.canCome) {
            // 21 in 100 with no time-bonus candy on the board.
            EXPECT_GT(bonus, trials * 17 / 100);
            EXPECT_LT(bonus, trials * 25 / 100);
        } else {
            EXPECT_EQ(bonus, 0);
        }
        stopLevel();
    }
}

TEST_F(CandyMoveTest, AfterATimeBonusCandyTheNextNineteenAreOrdinary) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 20;
    startBoard(kBoard);
    ASSERT_FALSE(HasFailure());
    CandyMove::setMoreTimeCounter(0);
    // Bounds the wait for the first yes, so a question that never succeeds fails the test instead
    // of hanging it.
    int asked = 0;
    while (!move().isCreateMoreTime()) ASSERT_LT(++asked, 1000);
    for (int i = 0; i < CandyMove::kMoreTimePacing - 1; ++i) EXPECT_FALSE(move().isCreateMoreTime()) << i;
    // The counter ends one above the 0 this test started from, where a yes was possible.
    EXPECT_EQ(CandyMove::getMoreTimeCounter(), 1);
}

TEST_F(CandyMoveTest, TimeBonusCandiesOnTheBoardAreCounted) {
    setup.gameMode = ModeTime;
    startBoard(R"(
        bm g  r  y  p  o  g  b  y
        g  b  y  o  b  r  b  g  o
        y  o  p  r  g  b  y  o  p
        o  p  g  b  o  y  r  p  g
        p  r  r  b  r  g  o  y  b
        b  y  o  p  ym p  b  r  o
        g  o  b  r  p  r  g  b  y
        o  p  y  g  b  y  o  g  p
        y  g  p  o  r  g  p  o  rm)");
    ASSERT_FALSE(HasFailure());
    // The marked candies stand in the first cell, in the last cell and at (4, 5), so a count that
    // misses an edge of the board comes out short.
    EXPECT_EQ(move().getMoreTimeCandyNum(), 3);
}

}  // namespace
