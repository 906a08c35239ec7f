// Ingredients: the starting ones on random spawn cells, the kind still needed, when a spawn cell
// brings another, the exit markers, and collection at an exit.
#include "LevelRecordFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/NotificationCenter.h"
#include "render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Takes the readable part of each generated test name from the case's own name field. GoogleTest
// needs these to be unique within a suite and made of letters, digits or underscores, so a new
// case must keep to that.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Accepts null, so the result of candyAt can be passed straight in for a cell that holds no piece.
bool isIngredient(const CandyCell* piece) {
    return piece && (piece->getColor() == ColorIngredientA || piece->getColor() == ColorIngredientB);
}

class IngredientBoard : public LevelRecordFixture {
protected:
    // The base set-up runs first, then an observer counts the kUpdateTarget notifications.
    // GoogleTest builds a new fixture object for each test, so the count starts at zero in each of
    // them.
    void SetUp() override {
        LevelRecordFixture::SetUp();
        loom::NotificationCenter::getInstance().addObserver(
            this, [this](loom::Ref*) { ++targetUpdates; }, CandyIngredients::kUpdateTarget);
    }

    CandyIngredients& ingredients() const { return *mgr().candyIngredients; }
    // Both kinds together.
    int ingredientsOnBoard() const {
        const CandyIngredients& i = ingredients();
        return i.getOnBoardNum(CandyIngredients::KindA) + i.getOnBoardNum(CandyIngredients::KindB);
    }

    // Scans the map itself rather than the counters, row by row from the top. Tests can therefore
    // hold this result against ingredientsOnBoard() and notice when the two drift apart.
    std::vector<CandyIndex> ingredientCells() const {
        std::vector<CandyIndex> out;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) {
                if (isIngredient(candyAt(x, y))) out.push_back(cIndex(x, y));
            }
        }
        return out;
    }

    // An ingredient made the way a spawn cell makes one, put into a cell.
    CandyCell* addIngredient(CandyIndex at) {
        // The kind is chosen inside createIngredients, so a test that cares about it sets
        // numIngredient beforehand. The old piece is cleared only after creation has succeeded: on
        // null the cell stays as it was.
        CandyCell* piece = ingredients().createIngredients(at);
        if (!piece) return nullptr;
        clearCell(at);
        mgr().candyBaseLayer->addToCandyParent(piece);
        mgr().candyMapData->setCandyByIndex(at, piece, true, true);
        return piece;
    }

    int targetUpdates = 0;
};

// One starting layout with the level's numbers and the expected outcome. The mode, onScreen and
// required values go into the level record; placed and allowed are only compared with the board
// afterwards.
struct StartCase {
    const char* name;
    const char* board;
    // Extra flags for single cells as x, y and mask, such as {2, 1, cellMask(MapCellLock)} for a
    // lock on the leftmost spawn cell of kFiveSpawns.
    std::vector<CellExtra> extras;
    int mode;
    int onScreen;
    int requiredA, requiredB;
    int placed;
    std::set<std::pair<int, int>> allowed;  // cells the ingredients may be on
};

class IngredientStartTest : public IngredientBoard, public ::testing::WithParamInterface<StartCase> {};

