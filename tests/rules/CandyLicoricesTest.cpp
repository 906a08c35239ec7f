// Licorice: laid out by the level, produced by the spawn cells once enough moves have been made
// and up to the level's maximum, never matched, broken by a clear next to it or by a blast.
#include "LevelRecordFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyLicorices.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case is named after its own name field.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

class LicoriceBoard : public LevelRecordFixture {
protected:
    int licorices() const { return CandyLicorices::getCurrentLicoricesNum(); }
};

struct BreakCase {
    const char* name;
    std::vector<CellEdit> licorices;
    int left;  // licorices on the board once it has settled
};

class LicoriceBreakTest : public LicoriceBoard, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LicoriceBreakTest, AClearBreaksTheLicoricesOnItsFourSidesOnly) {
    const BreakCase& c = GetParam();
    startBoard(boardWith(kThreeRowBoard, c.licorices));
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(licorices(), static_cast<int>(c.licorices.size()));
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(4, 3), cIndex(4, 4), ChangeSwap));
    stepUntilStable();
    EXPECT_EQ(licorices(), c.left) << boardText();
    EXPECT_EQ(CandyMove::moveLimit, setup.moveLimit - 1) << "the swap did not match";
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, LicoriceBreakTest,
    ::testing::Values(BreakCase{"LeftOfTheRun", {{1, 4, "l"}}, 0},
                      BreakCase{"RightOfTheRun", {{5, 4, "l"}}, 0},
                      BreakCase{"AboveTheRun", {{2, 3, "l"}}, 0},
                      BreakCase{"BelowTheRun", {{3, 5, "l"}}, 0},
                      // The cell the swapped red came down into is part of the run as well.
                      BreakCase{"BelowTheSwappedCandy", {{4, 5, "l"}}, 0},
                      BreakCase{"DiagonalToTheRunStays", {{1, 3, "l"}}, 1},
                      BreakCase{"TwoCellsAwayStays", {{0, 4, "l"}}, 1},
                      BreakCase{"OnlyTheNeighbourOfTwoGoes", {{1, 4, "l"}, {1, 5, "l"}}, 1}),
    caseName<BreakCase>);

struct NoMatchCase {
    const char* name;
    const char* board;
    CandyIndex from, to;
};

class LicoriceNeverMatchesTest : public LicoriceBoard, public ::testing::WithParamInterface<NoMatchCase> {};

// Candies of one colour around a licorice, or licorices in a line, make no run: the swap comes
// back and costs nothing.
TEST_P(LicoriceNeverMatchesTest, ALicoriceInALineMakesNoRun) {
    const NoMatchCase& c = GetParam();
    startBoard(c.board);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(c.from, c.to, ChangeSwap));
    stepUntilStable();
    EXPECT_EQ(CandyMove::moveLimit, setup.moveLimit) << boardText();
    EXPECT_EQ(normalizeBoard(boardText()), normalizeBoard(c.board)) << "something was cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LicoriceNeverMatchesTest,
    ::testing::Values(
        // The red swapped up would be the third red of row 0 if the licorice counted.
        NoMatchCase{"RedsAroundALicorice",
                    "r l r b . . . . .\n"
                    "g b y r . . . . .\n"
                    ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                    ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
                    {3, 1}, {3, 0}},
        // Swapping the licorice itself into a column of licorices.
        NoMatchCase{"ThreeLicoricesInAColumn",
                    "l g . . . . . . .\n"
                    "l b . . . . . . .\n"
                    "y l . . . . . . .\n"
                    ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                    ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
                    {1, 2}, {0, 2}}),
    caseName<NoMatchCase>);

TEST_F(LicoriceBoard, OnlyARestingLicoriceIsBroken) {
    startBoard(boardWith(kThreeRowBoard, {{1, 4, "l"}}));
    ASSERT_FALSE(HasFailure());
    CandyCell* licorice = candyAt(1, 4);
    ASSERT_NE(licorice, nullptr);
    licorice->setCandyStates(CellStateDropping, true);
    mgr().candyLicorices->removeLicorice(cIndex(1, 4));
    EXPECT_FALSE(licorice->getCandyStates(CellStateDeleting)) << "a falling licorice was broken";
    licorice->setCandyStates(CellStateDropping, false);

    // A candy in the cell is no licorice: nothing happens to it.
    mgr().candyLicorices->removeLicorice(cIndex(2, 4));
    EXPECT_FALSE(candyAt(2, 4)->getCandyStates(CellStateDeleting));

    mgr().candyLicorices->removeLicorice(cIndex(1, 4));
    EXPECT_TRUE(licorice->getCandyStates(CellStateDeleting));
    stepUntilStable();
    EXPECT_EQ(licorices(), 0);
}

TEST_F(LicoriceBoard, ABlastClearsALicoriceDirectly) {
    startBoard(boardWith(kThreeRowBoard, {{6, 4, "l"}}));
    ASSERT_FALSE(HasFailure());
    mgr().candyDispel->specialDispelSingleCandy(cIndex(6, 4), true);
    stepUntilStable();
    EXPECT_EQ(licorices(), 0) << boardText();
}

