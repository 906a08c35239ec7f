/*
 * Tests the board's map, which keeps a word of state bits and a candy slot for each of the 81
 * cells, and the loading of a level record into it. The first half moves candies with
 * setCandyByIndex and checks that slots, candy bits, the candies' own indices and their positions
 * agree afterwards, also where bit and slot are set apart on purpose. The second half starts
 * levels and reads what the load left in the map and in static fields of other classes. Those
 * statics outlive a level, so the order in which a test starts its levels matters.
 */
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyPlace.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "render/DrawNode.h"

#include <algorithm>
#include <cfloat>

// Shared by the plain tests and the parameterised loader tests below.
class CandyMapDataTest : public BoardFixture {
protected:
    // Asks the manager on each call instead of keeping a reference, because several tests stop a
    // level and start another, which makes a new map.
    CandyMapData& map() { return *mgr().candyMapData; }

    std::vector<uint32_t> allWords() {
        std::vector<uint32_t> words;
        // Row by row: x is the remainder and y the quotient, so i = 31 is the cell (4, 3).
        for (int i = 0; i < kCellCount; ++i) words.push_back(map().getMapCellWord(cIndex(i % 9, i / 9)));
        return words;
    }
};

TEST_F(CandyMapDataTest, IndicesOffTheBoardReadAsNothingAndIgnoreWrites) {
    startBoard(kQuietBoard);
    // Each side is passed by one, and two corners as well. Numbered row by row, (9, 0) would be
    // cell 9, which is (0, 1) on the board, so a check of the flat number alone would let it
    // through.
    const CandyIndex offBoard[] = {cIndex(9, 0), cIndex(0, -1), cIndex(-1, 0), cIndex(0, 9), cIndex(9, 9),
                                   cIndex(-1, -1), cIndex(100, 4)};
    const std::vector<uint32_t> before = allWords();
    CandyCell* someCandy = candyAt(4, 4);
    for (CandyIndex at : offBoard) {
        SCOPED_TRACE(testing::Message() << "(" << at.x << ", " << at.y << ")");
        EXPECT_FALSE(map().getMapCellStates(at, MapCellExist));
        EXPECT_FALSE(map().getMapCellStates(at, MapCellCandy));
        EXPECT_EQ(map().getCandyByIndex(at), nullptr);
        EXPECT_EQ(map().getMapCellWord(at), 0u);
        map().setMapCellStates(at, MapCellExist, true);
        map().setMapCellStates(at, MapCellJelly1, true);
        EXPECT_FALSE(map().getMapCellStates(at, MapCellExist));
        // The refusal must come before the candy is touched: it keeps its index (4, 4) and its
        // slot.
        map().setCandyByIndex(at, someCandy, true, true);
        EXPECT_EQ(map().getCandyByIndex(at), nullptr);
        EXPECT_TRUE(cIndexEqual(someCandy->getIndex(), cIndex(4, 4)));
    }
    // Comparing all 81 words catches a write that landed in some other cell.
    EXPECT_EQ(allWords(), before);
    EXPECT_EQ(candyAt(4, 4), someCandy);
}

TEST_F(CandyMapDataTest, MovingACandyEmptiesTheCellItLeft) {
    startBoard(kQuietBoard);
    CandyCell* c = candyAt(3, 4);
    // The target is emptied first, so the test sees a plain move and not the replacement of
    // another candy.
    clearCell(cIndex(3, 5));
    map().setCandyByIndex(cIndex(3, 5), c, true, true);
    EXPECT_EQ(map().getCandyByIndex(cIndex(3, 5)), c);
    EXPECT_TRUE(cIndexEqual(c->getIndex(), cIndex(3, 5)));
    // The cell left behind loses both its slot and its candy bit; a bit left set would still be
    // counted as a candy.
    EXPECT_EQ(map().getCandyByIndex(cIndex(3, 4)), nullptr);
    EXPECT_FALSE(map().getMapCellStates(cIndex(3, 4), MapCellCandy));
    EXPECT_TRUE(map().getMapCellStates(cIndex(3, 5), MapCellCandy));
    EXPECT_EQ(c->getPosition(), mgr().candyShare->getPosByIndex(cIndex(3, 5)));
}

