// Match detection and clearing. The shape rules are checked on small text boards (RulesTextBoard.h)
// through the same run finder the match finder uses on the live board.
#include "PlayGame/CandyLogic/BoardSnapshot.h"
#include "PlayGame/CandyLogic/DispelRun.h"
#include "RulesTextBoard.h"
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

struct ShapeCase {
    const char* name;
    const char* board;
    CandyIndex centre;
    bool found;
    int left, right, top, bottom;
    CandySpecial special;
    int length;
};

class DispelShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DispelShapeTest, RunAroundTheCentreAndTheSpecialItEarns) {
    const ShapeCase& c = GetParam();
    const BoardSnapshot board = rulesBoard(c.board);
    const std::optional<DispelRun> run = board.runAt(c.centre);
    ASSERT_EQ(run.has_value(), c.found) << board.toText();
    if (!run) return;
    EXPECT_EQ(run->left, c.left);
    EXPECT_EQ(run->right, c.right);
    EXPECT_EQ(run->top, c.top);
    EXPECT_EQ(run->bottom, c.bottom);
    EXPECT_EQ(run->bornSpecial(), c.special);
    EXPECT_EQ(run->length(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DispelShapeTest,
    ::testing::Values(
        ShapeCase{"ThreeInARow", "r r r b", {0, 0}, true, 0, 2, 0, 0, SpecialNone, 3},
        ShapeCase{"ThreeSeenFromTheMiddle", "b r r r b", {2, 0}, true, 1, 3, 0, 0, SpecialNone, 3},
        ShapeCase{"FourInARowGivesVerticalStripes", "b r r r r b", {2, 0}, true, 1, 4, 0, 0, SpecialVertical, 4},
        ShapeCase{"FourInAColumnGivesHorizontalStripes", "g\ng\ng\ng\nb", {0, 1}, true, 0, 0, 0, 3,
                  SpecialHorizontal, 4},
        ShapeCase{"FiveInAColumnGivesAColourBomb", "g\ng\ng\ng\ng", {0, 2}, true, 0, 0, 0, 4, SpecialColorful, 5},
        ShapeCase{"SixInARowGivesAColourBomb", "y y y y y y", {5, 0}, true, 0, 5, 0, 0, SpecialColorful, 6},
        ShapeCase{"LFromItsCornerGivesABomb",
                  "r b g\n"
                  "r g b\n"
                  "r r r", {0, 2}, true, 0, 2, 0, 2, SpecialBomb, 5},
        ShapeCase{"LFromTheEndOfAnArmIsALine",
                  "r b g\n"
                  "r g b\n"
                  "r r r", {2, 2}, true, 0, 2, 2, 2, SpecialNone, 3},
        ShapeCase{"TFromItsJunctionGivesABomb",
                  "b r b\n"
                  "g r g\n"
                  "r r r", {1, 2}, true, 0, 2, 0, 2, SpecialBomb, 5},
        ShapeCase{"PlusGivesABomb",
                  "b r b\n"
                  "r r r\n"
                  "b r b", {1, 1}, true, 0, 2, 0, 2, SpecialBomb, 5},
        ShapeCase{"FourCrossingThreeGivesABomb",
                  "b b r b\n"
                  "r r r r\n"
                  "g b r g", {2, 1}, true, 0, 3, 0, 2, SpecialBomb, 6},
        ShapeCase{"CrossOfFiveAndThreeGivesAColourBomb",
                  "b b r b b\n"
                  "r r r r r\n"
                  "g b r g b", {2, 1}, true, 0, 4, 0, 2, SpecialColorful, 7},
        ShapeCase{"TwoInALineAreNoMatch", "r r b r", {0, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"TwoPlusTwoCrossingAreNoMatch",
                  "b r\n"
                  "r r", {1, 1}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"AnEmptyCellBreaksTheRun", "r r - r", {0, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"AHoleInTheBoardBreaksTheRun", "r r . r", {1, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"AColourBombBreaksTheRun", "r r * r r", {1, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"AnIngredientBreaksTheRun", "g\ng\ni\ng", {0, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"ABombBeforeItsSecondBlastDoesNotExtend", "r r rs", {0, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"AColourBombStartsNoMatch", "* * *", {1, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"LicoriceStartsNoMatch", "l l l", {0, 0}, false, 0, 0, 0, 0, SpecialNone, 0},
        ShapeCase{"SpecialsAndLockedCandiesMatchByColour", "rv r# rw rt", {3, 0}, true, 0, 3, 0, 0,
                  SpecialVertical, 4},
        ShapeCase{"RunsStopAtTheBoardEdge", ". . . . . . p p p", {8, 0}, true, 6, 8, 0, 0, SpecialNone, 3}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

TEST(DispelShape, ABusyNeighbourDoesNotExtendButABusyCentreMatches) {
    BoardSnapshot board = rulesBoard("r r r");
    board.cell(cIndex(2, 0))->resting = false;
    EXPECT_FALSE(board.runAt(cIndex(0, 0)).has_value());
    board.cell(cIndex(2, 0))->resting = true;
    board.cell(cIndex(0, 0))->resting = false;
    EXPECT_TRUE(board.runAt(cIndex(0, 0)).has_value());
}

// Where the special is born: the centre if it is plain, else the first plain candy of the column
// run (top to bottom), then of the row run (left to right).
struct BirthCase {
    const char* name;
    const char* board;
    CandyIndex centre;
    bool born;
    CandyIndex at;
};

class DispelBirthTest : public ::testing::TestWithParam<BirthCase> {};

TEST_P(DispelBirthTest, SpecialIsBornOnTheFirstPlainCandy) {
    const BirthCase& c = GetParam();
    const BoardSnapshot board = rulesBoard(c.board);
    const std::optional<DispelRun> run = board.runAt(c.centre);
    ASSERT_TRUE(run.has_value());
    const std::optional<CandyIndex> at = run->birthCell([&board](CandyIndex i) {
        const SnapshotCell& cell = board.at(i);
        return cell.exists && cell.candy && cell.special == SpecialNone;
    });
    ASSERT_EQ(at.has_value(), c.born);
    if (at) {
        EXPECT_EQ(at->x, c.at.x);
        EXPECT_EQ(at->y, c.at.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Births, DispelBirthTest,
    ::testing::Values(
        // The swapped (or landed) candy is the second of four: its own cell.
        BirthCase{"AtTheSwappedCandy", "b r r r r", {2, 0}, true, {2, 0}},
        BirthCase{"PastASpecialCentreAlongTheRow", "rh r r r", {0, 0}, true, {1, 0}},
        BirthCase{"ColumnRunBeforeRowRun",
                  "b b rv\n"
                  "b b r\n"
                  "r r rw", {2, 2}, true, {2, 1}},
        BirthCase{"RowRunWhenTheColumnIsSpecial",
                  "b b rv\n"
                  "b b rh\n"
                  "r r rw", {2, 2}, true, {0, 2}},
        BirthCase{"NothingWhenEveryCandyIsSpecial", "rv rh rw rv", {0, 0}, false, {0, 0}}),
    [](const ::testing::TestParamInfo<BirthCase>& p) { return std::string(p.param.name); });

// Of the matches found in one frame, one that lies inside another is dropped.
struct ContainCase {
    const char* name;
    const char* board;
    CandyIndex outer;
    CandyIndex inner;
    bool contains;
};

class DispelContainTest : public ::testing::TestWithParam<ContainCase> {};

TEST_P(DispelContainTest, ContainedMatches) {
    const ContainCase& c = GetParam();
    const BoardSnapshot board = rulesBoard(c.board);
    const std::optional<DispelRun> outer = board.runAt(c.outer);
    const std::optional<DispelRun> inner = board.runAt(c.inner);
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->contains(*inner), c.contains);
}

constexpr const char* kL =
    "r b g\n"
    "r g b\n"
    "r r r";

INSTANTIATE_TEST_SUITE_P(
    Containment, DispelContainTest,
    ::testing::Values(
        ContainCase{"SameLineFromAnotherCandy", "r r r r", {0, 0}, {3, 0}, true},
        ContainCase{"LHoldsItsRowArm", kL, {0, 2}, {2, 2}, true},
        ContainCase{"LHoldsItsColumnArm", kL, {0, 2}, {0, 0}, true},
        ContainCase{"AnArmDoesNotHoldTheL", kL, {2, 2}, {0, 2}, false},
        ContainCase{"TheTwoArmsOfAnLHoldNeitherOther", kL, {2, 2}, {0, 0}, false}),
    [](const ::testing::TestParamInfo<ContainCase>& p) { return std::string(p.param.name); });

// Points: n x (10 x (n - 3) + 20) x (combo + 1) + 1000 per jelly layer + 4000 per timed bomb.
TEST(DispelScore, PointsOfAMatch) {
    struct Row { int length, combo, jelly, bombs, points; };
    const Row rows[] = {
        {3, 0, 0, 0, 60}, {4, 0, 0, 0, 120}, {5, 0, 0, 0, 200}, {6, 0, 0, 0, 300},
        {3, 1, 0, 0, 120}, {3, 4, 0, 0, 300}, {5, 2, 0, 0, 600}, {7, 1, 0, 0, 840},
        {3, 0, 2, 0, 2060}, {3, 0, 0, 1, 4060}, {4, 1, 1, 1, 5240},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(dispelPoints(r.length, r.combo, r.jelly, r.bombs), r.points)
            << "length " << r.length << " combo " << r.combo;
    }
}

TEST(DispelScore, LabelStandsBetweenTheMiddleCandiesOfAnEvenLine) {
    struct Row { const char* board; CandyIndex centre; CandyIndex cell; bool right, down; };
    const Row rows[] = {
        {"r r r", {0, 0}, {1, 0}, false, false},
        {"r r r r", {0, 0}, {1, 0}, true, false},
        {"g\ng\ng\ng", {0, 3}, {0, 1}, false, true},
        {kL, {0, 2}, {0, 2}, false, false},  // a crossing: on the centre
    };
    for (const Row& r : rows) {
        const std::optional<DispelRun> run = rulesBoard(r.board).runAt(r.centre);
        ASSERT_TRUE(run.has_value()) << r.board;
        EXPECT_EQ(run->labelCell().x, r.cell.x) << r.board;
        EXPECT_EQ(run->labelCell().y, r.cell.y) << r.board;
        EXPECT_EQ(run->labelShiftRight(), r.right) << r.board;
        EXPECT_EQ(run->labelShiftDown(), r.down) << r.board;
    }
}

// --- on a real play scene ---

// A board without a match or a move (rows of r b r b ... and g y g y ...), with some cells
// replaced. No spawn cells: what a clear empties at the top stays empty, so the outcome of a
// swap can be read off exactly.
std::string quietBoardWith(const std::map<std::pair<int, int>, std::string>& cells) {
    std::ostringstream text;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            auto it = cells.find({x, y});
            std::string token = it != cells.end() ? it->second : std::string(1, "rbgy"[(y % 2) * 2 + x % 2]);
            text << token << (x < 8 ? " " : "\n");
        }
    }
    return text.str();
}

class CandyDispelBoard : public BoardFixture {
protected:
    // Steps until the cell holds a piece of the given special kind, at most maxFrames.
    CandyCell* stepUntilSpecialAt(CandyIndex at, CandySpecial special, int maxFrames = 60) {
        for (int i = 0; i < maxFrames; ++i) {
            CandyCell* c = candyAt(at.x, at.y);
            if (c && c->getSpecial() == special) return c;
            step();
        }
        return nullptr;
    }
    bool beingCleared(int x, int y) const {
        CandyCell* c = candyAt(x, y);
        return c && c->getCandyStates(CellStateDeleting);
    }
    int score() const { return mgr().candyScore->getCurrentScore(); }
    int combo() const { return mgr().candyScore->getComboNumber(); }
};

struct SwapCase {
    const char* name;
    std::map<std::pair<int, int>, std::string> cells;
    CandyIndex from, to;
    CandySpecial born;        // SpecialNone: nothing is born
    CandyIndex bornAt;
    CandyColor bornColour;
    std::vector<CandyIndex> cleared;  // cells being cleared in the frame of the match
    int points;
};

class DispelSwapTest : public CandyDispelBoard, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(DispelSwapTest, SwapClearsTheMatchAndBirthsItsSpecial) {
    const SwapCase& c = GetParam();
    startBoard(quietBoardWith(c.cells));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(c.from, c.to, ChangeSwap));
    // The match is cleared in the frame in which the swap is judged.
    int frames = 0;
    while (frames < 60 && !beingCleared(c.cleared[0].x, c.cleared[0].y)) {
        step();
        ++frames;
    }
    ASSERT_LT(frames, 60) << "no clear started\n" << boardText();
    for (CandyIndex at : c.cleared) EXPECT_TRUE(beingCleared(at.x, at.y)) << "(" << at.x << ", " << at.y << ")";
    if (c.born != SpecialNone) {
        CandyCell* born = candyAt(c.bornAt.x, c.bornAt.y);
        ASSERT_NE(born, nullptr);
        EXPECT_EQ(born->getSpecial(), c.born) << boardText();
        EXPECT_EQ(born->getColor(), c.bornColour);
        EXPECT_FALSE(born->getCandyStates(CellStateDeleting));
    }
    EXPECT_EQ(score(), c.points);
    stepUntilStable();
    EXPECT_EQ(score(), c.points) << "a cascade followed\n" << boardText();
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, DispelSwapTest,
    ::testing::Values(
        SwapCase{"ThreeInARowClearsAndBirthsNothing",
                 {{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "p"}, {{3, 0}, "o"}},
                 {3, 0}, {2, 0}, SpecialNone, {0, 0}, ColorRed, {{0, 0}, {1, 0}, {2, 0}}, 60},
        // The orange from below becomes the second of four: vertical stripes in its cell.
        SwapCase{"FourInARowBirthsStripesAtTheSwappedCandy",
                 {{{0, 0}, "o"}, {{1, 0}, "p"}, {{2, 0}, "o"}, {{3, 0}, "o"}, {{1, 1}, "o"}},
                 {1, 1}, {1, 0}, SpecialVertical, {1, 0}, ColorOrange, {{0, 0}, {2, 0}, {3, 0}}, 120},
        SwapCase{"FourInAColumnBirthsHorizontalStripes",
                 {{{8, 0}, "p"}, {{8, 1}, "o"}, {{8, 2}, "o"}, {{8, 3}, "o"}, {{7, 0}, "o"}},
                 {7, 0}, {8, 0}, SpecialHorizontal, {8, 0}, ColorOrange, {{8, 1}, {8, 2}, {8, 3}}, 120},
        SwapCase{"FiveInARowBirthsAColourBomb",
                 {{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "p"}, {{3, 0}, "o"}, {{4, 0}, "o"}, {{2, 1}, "o"}},
                 {2, 1}, {2, 0}, SpecialColorful, {2, 0}, ColorColorless, {{0, 0}, {1, 0}, {3, 0}, {4, 0}}, 200},
        SwapCase{"LBirthsABombAtItsCorner",
                 {{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "p"}, {{3, 0}, "o"}, {{2, 1}, "o"}, {{2, 2}, "o"}},
                 {3, 0}, {2, 0}, SpecialBomb, {2, 0}, ColorOrange, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}, 200},
        SwapCase{"TBirthsABombAtItsJunction",
                 {{{0, 1}, "o"}, {{1, 1}, "p"}, {{2, 1}, "o"}, {{1, 2}, "o"}, {{1, 3}, "o"}, {{1, 0}, "o"}},
                 {1, 0}, {1, 1}, SpecialBomb, {1, 1}, ColorOrange, {{0, 1}, {2, 1}, {1, 2}, {1, 3}}, 200},
        // A locked candy matches by colour, but only its lock is hit: it stays.
        SwapCase{"ALockedCandyInTheRunStays",
                 {{{0, 0}, "o"}, {{1, 0}, "o#"}, {{2, 0}, "p"}, {{2, 1}, "o"}},
                 {2, 1}, {2, 0}, SpecialNone, {0, 0}, ColorRed, {{0, 0}, {2, 0}}, 60},
        // A timed bomb in the run is worth 4000 more; as a special it also raises the combo first:
        // 60 x 2 + 4000.
        SwapCase{"ATimedBombInTheRunScores",
                 {{{0, 0}, "ot"}, {{1, 0}, "o"}, {{2, 0}, "p"}, {{2, 1}, "o"}},
                 {2, 1}, {2, 0}, SpecialNone, {0, 0}, ColorRed, {{0, 0}, {1, 0}, {2, 0}}, 4120}),
    [](const ::testing::TestParamInfo<SwapCase>& p) { return std::string(p.param.name); });

// A special candy moved into a run: the new special goes to the first plain candy of the row.
// The striped candy fires inside the match, which raises the combo its own match is scored at;
// its line takes the rest of the row a moment later, so those candies are not cleared by the
// match itself.
TEST_F(CandyDispelBoard, ASpecialCentrePassesTheBirthOnAndItsLineTakesTheRow) {
    startBoard(quietBoardWith({{{0, 0}, "o"}, {{1, 0}, "p"}, {{2, 0}, "o"}, {{3, 0}, "o"}, {{1, 1}, "oh"}}));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(1, 1), cIndex(1, 0), ChangeSwap));
    int frames = 0;
    while (frames < 60 && !beingCleared(1, 0)) {
        step();
        ++frames;
    }
    ASSERT_LT(frames, 60) << "no clear started\n" << boardText();
    CandyCell* born = candyAt(0, 0);
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->getSpecial(), SpecialVertical) << boardText();
    EXPECT_EQ(born->getColor(), ColorOrange);
    EXPECT_FALSE(born->getCandyStates(CellStateDeleting));
    EXPECT_EQ(score(), 240);
    stepUntilStable();
    // No spawn cells: what the line cleared in the top row stays empty.
    EXPECT_EQ(candyAt(2, 0), nullptr) << boardText();
    EXPECT_EQ(candyAt(3, 0), nullptr) << boardText();
    EXPECT_GT(score(), 240);
}

TEST_F(CandyDispelBoard, AnLSeenOnlyFromAnArmEndClearsThatArm) {
    // The orange lands at the left end of the row arm; the corner candy is not examined, so
    // only the row is cleared and the rest of the column stays.
    startBoard(quietBoardWith({{{0, 1}, "o"}, {{0, 0}, "p"}, {{1, 0}, "o"}, {{2, 0}, "o"},
                               {{2, 1}, "o"}, {{2, 2}, "o"}}));
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(0, 1), cIndex(0, 0), ChangeSwap));
    stepUntilStable();
    EXPECT_EQ(score(), 60);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(candyAt(x, 0), nullptr) << x;
    ASSERT_NE(candyAt(2, 1), nullptr);
    EXPECT_EQ(candyAt(2, 1)->getColor(), ColorOrange);
    EXPECT_EQ(candyAt(2, 2)->getColor(), ColorOrange);
}

TEST_F(CandyDispelBoard, ASwapBlockedByANonCandyMakesNothing) {
    const std::map<std::pair<int, int>, std::string> boards[] = {
        {{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "-"}, {{3, 0}, "p"}, {{3, 1}, "o"}},
        {{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "*"}, {{3, 0}, "p"}, {{3, 1}, "o"}},
        {{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "i"}, {{3, 0}, "p"}, {{3, 1}, "o"}},
    };
    for (const auto& cells : boards) {
        const std::string text = quietBoardWith(cells);
        SCOPED_TRACE(text);
        startBoard(text);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(3, 1), cIndex(3, 0), ChangeSwap));
        stepUntilStable();
        EXPECT_EQ(score(), 0) << text;
        EXPECT_EQ(boardText(), normalizeBoard(text)) << "the swap should have gone back";
        stopLevel();
    }
}

TEST_F(CandyDispelBoard, ALineSeenFromAllItsCandiesIsClearedAndScoredOnce) {
    startBoard(quietBoardWith({{{3, 0}, "o"}, {{4, 0}, "o"}, {{5, 0}, "o"}}));
    CandyDispel& dispel = *mgr().candyDispel;
    for (int x = 3; x <= 5; ++x) dispel.addCandyToChangeArray(candyAt(x, 0));
    dispel.addCandyToChangeArray(candyAt(4, 0));  // a candy is listed once
    EXPECT_EQ(dispel.getChangeArray().size(), 3u);
    step();
    EXPECT_EQ(score(), 60);
    EXPECT_EQ(combo(), 1);
    for (int x = 3; x <= 5; ++x) EXPECT_TRUE(beingCleared(x, 0)) << x;
    EXPECT_TRUE(dispel.getChangeArray().empty());
    EXPECT_TRUE(dispel.getDispelArray().empty());
}

TEST_F(CandyDispelBoard, AStripedCandyInAMatchRaisesTheCombo) {
    // The stripes fire while the match is cleared, before it is scored: 60 x (1 + 1).
    startBoard(quietBoardWith({{{3, 0}, "oh"}, {{4, 0}, "o"}, {{5, 0}, "o"}}));
    mgr().candyDispel->addCandyToChangeArray(candyAt(4, 0));
    step();
    EXPECT_EQ(score(), 120);
    EXPECT_EQ(combo(), 2);
}

TEST_F(CandyDispelBoard, ABusyCandyWaitsInTheChangeList) {
    startBoard(quietBoardWith({{{3, 0}, "o"}, {{4, 0}, "o"}, {{5, 0}, "o"}}));
    CandyDispel& dispel = *mgr().candyDispel;
    CandyCell* middle = candyAt(4, 0);
    middle->setCandyStates(CellStateMoving, true);
    dispel.addCandyToChangeArray(middle);
    step();
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(dispel.getChangeArray().size(), 1u);
    middle->setCandyStates(CellStateMoving, false);
    step();
    EXPECT_EQ(score(), 60);
    EXPECT_TRUE(dispel.getChangeArray().empty());
}

TEST_F(CandyDispelBoard, SingleCellClearsBySpecialEffects) {
    struct Row { const char* token; int points; bool cleared; };
    const Row rows[] = {
        {"o", 80, true},     // a plain candy
        {"ot", 4000, true},  // a timed bomb
        {"i", 0, false},     // ingredients are never destroyed
        {"os", 0, false},    // a bomb waiting for its second blast
        {"o#", 0, false},    // only the lock is hit
        {"-", 0, false},     // nothing there
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.token);
        startBoard(quietBoardWith({{{4, 4}, r.token}}));
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(mgr().candyDispel->specialDispelSingleCandy(cIndex(4, 4), true), r.points) << r.token;
        EXPECT_EQ(score(), r.points) << r.token;
        EXPECT_EQ(beingCleared(4, 4), r.cleared) << r.token;
        stopLevel();
    }
}

TEST_F(CandyDispelBoard, SwapTestChangesNothing) {
    const std::string text = quietBoardWith({{{0, 0}, "o"}, {{1, 0}, "o"}, {{2, 0}, "p"}, {{2, 1}, "o"}});
    startBoard(text);
    struct Row { CandyIndex a, b; bool matches; };
    const Row rows[] = {
        {{2, 0}, {2, 1}, true},
        {{2, 1}, {2, 0}, true},
        {{2, 0}, {3, 0}, false},
        {{5, 5}, {5, 6}, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(mgr().candyDispel->getDispelStateByChangeCandy(r.a, r.b), r.matches)
            << r.a.x << "," << r.a.y << " with " << r.b.x << "," << r.b.y;
        EXPECT_EQ(boardText(), normalizeBoard(text));
        EXPECT_TRUE(boardProblems().empty());
    }
    step();
    EXPECT_EQ(score(), 0);
}

} // namespace