TEST_F(LicoriceBoard, TheLevelsLicoricesAreLaidOutWhenTheBoardIsBuilt) {
    startRecord(R"(
        .........
        ..ooooo..
        ..oRooo..
        ..ooooo..
        ..oooRo..
        ..Roooo..
        .........
        .........
        .........
    )", [](MapDataLevel& r) { r.licoriceMax = 0; });
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(licorices(), 3);
    for (CandyIndex at : {cIndex(3, 2), cIndex(5, 4), cIndex(2, 5)}) {
        CandyCell* piece = candyAt(at.x, at.y);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getColor(), ColorLicorice);
        EXPECT_EQ(piece->getSpecial(), SpecialLicorice);
    }
    stepUntilStable();
    EXPECT_EQ(licorices(), 3) << "the fill or the first settle touched a licorice\n" << boardText();
}

struct ProduceCase {
    const char* name;
    int max, spawn;
    int moves;    // completed moves
    int onBoard;  // licorices on the board
    bool wanted;
};

class LicoriceProduceTest : public LicoriceBoard, public ::testing::WithParamInterface<ProduceCase> {};

TEST_P(LicoriceProduceTest, ASpawnCellAsksForALicorice) {
    const ProduceCase& c = GetParam();
    std::vector<CellEdit> edits;
    for (int i = 0; i < c.onBoard; ++i) edits.push_back({1 + i, 3, "l"});
    startBoard(boardWith(kThreeRowBoard, edits));
    ASSERT_FALSE(HasFailure());
    CandyLicorices::licoriceMax = c.max;
    CandyLicorices::licoriceSpawn = c.spawn;
    for (int i = 0; i < c.moves; ++i) mgr().candyLicorices->increaseMoveNum();
    EXPECT_EQ(mgr().candyLicorices->isNeedToCreateNewLicorice(), c.wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LicoriceProduceTest,
    ::testing::Values(ProduceCase{"NoMaximumNeverProduces", 0, 0, 20, 0, false},
                      ProduceCase{"FourMovesAreTooFew", 2, 5, 4, 0, false},
                      ProduceCase{"TheFifthMoveStartsProduction", 2, 5, 5, 0, true},
                      ProduceCase{"OneOfTwoOnTheBoard", 2, 5, 9, 1, true},
                      ProduceCase{"TheBoardIsFull", 2, 5, 9, 2, false},
                      ProduceCase{"MoreThanTheMaximum", 2, 0, 9, 3, false},
                      ProduceCase{"NoWaitOnceTheSpawnIsZero", 2, 0, 0, 1, true}),
    caseName<ProduceCase>);

// licoriceMax 2, licoriceSpawn 5: the wait holds until the second licorice is made; after that
// a destroyed one is replaced at once.
TEST_F(LicoriceBoard, TheWaitEndsWhenTheMaximumIsReached) {
    startBoard(kThreeRowBoard);
    ASSERT_FALSE(HasFailure());
    CandyLicorices::licoriceMax = 2;
    CandyLicorices::licoriceSpawn = 5;
    CandyLicorices& licorice = *mgr().candyLicorices;

    CandyCell* first = licorice.createLicorice(cIndex(1, 3));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getColor(), ColorLicorice);
    EXPECT_EQ(first->getSpecial(), SpecialLicorice);
    EXPECT_EQ(CandyLicorices::licoriceSpawn, 5) << "one licorice does not fill a board of two";
    placePiece(cIndex(1, 3), ColorLicorice, SpecialLicorice);

    ASSERT_NE(licorice.createLicorice(cIndex(2, 3)), nullptr);
    EXPECT_EQ(CandyLicorices::licoriceSpawn, 0);
    placePiece(cIndex(2, 3), ColorLicorice, SpecialLicorice);
    EXPECT_FALSE(licorice.isNeedToCreateNewLicorice());

    clearCell(cIndex(1, 3));
    EXPECT_TRUE(licorice.isNeedToCreateNewLicorice()) << "no move has been made, but the wait is over";
}

struct RefillCase {
    const char* name;
    int moves;
    int expected;  // licorices after the refill
};

class LicoriceRefillTest : public LicoriceBoard, public ::testing::WithParamInterface<RefillCase> {};

// A match under a spawn cell: the refill brings a licorice only after the wait.
TEST_P(LicoriceRefillTest, TheSpawnCellsBringLicoriceAfterTheWait) {
    const RefillCase& c = GetParam();
    startBoard(R"(
        r+ g+ b+ y+ .  .  .  .  .
        g  b  y  o  .  .  .  .  .
        b  y  g  b  .  .  .  .  .
        g  g  p  b  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
        .  .  .  .  .  .  .  .  .
    )");
    ASSERT_FALSE(HasFailure());
    CandyLicorices::licoriceMax = 1;
    CandyLicorices::licoriceSpawn = 3;
    for (int i = 0; i < c.moves; ++i) mgr().candyLicorices->increaseMoveNum();
    // The swap itself is one more move.
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(2, 2), cIndex(2, 3), ChangeSwap));
    stepUntilStable();
    EXPECT_EQ(licorices(), c.expected) << boardText();
    EXPECT_EQ(mgr().candyLicorices->getMoveNum(), c.moves + 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, LicoriceRefillTest,
                         ::testing::Values(RefillCase{"BeforeTheWaitEnds", 1, 0},
                                           RefillCase{"WhenTheWaitEndsWithThisMove", 2, 1},
                                           RefillCase{"NeverMoreThanTheMaximum", 10, 1}),
                         caseName<RefillCase>);

}  // namespace