TEST_P(IngredientStartTest, TheStartingIngredientsTakeUnlockedSpawnCells) {
    const StartCase& c = GetParam();
    // The cells are drawn at random, so each layout is played with three fixed seeds. Fixed seeds
    // keep a failure repeatable, and the trace names the seed it came from.
    for (long seed : {1L, 2L, 3L}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        srand48(seed);
        startRecord(c.board, [&c](MapDataLevel& r) {
            r.gameMode = c.mode;
            r.numIngredientsOnScreen = c.onScreen;
            r.numIngredient[0] = c.requiredA;
            r.numIngredient[1] = c.requiredB;
            r.ingredientSpawnDensity = 15;
        }, c.extras);
        // HasFailure covers the whole test so far, not just this start. A check that failed under
        // seed 1 therefore also ends the test here under seed 2.
        ASSERT_FALSE(HasFailure());
        const std::vector<CandyIndex> cells = ingredientCells();
        EXPECT_EQ(static_cast<int>(cells.size()), c.placed) << boardText();
        for (CandyIndex at : cells) {
            EXPECT_TRUE(c.allowed.count({at.x, at.y})) << "an ingredient at (" << at.x << ", " << at.y << ")";
            // Only the kinds the level asks for.
            const CandyColor kind = candyAt(at.x, at.y)->getColor();
            // With requiredA 0 and requiredB 2, a piece of kind A fails here even if it lies on an
            // allowed cell.
            EXPECT_TRUE(kind == ColorIngredientA ? c.requiredA > 0 : c.requiredB > 0);
        }
        // The counters kept by CandyIngredients must agree with the number of pieces found by
        // scanning the map.
        EXPECT_EQ(ingredientsOnBoard(), c.placed);
        // Ends this level before the next seed starts another one in the same test.
        stopLevel();
    }
}

// Rows and columns count from 0 at the top left. The spawn cells are (2, 1) to (6, 1) and the
// exits (2, 4) to (6, 4); the start cases and the marker test rely on these coordinates.
constexpr const char* kFiveSpawns = R"(
    .........
    ..SSSSS..
    ..ooooo..
    ..ooooo..
    ..EEEEE..
    .........
    .........
    .........
    .........
)";

// Nine spawn cells fill row 1 and two more lie directly below, at (1, 2) and (2, 2), which makes
// eleven that are not all in one row.
constexpr const char* kElevenSpawns = R"(
    .........
    SSSSSSSSS
    oSSoooooo
    ooooooooo
    EEEEEEEEE
    .........
    .........
    .........
    .........
)";

// Both ends are included: rowCells(1, 2, 6) gives the five cells (2, 1) to (6, 1).
std::set<std::pair<int, int>> rowCells(int y, int from, int to) {
    std::set<std::pair<int, int>> out;
    for (int x = from; x <= to; ++x) out.insert({x, y});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, IngredientStartTest,
    ::testing::Values(
        StartCase{"OneOnScreenOfKindB", kFiveSpawns, {}, ModeIngredients, 1, 0, 2, 1, rowCells(1, 2, 6)},
        StartCase{"ThreeOfBothKinds", kFiveSpawns, {}, ModeIngredients, 3, 2, 2, 3, rowCells(1, 2, 6)},
        StartCase{"LockedSpawnCellsAreSkipped", kFiveSpawns,
                  {{2, 1, cellMask(MapCellLock)}, {4, 1, cellMask(MapCellLock)}, {6, 1, cellMask(MapCellLock)}},
                  ModeIngredients, 2, 1, 1, 2, {{3, 1}, {5, 1}}},
        // More than the board has room for: one on each spawn cell.
        StartCase{"MoreAskedThanSpawnCells", kFiveSpawns, {}, ModeIngredients, 8, 5, 5, 5, rowCells(1, 2, 6)},
        StartCase{"ElevenSpawnCells", kElevenSpawns, {}, ModeIngredients, 11, 6, 6, 11,
                  [] {
                      // Nine cells of row 1 plus two of row 2 make eleven, exactly the number
                      // asked for. Since each ingredient has a cell of its own, every spawn cell
                      // has to be used for this case to pass.
                      auto cells = rowCells(1, 0, 8);
                      cells.insert({1, 2});
                      cells.insert({2, 2});
                      return cells;
                  }()},
        StartCase{"NotOutsideTheIngredientsMode", kFiveSpawns, {}, ModeScore, 1, 0, 2, 0, {}}),
    caseName<StartCase>);