// The old cell may be emptied only if it still holds the candy that moves. c was never told that d
// replaced it, so its index still says (3, 4), and clearing by that index alone would wipe out d.
TEST_F(CandyMapDataTest, MovingACandyLeavesAnotherCandyInItsFormerCellAlone) {
    startBoard(kQuietBoard);
    CandyCell* c = candyAt(3, 4);
    clearCell(cIndex(3, 5));
    CandyCell* d = CandyCell::create(cIndex(3, 4), ColorPurple, SpecialNone);
    mgr().candyBaseLayer->addToCandyParent(d);
    // d takes (3, 4) over while c still believes it rests there.
    map().setCandyByIndex(cIndex(3, 4), d, true, true);
    map().setCandyByIndex(cIndex(3, 5), c, true, true);
    EXPECT_EQ(map().getCandyByIndex(cIndex(3, 4)), d);
    EXPECT_TRUE(map().getMapCellStates(cIndex(3, 4), MapCellCandy));
    EXPECT_EQ(map().getCandyByIndex(cIndex(3, 5)), c);
}

TEST_F(CandyMapDataTest, WithoutClearingTheOldSlotTheCandyStaysThereToo) {
    startBoard(kQuietBoard);
    CandyCell* a = candyAt(0, 0);
    // Both pointers are fetched before the swap, since the first call overwrites b's slot with a.
    // Between the two calls a stands in both slots, so the pair has to be completed before the
    // board is read.
    CandyCell* b = candyAt(1, 0);
    // The trial swap of the match search: both slots exchanged, sprites left in place.
    loom::Vec2 aPos = a->getPosition();
    map().setCandyByIndex(cIndex(1, 0), a, false, true);
    map().setCandyByIndex(cIndex(0, 0), b, false, true);
    EXPECT_EQ(map().getCandyByIndex(cIndex(1, 0)), a);
    EXPECT_EQ(map().getCandyByIndex(cIndex(0, 0)), b);
    EXPECT_EQ(a->getPosition(), aPos);
    // The same two calls with the cells exchanged undo the trial, and the board text shows that
    // nothing else changed.
    map().setCandyByIndex(cIndex(0, 0), a, false, true);
    map().setCandyByIndex(cIndex(1, 0), b, false, true);
    EXPECT_EQ(boardText(), normalizeBoard(kQuietBoard));
}

TEST_F(CandyMapDataTest, PuttingNothingIntoACellClearsItsCandyBitEvenWhenItWasEmpty) {
    startBoard(kQuietBoard);
    clearCell(cIndex(2, 2));
    map().setMapCellStates(cIndex(2, 2), MapCellCandy, true);  // reserved by a falling candy
    // The slot is already null here, so a shortcut for "nothing changes" would leave the
    // reservation behind and the cell would count as filled. Only the candy bit goes; the cell
    // itself still exists.
    map().setCandyByIndex(cIndex(2, 2), nullptr, true, true);
    EXPECT_FALSE(map().getMapCellStates(cIndex(2, 2), MapCellCandy));
    EXPECT_TRUE(map().getMapCellStates(cIndex(2, 2), MapCellExist));
}

TEST_F(CandyMapDataTest, CandyCountReadsTheCandyBitsNotTheSlots) {
    startBoard(kQuietBoard);
    EXPECT_EQ(map().getCandyNum(), 81);
    clearCell(cIndex(0, 0));
    clearCell(cIndex(1, 0));
    // The count runs 81, 79 after two cells are cleared, 80 with the reservation, and 79 again
    // once (5, 5) loses its bit although its candy is still there.
    EXPECT_EQ(map().getCandyNum(), 79);
    map().setMapCellStates(cIndex(0, 0), MapCellCandy, true);  // a reservation counts
    EXPECT_EQ(map().getCandyNum(), 80);
    map().setMapCellStates(cIndex(5, 5), MapCellCandy, false);  // a slot without its bit does not
    EXPECT_EQ(map().getCandyNum(), 79);
    EXPECT_NE(candyAt(5, 5), nullptr);
    // Brings bits and slots back into agreement: (5, 5) holds a candy and (0, 0) does not.
    map().setMapCellStates(cIndex(5, 5), MapCellCandy, true);
    map().setMapCellStates(cIndex(0, 0), MapCellCandy, false);
}