TEST_F(IngredientBoard, ARandomFlagIsTakenOnlyOnce) {
    startBoard(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
               ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nr g b . . . . . .\n");
    ASSERT_FALSE(HasFailure());
    // Indexes 0, 2, 3 and 5 are set, so exactly four draws can succeed. Each draw clears the flag
    // it took in this array, and the fifth finds nothing and returns -1.
    int flags[6] = {1, 0, 1, 1, 0, 1};
    std::set<int> taken;
    for (int i = 0; i < 4; ++i) {
        const int pick = ingredients().getRandomIndexFlag(flags, 6);
        ASSERT_GE(pick, 0);
        EXPECT_TRUE(pick == 0 || pick == 2 || pick == 3 || pick == 5) << pick;
        EXPECT_EQ(flags[pick], 0);
        taken.insert(pick);
    }
    // The set drops repeats, so a size of 4 shows that the four draws took four different flags.
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(ingredients().getRandomIndexFlag(flags, 6), -1) << "no flag is left";
    // An empty range and a null array get the same answer as an array with no flag left, so a
    // caller has one value to check before using the index.
    EXPECT_EQ(ingredients().getRandomIndexFlag(flags, 0), -1);
    EXPECT_EQ(ingredients().getRandomIndexFlag(nullptr, 3), -1);
}

// The ingredients board without starting ingredients: the written pieces only.
constexpr const char* kColumnBoard = R"(
    .  .  .  .  r+ .  .  .  .
    .  .  .  .  g  .  .  .  .
    .  .  .  .  b  .  .  .  .
    .  .  .  .  y  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
    .  .  .  .  .  .  .  .  .
)";

// What the level asks for and what has been collected, for each kind, with no ingredient on the
// board. In AllACollected, A has 1 of 1 and B 0 of 2, so only B may be drawn.
struct KindCase {
    const char* name;
    int requiredA, requiredB;
    int collectedA, collectedB;
    int expected;  // ColorIngredientA, ColorIngredientB, or -1 for either
};

class IngredientKindTest : public IngredientBoard, public ::testing::WithParamInterface<KindCase> {};

TEST_P(IngredientKindTest, TheNextIngredientIsOfAKindStillNeeded) {
    const KindCase& c = GetParam();
    setup.gameMode = ModeIngredients;
    startBoard(kColumnBoard);
    ASSERT_FALSE(HasFailure());
    CandyIngredients::numIngredient = {c.requiredA, c.requiredB};
    CandyIngredients::ingredientNumDropDone = {c.collectedA, c.collectedB};
    std::set<int> seen;
    // The draw is random when both kinds are open, so it is repeated and the distinct answers are
    // collected. Forty draws make it very unlikely that an open kind is missed, and a kind that is
    // already complete must not turn up even once.
    for (int i = 0; i < 40; ++i) seen.insert(ingredients().getOneRemainIngredient());
    if (c.expected < 0) {
        EXPECT_EQ(seen, (std::set<int>{ColorIngredientA, ColorIngredientB}));
    } else {
        EXPECT_EQ(seen, std::set<int>{c.expected});
    }
}

INSTANTIATE_TEST_SUITE_P(Needs, IngredientKindTest,
                         ::testing::Values(KindCase{"OnlyBAskedFor", 0, 2, 0, 0, ColorIngredientB},
                                           KindCase{"OnlyAAskedFor", 3, 0, 0, 0, ColorIngredientA},
                                           KindCase{"AllACollected", 1, 2, 1, 0, ColorIngredientB},
                                           KindCase{"AllBCollected", 2, 1, 1, 1, ColorIngredientA},
                                           KindCase{"BothStillNeeded", 2, 2, 1, 1, -1}),
                         caseName<KindCase>);

// An ingredient on the board counts towards its kind as well as a collected one.
TEST_F(IngredientBoard, AnIngredientOnTheBoardCompletesItsKind) {
    // The mode belongs to the set-up that startBoard reads, so it has to be set before the board
    // starts.
    setup.gameMode = ModeIngredients;
    startBoard(kColumnBoard);
    ASSERT_FALSE(HasFailure());
    // Asking for B alone makes the next created piece a B. With that one on the board and none
    // collected, the need of 1 is already met.
    CandyIngredients::numIngredient = {0, 1};
    ASSERT_NE(addIngredient(cIndex(4, 1)), nullptr);
    EXPECT_EQ(candyAt(4, 1)->getColor(), ColorIngredientB);
    EXPECT_TRUE(ingredients().isKindComplete(CandyIngredients::KindB));
    // Now A is 0 of 1 while B stays 1 of 1. Only one kind is open, so a single draw is enough to
    // check the answer.
    CandyIngredients::numIngredient = {1, 1};
    EXPECT_EQ(ingredients().getOneRemainIngredient(), ColorIngredientA);
}

// The inputs of the spawn decision: level numbers, pieces already made and moves since the last of
// them. A spawn cell wants an ingredient when too few are on screen or when the interval is
// reached, provided a needed kind is left and the mode is right.
struct SpawnCase {
    const char* name;
    int mode;
    int requiredA, requiredB;
    int onScreen, density;
    int made;       // ingredients made (and on the board)
    int movesSince; // moves made since the last one was made
    bool wanted;
};

class IngredientSpawnTest : public IngredientBoard, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(IngredientSpawnTest, ASpawnCellAsksForAnIngredient) {
    const SpawnCase& c = GetParam();
    setup.gameMode = c.mode;
    startBoard(kColumnBoard);
    ASSERT_FALSE(HasFailure());
    CandyIngredients::numIngredient = {c.requiredA, c.requiredB};
    CandyIngredients::numIngredientsOnScreen = c.onScreen;
    CandyIngredients::ingredientSpawnDensity = c.density;
    // Pieces go down the column from (4, 1), each replacing a written candy. The four-row column
    // has room for three of them, so a case with a larger made value would leave the written
    // pieces.
    for (int i = 0; i < c.made; ++i) ASSERT_NE(addIngredient(cIndex(4, 1 + i)), nullptr);
    // Moves are counted by how far moveLimit has dropped since the last ingredient was made.
    // Lowering it directly saves playing them, but it has to come after the pieces are added, or
    // the moves would lie before the last creation.
    CandyMove::moveLimit -= c.movesSince;
    EXPECT_EQ(ingredients().isNeedToCreateNewIngredient(), c.wanted);
}

// The interval counts only when it is hit exactly: with density 15, 14 moves and 16 moves both say
// no. NoDensity uses 0 moves on purpose, because 0 would equal a density of 0 and ask for a piece
// if non-positive densities were not ruled out. BothKindsComplete has 1 piece where 2 may be on
// screen and also 15 moves, yet nothing is needed any more.
INSTANTIATE_TEST_SUITE_P(
    Answers, IngredientSpawnTest,
    ::testing::Values(SpawnCase{"FewerThanOnScreen", ModeIngredients, 0, 2, 1, 15, 0, 0, true},
                      SpawnCase{"OnScreenAndFourteenMoves", ModeIngredients, 0, 3, 1, 15, 1, 14, false},
                      SpawnCase{"OnScreenAndExactlyFifteenMoves", ModeIngredients, 0, 3, 1, 15, 1, 15, true},
                      SpawnCase{"OnScreenAndSixteenMoves", ModeIngredients, 0, 3, 1, 15, 1, 16, false},
                      SpawnCase{"BothKindsComplete", ModeIngredients, 0, 1, 2, 15, 1, 15, false},
                      // Without a positive density only the number on screen brings more.
                      SpawnCase{"NoDensity", ModeIngredients, 0, 3, 1, 0, 1, 0, false},
                      SpawnCase{"NotOutsideTheIngredientsMode", ModeScore, 0, 2, 1, 15, 0, 0, false}),
    caseName<SpawnCase>);

// Collection needs three things together: the ingredients mode, an exit under the piece and a
// piece at rest. Each refusing case takes away just one of them.
struct CollectCase {
    const char* name;
    int mode;
    int requiredA, requiredB;
    bool onExit;
    bool falling;
    bool collected;
};