TEST_F(CandyMapDataTest, LevelOneLoadsItsWordsAndStatics) {
    startShippedLevel(1);
    const CellWords& data = *LevelData[1]->cellState;
    for (int i = 0; i < kCellCount; ++i) {
        uint32_t in = data[static_cast<size_t>(i)];
        // The load sets the lowest bit of each word that is not 0, so 0x12 and 0x13 would both
        // come out as 0x13. A word of 0 has no bits and stays 0, which leaves a gap in the board.
        uint32_t expected = in == 0 ? 0 : (in | 1u);
        EXPECT_EQ(map().getMapCellWord(cIndex(i % 9, i / 9)), expected) << "cell " << i;
    }
    // Fixed numbers for four cells, because the loop above takes its expectation from the same
    // table as the load and would not notice a change in the table.
    EXPECT_EQ(map().getMapCellWord(cIndex(3, 1)), 0x13u);
    EXPECT_EQ(map().getMapCellWord(cIndex(3, 4)), 0x3u);
    EXPECT_EQ(map().getMapCellWord(cIndex(8, 4)), 0x0u);
    EXPECT_EQ(map().getMapCellWord(cIndex(3, 7)), 0x0u);
    EXPECT_FALSE(map().getKeepInitialBoard());
    // The load also writes the rules of the level into statics of the classes that use them. Only
    // the first of the three collect entries is in use here; the others must read 0.
    EXPECT_EQ(CandyMove::moveLimit, 10);
    EXPECT_EQ(CandyManager::gameMode, ModeCollect);
    EXPECT_EQ(CandyManager::numberOfColours, 5);
    EXPECT_EQ(CandyScore::starScoreNum, (std::array<int32_t, 3>{3000, 8000, 15000}));
    EXPECT_EQ(CandyManager::collectCandy[0].total, 10);
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 10);
    EXPECT_EQ(CandyManager::collectCandy[0].kind, CollectOrange);
    EXPECT_EQ(CandyManager::collectCandy[1].total, 0);
    EXPECT_EQ(CandyManager::collectCandy[2].total, 0);
    EXPECT_EQ(CandyPlace::portalNum, 0);
    EXPECT_EQ(CandyExplosions::explosionTurns, 12);
}

// One level and the values its record must load. The name becomes the last part of the test's
// name.
struct LoaderCase {
    const char* name;
    int level;
    int mode;
    int moves;
    int colours;
    bool keepInitialBoard;
    int portals;
};

class CandyMapDataLoaderTest : public CandyMapDataTest, public testing::WithParamInterface<LoaderCase> {};

TEST_P(CandyMapDataLoaderTest, ShippedLevelsLoadTheirRecord) {
    const LoaderCase& c = GetParam();
    startShippedLevel(c.level);
    EXPECT_EQ(CandyManager::gameMode, c.mode);
    EXPECT_EQ(CandyMove::moveLimit, c.moves);
    EXPECT_EQ(CandyManager::numberOfColours, c.colours);
    EXPECT_EQ(map().getKeepInitialBoard(), c.keepInitialBoard);
    EXPECT_EQ(CandyPlace::portalNum, c.portals);
}

// Four modes are covered here; the collect mode is checked with level 1 above. Level 10 is the
// only row that keeps its board, level 66 the only one with portals, and level 20 shows that a
// move limit is loaded in time mode too. Google Test needs the names to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Levels, CandyMapDataLoaderTest,
                         testing::Values(LoaderCase{"Score36", 36, ModeScore, 30, 6, false, 0},
                                         LoaderCase{"Jelly6", 6, ModeJelly, 16, 5, false, 0},
                                         LoaderCase{"KeepsItsBoard10", 10, ModeJelly, 25, 5, true, 0},
                                         LoaderCase{"Ingredients11", 11, ModeIngredients, 30, 5, false, 0},
                                         LoaderCase{"Time20", 20, ModeTime, 45, 5, false, 0},
                                         LoaderCase{"ListWithoutPortals84", 84, ModeScore, 25, 5, false, 0},
                                         LoaderCase{"Portals66", 66, ModeIngredients, 40, 5, false, 4}),
                         [](const testing::TestParamInfo<LoaderCase>& p) { return std::string(p.param.name); });

TEST_F(CandyMapDataTest, PortalsOfALevelAreCopiedEntryByEntry) {
    startShippedLevel(66);
    // The count is asserted first, since entries beyond it say nothing about this level.
    ASSERT_EQ(CandyPlace::portalNum, 4);
    for (int i = 0; i < 4; ++i) {
        const MapPortal& p = CandyPlace::portalPlace[static_cast<size_t>(i)];
        // The portals lead from the bottom row to the top row five columns to the right: number 2
        // goes from (2, 8) to (7, 0). As the four numbers differ, mixed-up fields would show.
        EXPECT_EQ(p.entranceX, i);
        EXPECT_EQ(p.entranceY, 8);
        EXPECT_EQ(p.exitX, 5 + i);
        EXPECT_EQ(p.exitY, 0);
    }
}

TEST_F(CandyMapDataTest, ZeroColoursMeansSixAndZeroBombTurnsMeansFifteen) {
    // Set before startBoard, as the colours are taken over when the level loads. The 0 is replaced
    // by 6 on the way in.
    setup.numberOfColours = 0;
    startBoard(kQuietBoard);
    EXPECT_EQ(CandyManager::numberOfColours, 6);
    EXPECT_EQ(CandyExplosions::explosionTurns, 15);
}