class IngredientCollectTest : public IngredientBoard, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(IngredientCollectTest, ARestingIngredientOnAnExitIsCollected) {
    const CollectCase& c = GetParam();
    setup.gameMode = c.mode;
    // A mask of 0 adds no flag, so the case without an exit runs through the same start call.
    const uint32_t exitBit = c.onExit ? cellMask(MapCellIngredientExit) : 0;
    startBoard(kColumnBoard, {{4, 3, exitBit}});
    ASSERT_FALSE(HasFailure());
    CandyIngredients::numIngredient = {c.requiredA, c.requiredB};
    CandyIngredients::numIngredientsOnScreen = 0;
    CandyCell* piece = addIngredient(cIndex(4, 3));
    ASSERT_NE(piece, nullptr);
    const CandyIngredients::Kind kind =
        piece->getColor() == ColorIngredientA ? CandyIngredients::KindA : CandyIngredients::KindB;
    // Read after the piece has been added, so that collecting it shows as a drop of exactly one.
    const int onBoard = ingredients().getOnBoardNum(kind);
    const int score = mgr().candyScore->getCurrentScore();
    // The piece already sits in the exit cell and only its state says it is falling, so the state
    // alone must hold the collection back.
    if (c.falling) piece->setCandyStates(CellStateDropping, true);
    ingredients().updateIngredients();
    EXPECT_EQ(piece->getCandyStates(CellStateDeleting), c.collected);
    // A collected piece is only marked as deleting by the first pass and may still be in its cell.
    // Without a check of that mark, this second pass would count it, score it and notify again.
    ingredients().updateIngredients();  // a piece on its way out is not counted twice
    const int n = c.collected ? 1 : 0;
    EXPECT_EQ(CandyIngredients::ingredientNumDropDone[static_cast<size_t>(kind)], n);
    // The kinds are 0 and 1, so 1 - kind is the other one, whose count must not move.
    EXPECT_EQ(CandyIngredients::ingredientNumDropDone[static_cast<size_t>(1 - kind)], 0);
    EXPECT_EQ(ingredients().getOnBoardNum(kind), onBoard - n);
    // One collected ingredient is worth 12000 points; with n at 0 the score has to stay unchanged.
    EXPECT_EQ(mgr().candyScore->getCurrentScore() - score, 12000 * n);
    EXPECT_EQ(targetUpdates, n);
    if (c.falling) piece->setCandyStates(CellStateDropping, false);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, IngredientCollectTest,
    ::testing::Values(CollectCase{"KindA", ModeIngredients, 1, 0, true, false, true},
                      CollectCase{"KindB", ModeIngredients, 0, 1, true, false, true},
                      CollectCase{"StillFalling", ModeIngredients, 0, 1, true, true, false},
                      CollectCase{"NotAnExit", ModeIngredients, 0, 1, false, false, false},
                      CollectCase{"NotOutsideTheIngredientsMode", ModeScore, 0, 1, true, false, false}),
    caseName<CollectCase>);

// Level 11's numbers on one column: one ingredient on screen, two of kind B, density 15. The
// first falls to the exit and is collected; the refill brings the second at once; after that
// only candies come.
TEST_F(IngredientBoard, OneColumnDeliversBothIngredientsAndThenNoMore) {
    startRecord(R"(
        ooo.S....
        ooo.o....
        ooo.o....
        ....E....
        .........
        .........
        .........
        .........
        .........
    )", [](MapDataLevel& r) {
        r.gameMode = ModeIngredients;
        r.numberOfColours = 5;
        r.ingredientSpawnDensity = 15;
        r.numIngredientsOnScreen = 1;
        r.numIngredient[0] = 0;
        r.numIngredient[1] = 2;
    });
    ASSERT_FALSE(HasFailure());
    // A corner that always has a move (the red into row 0) and never changes, so that the
    // level goes on while the column works.
    const CandyColor corner[3][3] = {{ColorRed, ColorRed, ColorGreen},
                                     {ColorBlue, ColorYellow, ColorRed},
                                     {ColorGreen, ColorPurple, ColorBlue}};
    // The table is indexed by row first, so corner[1][2] is the red at (2, 1). Swapping it with
    // the green at (2, 0) makes three reds in row 0, which is the move that stays open.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) ASSERT_NE(placePiece(cIndex(x, y), corner[y][x], SpecialNone), nullptr);
    }
    // The first ingredient is the starting one. No move is made here, so the interval of 15 plays
    // no part: the second comes because collecting the first leaves 0 on the board where 1
    // belongs.
    for (int delivered = 1; delivered <= 2; ++delivered) {
        SCOPED_TRACE("ingredient " + std::to_string(delivered));
        CandyCell* top = candyAt(4, 0);
        ASSERT_TRUE(isIngredient(top)) << boardText();
        EXPECT_EQ(top->getColor(), ColorIngredientB);
        // Make way: the ingredient falls to the exit.
        for (int y = 1; y <= 3; ++y) clearCell(cIndex(4, y));
        stepUntilStable();
        // The count runs on over both passes: 1 after the first, 2 after the second, with one
        // target notification for each.
        EXPECT_EQ(CandyIngredients::ingredientNumDropDone[1], delivered) << boardText();
        EXPECT_EQ(targetUpdates, delivered);
    }
    EXPECT_EQ(CandyIngredients::ingredientNumDropDone[0], 0);
    // The board is again one short of the number on screen, but kind B is now 2 of 2 and A was
    // never asked for, so the spawn cell has to bring ordinary candies.
    EXPECT_TRUE(ingredientCells().empty()) << boardText();
    EXPECT_EQ(ingredientsOnBoard(), 0);
    for (int y = 0; y <= 3; ++y) EXPECT_NE(candyAt(4, y), nullptr) << "the column is not refilled\n" << boardText();
}

TEST_F(IngredientBoard, EveryExitGetsABobbingMarker) {
    startRecord(kFiveSpawns, [](MapDataLevel& r) {
        r.gameMode = ModeIngredients;
        r.numIngredientsOnScreen = 1;
        r.numIngredient[1] = 1;
        r.ingredientSpawnDensity = 15;
    });
    ASSERT_FALSE(HasFailure());
    loom::SpriteFrame* flag = loom::SpriteFrameCache::getInstance().getSpriteFrameByName(CandyIngredients::kExitFrame);
    std::vector<loom::Sprite*> markers;
    // The effect layer may hold other nodes too, so a child counts as a marker only if it is a
    // sprite showing the exit flag picture.
    for (loom::Node* child : mgr().candyEffectLayer->getChildren()) {
        auto* sprite = dynamic_cast<loom::Sprite*>(child);
        if (sprite && sprite->isFrameDisplayed(flag)) markers.push_back(sprite);
    }
    // This has to stop the test on a wrong count, because the code below reads markers[0] and
    // pairs marker i with column 2 + i.
    ASSERT_EQ(markers.size(), 5u);
    for (size_t i = 0; i < markers.size(); ++i) {
        // Relies on the markers being added from left to right: marker 0 belongs to the exit at
        // (2, 4), marker 4 to the one at (6, 4).
        const loom::Vec2 centre = mgr().candyShare->getPosByIndex(cIndex(2 + static_cast<int>(i), 4));
        EXPECT_FLOAT_EQ(markers[i]->getPositionX(), centre.x);
        EXPECT_FLOAT_EQ(markers[i]->getPositionY(), centre.y - 30);
        EXPECT_FLOAT_EQ(markers[i]->getScale(), 0.5f);
        EXPECT_EQ(markers[i]->getOpacity(), 100);
    }
    // Half a second on: moving down and brightening.
    step(30);
    const loom::Vec2 centre = mgr().candyShare->getPosByIndex(cIndex(2, 4));
    // The marker moves back and forth, so these comparisons depend on the frame count above. A
    // different number of steps could meet it in another part of its cycle.
    EXPECT_LT(markers[0]->getPositionY(), centre.y - 30);
    EXPECT_GT(markers[0]->getOpacity(), 100);
}

}  // namespace