// A level writes the time limit and the ingredient numbers only in the mode that uses them. So the
// 60 s of level 20 survive two later levels, and the {0, 2} of level 11 is still there in level
// 36. Such a value tells something about the current level only in its own mode.
TEST_F(CandyMapDataTest, StaticsOfOtherModesKeepThePreviousLevelsValues) {
    startShippedLevel(20);  // time mode, 60 s
    EXPECT_FLOAT_EQ(CandyMove::timeLimit, 60.0f);
    stopLevel();
    startShippedLevel(11);  // ingredients 15 / 1 / 0 / 2
    EXPECT_EQ(CandyIngredients::ingredientSpawnDensity, 15);
    EXPECT_EQ(CandyIngredients::numIngredientsOnScreen, 1);
    EXPECT_EQ(CandyIngredients::numIngredient, (std::array<int32_t, 2>{0, 2}));
    EXPECT_FLOAT_EQ(CandyMove::timeLimit, 60.0f);
    stopLevel();
    startShippedLevel(36);  // score mode
    EXPECT_FLOAT_EQ(CandyMove::timeLimit, 60.0f);
    EXPECT_EQ(CandyIngredients::numIngredient, (std::array<int32_t, 2>{0, 2}));
}

TEST_F(CandyMapDataTest, ALevelWithoutARecordPlaysAsAnEmptyBoard) {
    // Numbers without a record do not stop the start: they give 81 words of 0, no candy and a line
    // in the log. The frames that follow must cope with a board that has no cell at all.
    for (int level : {0, kTestSlot + 1, 300, -5}) {
        SCOPED_TRACE(level);
        startShippedLevel(level);
        EXPECT_EQ(map().getCandyNum(), 0);
        for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(map().getMapCellWord(cIndex(i % 9, i / 9)), 0u);
        EXPECT_GE(countLogLines("has no record"), 1);
        step(3);
        stopLevel();
    }
}

TEST_F(CandyMapDataTest, ChangingTheLevelAfterTheBoardIsMadeChangesNothingUntilTheNextScene) {
    startShippedLevel(1);
    // The number is read when the board is made, so changing it in play leaves the mode and the
    // words of level 1 in place. stopLevel does not reset it either, and the next start gets 36.
    CandyManager::currentLevel = 36;
    step(5);
    EXPECT_EQ(CandyManager::gameMode, ModeCollect);
    EXPECT_EQ(map().getMapCellWord(cIndex(0, 0)), 0u);
    EXPECT_EQ(map().getMapCellWord(cIndex(3, 1)), 0x13u);
    stopLevel();
    startShippedLevel(CandyManager::currentLevel);
    EXPECT_EQ(CandyManager::gameMode, ModeScore);
    EXPECT_EQ(CandyMove::moveLimit, 30);
}

TEST_F(CandyMapDataTest, TheOutlineOfLevelOneIsOneRectangleOfFortyEightSquares) {
    startShippedLevel(1);
    loom::DrawNode* shape = map().getMapShape();
    const auto& outlines = shape->getOutlines();
    ASSERT_EQ(outlines.size(), 48u);
    // The limits start at the opposite extremes, so the first square replaces all four. -FLT_MAX
    // is needed for the maxima, since FLT_MIN is a tiny positive number and not the lowest one.
    float left = FLT_MAX, right = -FLT_MAX, bottom = FLT_MAX, top = -FLT_MAX;
    for (const auto& square : outlines) {
        ASSERT_EQ(square.size(), 4u);
        // The list form of std::minmax returns copies; the form with two arguments returns
        // references, which could dangle here.
        auto [minX, maxX] = std::minmax({square[0].x, square[1].x, square[2].x, square[3].x});
        auto [minY, maxY] = std::minmax({square[0].y, square[1].y, square[2].y, square[3].y});
        EXPECT_FLOAT_EQ(maxX - minX, 76);
        EXPECT_FLOAT_EQ(maxY - minY, 76);
        left = std::min(left, minX);
        right = std::max(right, maxX);
        bottom = std::min(bottom, minY);
        top = std::max(top, maxY);
    }
    // 48 distinct cells of 76 x 76 whose hull is 608 x 456 = 48 cells: they fill it exactly.
    EXPECT_FLOAT_EQ(right - left, 608);
    // 608 / 76 = 8 columns and 456 / 76 = 6 rows, and 8 x 6 gives the 48 squares.
    EXPECT_FLOAT_EQ(top - bottom, 456);
    // Centred on the screen by the board's own shifts.
    EXPECT_FLOAT_EQ(left + right, 720);
}
