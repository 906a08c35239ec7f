/*
 * Checks the board helper behind CandyShare: cell geometry, neighbour tests, idle detection,
 * random colours, delayed callbacks, the level's random seed, collect counting and the tutorial
 * check. Tests built on the fixture fill in setup where they need it, start a board, and only then
 * reach the helper through share(). Boards are written as text, and step() moves the game on frame
 * by frame where time matters. The collect slots, the current level, the user record and the
 * lrand48 sequence are state shared by the whole program, so tests set them just before use, and
 * the tutorial test puts back what it changed.
 */
#include "board/support/BoardFixture.h"

#include "Frame/GameSeed.h"
#include "GameData/UserInfo.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/FileUtils.h"
#include "core/NotificationCenter.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <set>
#include <string>

#include <stdlib.h>

class CandyShareTest : public BoardFixture {
protected:
    // Dereferences the manager's pointer without a check, so a test must have started a board or a
    // level before it calls this.
    CandyShare& share() { return *mgr().candyShare; }
};

// A cell is 76 units wide, x grows to the right and y grows upwards while row numbers grow
// downwards. The origin is the board's top-left corner, so the centre of cell (3, 5) is x = 18 + 3
// * 76 + 38 = 284 and y = 937 - 5 * 76 - 38 = 519. The last check ties the arithmetic to the candy
// itself, which must stand exactly there.
TEST_F(CandyShareTest, AFullBoardSitsBelowTheHudBandWithItsCellCentres) {
    startBoard(kQuietBoard);
    EXPECT_EQ(share().getOrigin(), loom::Vec2(18, 937));
    EXPECT_EQ(share().getPosByIndex(cIndex(0, 0)), loom::Vec2(56, 899));
    EXPECT_EQ(share().getPosByIndex(cIndex(8, 8)), loom::Vec2(664, 291));
    EXPECT_EQ(share().getPosByIndex(cIndex(3, 5)), loom::Vec2(284, 519));
    EXPECT_EQ(candyAt(3, 5)->getPosition(), loom::Vec2(284, 519));
}

struct CentringCase {
    // Becomes part of the test's name, so it must be unique within its table and free of spaces
    // and punctuation.
    const char* name;
    const char* board;
    // In board units, added to the full board's origin (18, 937). A positive shiftX moves the
    // board right, a positive shiftY moves it up.
    int shiftX;
    int shiftY;
};

class CandyShareCentringTest : public CandyShareTest, public testing::WithParamInterface<CentringCase> {};

// The shift is half a cell, 38 units, for each unused edge line that has no counterpart on the
// opposite side. Offsets and origin are checked separately, because the origin must already
// contain the shift.
TEST_P(CandyShareCentringTest, UnusedEdgeLinesShiftTheBoardToTheMiddle) {
    startBoard(GetParam().board);
    EXPECT_EQ(share().getOffsetXForMakeCenter(), GetParam().shiftX);
    EXPECT_EQ(share().getOffsetYForMakeCenter(), GetParam().shiftY);
    EXPECT_EQ(share().getOrigin(), loom::Vec2(18.0f + GetParam().shiftX, 937.0f + GetParam().shiftY));
}

// LevelOneShape has one free column on the right and none on the left, so it moves right by 38. It
// has one free row above and two below, so it moves down by 38. OnlyTheLastColumnAndRow has eight
// free lines on the left and above, giving 8 * 38 = 304 to the left and up. A board without any
// cell has no middle to find and must stay at 0, 0.
INSTANTIATE_TEST_SUITE_P(Boards, CandyShareCentringTest,
    testing::Values(
        CentringCase{"Full", kQuietBoard, 0, 0},
        // Columns 0..7 and rows 1..6, as level 1.
        CentringCase{"LevelOneShape", R"(
            . . . . . . . . .
            r g b y o p r g .
            g b y o p r g b .
            b y o p r g b y .
            y o p r g b y o .
            o p r g b y o p .
            p r g b y o p r .
            . . . . . . . . .
            . . . . . . . . .
        )", 38, -38},
        CentringCase{"OnlyTheLastColumnAndRow", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . r
        )", -304, 304},
        // Gaps inside the board do not count: only the lines before the first used one.
        CentringCase{"HoleInTheMiddle", R"(
            r g b y . p r g b
            g b y o . r g b y
            b y o p . g b y o
            . . . . . . . . .
            o p r g . y o p r
            p r g b . o p r g
            r g b y . p r g b
            g b y o . r g b y
            b y o p . g b y o
        )", 0, 0},
        CentringCase{"Empty", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
        )", 0, 0}),
    [](const testing::TestParamInfo<CentringCase>& p) { return std::string(p.param.name); });

// The same shape as LevelOneShape, but read from the shipped level data, so a change to that
// level's outline shows up here. The origin is 18 + 38 = 56 and 937 - 38 = 899.
TEST_F(CandyShareTest, LevelOneIsShiftedRightAndDown) {
    startShippedLevel(1);
    EXPECT_EQ(share().getOffsetXForMakeCenter(), 38);
    EXPECT_EQ(share().getOffsetYForMakeCenter(), -38);
    EXPECT_EQ(share().getOrigin(), loom::Vec2(56, 899));
}

struct PointCase {
    const char* name;
    loom::Vec2 point;
    // The expected return value. It is independent of the index: a point can be turned down and
    // still have its computed index written out.
    bool onBoardCell;
    CandyIndex written;  // (-7, -7): left unchanged
};

class CandyShareIndexTest : public CandyShareTest, public testing::WithParamInterface<PointCase> {};

// Full board with origin (18, 937), except for a hole at (4, 4).
TEST_P(CandyShareIndexTest, ThePointFindsTheCellUnderIt) {
    startBoard(R"(
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
        y o p r g b y o p
        o p r g . y o p r
        p r g b y o p r g
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
    )");
    const PointCase& c = GetParam();
    CandyIndex out = cIndex(-7, -7);
    EXPECT_EQ(share().getIndexByPos(c.point, out), c.onBoardCell);
    EXPECT_TRUE(cIndexEqual(out, c.written)) << out.x << ", " << out.y;
}

// The board covers x 18 to 702 and y 253 to 937. Points left of it or below it leave the output
// alone, while points right of it, above it or over the hole return false with an index written.
// For x 710 the column is (710 - 18) / 76, rounded down to 9, which is outside the board, so
// callers must test the return value before using the index. The lower edge, y 253, still belongs
// to row 8.
INSTANTIATE_TEST_SUITE_P(Points, CandyShareIndexTest,
    testing::Values(PointCase{"CellCentre", {284, 519}, true, {3, 5}},
                    PointCase{"TopLeftCorner", {18, 936.5f}, true, {0, 0}},
                    PointCase{"BottomRightCorner", {701.5f, 253}, true, {8, 8}},
                    PointCase{"OneUnitLeftOfTheBoard", {17, 500}, false, {-7, -7}},
                    PointCase{"OneUnitBelowTheBoard", {300, 252}, false, {-7, -7}},
                    PointCase{"OverTheHole", {360, 595}, false, {4, 4}},
                    PointCase{"RightOfTheBoard", {710, 500}, false, {9, 5}},
                    PointCase{"AboveTheBoard", {300, 1020}, false, {3, -2}}),
    [](const testing::TestParamInfo<PointCase>& p) { return std::string(p.param.name); });

// The function is static and needs no board. Each pair is asked in both orders, since the answer
// must not depend on which cell comes first.
TEST(CandyShareNeighbours, OnlyCellsSharingAnEdgeAreNeighbours) {
    struct Case {
        CandyIndex a, b;
        bool neighbours;
    };
    // (8, 0) and (0, 1) follow each other when cells are numbered row by row, yet lie at opposite
    // ends of the board, so they must not count. (0, 0) and (-1, 0) do count: only the distance is
    // judged, so a caller has to check the board's limits itself.
    const Case cases[] = {
        {{3, 3}, {4, 3}, true},  {{3, 3}, {2, 3}, true},  {{3, 3}, {3, 4}, true},  {{3, 3}, {3, 2}, true},
        {{3, 3}, {3, 3}, false}, {{3, 3}, {4, 4}, false}, {{3, 3}, {5, 3}, false}, {{3, 3}, {3, 1}, false},
        {{8, 0}, {0, 1}, false}, {{0, 0}, {-1, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CandyShare::isTwoIndexNeighbour(c.a, c.b), c.neighbours) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
        EXPECT_EQ(CandyShare::isTwoIndexNeighbour(c.b, c.a), c.neighbours);
    }
}

// Setting the moving state by hand first forces the counter to 0, whatever the frames since the
// start have added. After that the first and second idle frames are not enough, and the third is.
TEST_F(CandyShareTest, TheBoardIsStableOnTheThirdIdleFrameInARow) {
    startBoard(kQuietBoard);
    candyAt(2, 2)->setCandyStates(CellStateMoving, true);
    step();
    EXPECT_EQ(share().getIdleFrames(), 0);
    candyAt(2, 2)->setCandyStates(CellStateMoving, false);
    step();
    EXPECT_FALSE(share().getCandyIdleStable());
    step();
    EXPECT_FALSE(share().getCandyIdleStable());
    step();
    EXPECT_TRUE(share().getCandyIdleStable());
    // One busy frame starts the count again.
    candyAt(6, 6)->setCandyStates(CellStateDeleting, true);
    step();
    EXPECT_EQ(share().getIdleFrames(), 0);
    EXPECT_FALSE(share().getCandyIdleStable());
    candyAt(6, 6)->setCandyStates(CellStateDeleting, false);
}

// The piece written as bs at (4, 4) is a bomb between its two blasts. With true as argument the
// stop check passes over it, with false it does not. The idle count follows the stricter answer:
// five frames would be more than enough for a stable board, yet the count stays at 0.
TEST_F(CandyShareTest, ABombWaitingForItsSecondBlastKeepsTheBoardBusy) {
    startBoard(R"(
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
        y o p r g b y o p
        o p r g bs y o p r
        p r g b y o p r g
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
    )");
    EXPECT_TRUE(share().getAllCandyStopAction(true));
    EXPECT_FALSE(share().getAllCandyStopAction(false));
    step(5);
    EXPECT_EQ(share().getIdleFrames(), 0);
}

// The rows' centres are 31 and 45 units away from the reference height: 671 - 640 and 640 - 595.
TEST_F(CandyShareTest, TheCentreCellIsTheOneNearestTheMiddleOfTheScreen) {
    startBoard(kQuietBoard);
    // Reference (360, 640): column 4 is at x 360; row 3 (y 671) is nearer than row 4 (y 595).
    EXPECT_EQ(share().getCenterPos(), loom::Vec2(360, 671));
}

// Comparing whole sets checks both directions: no colour outside the four may appear, and none of
// the four may be missing. With 400 draws, an evenly spread choice misses one of four colours with
// a practically zero chance.
TEST_F(CandyShareTest, RandomColoursStayWithinTheLevelsColours) {
    setup.numberOfColours = 4;
    startBoard(kQuietBoard);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(share().getCandyRandomColor());
    EXPECT_EQ(seen, (std::set<int>{ColorRed, ColorBlue, ColorGreen, ColorOrange}));
}

// The expectations fit frames of 1/60 second, where 0.5 s is 30 frames. The checks sit at 29 and
// 31 frames, so rounding in the summed frame times cannot decide the result. The 60 frames after
// that show that the callback runs once and does not repeat.
TEST_F(CandyShareTest, DelayedCallbacksRunAfterTheirDelay) {
    startBoard(kQuietBoard);
    int calls = 0;
    share().delayCallBack(0.5f, [&] { ++calls; });
    step(29);
    EXPECT_EQ(calls, 0);
    step(2);
    EXPECT_EQ(calls, 1);
    step(60);
    EXPECT_EQ(calls, 1);
}

// --- the level's random seed ---

class CandyShareSeedTest : public CandyShareTest {
protected:
    // A seed file in a folder put in front of the search paths.
    void writeSeedFile(int level, long seed) {
        ASSERT_TRUE(dir.valid());
        dir.write("Image/CandyGame/Guide/Android/RandSeed.xml",
                  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Level" + std::to_string(level) +
                      "</key><string>" + std::to_string(seed) + "</string></dict></plist>");
        loom::FileUtils::getInstance().addSearchPath(dir.path().string(), true);
    }

    // Reseeds the program-wide generator and uses up one number. Callers must therefore work out
    // the expected value first and set their own starting state afterwards.
    static long firstDrawAfter(long seed) {
        srand48(seed);
        return lrand48();
    }

    TempFolder dir;
};

// The generator is seeded with 1 just before the call, so the expected number can only come from
// the configured seed and not from a leftover state.
TEST_F(CandyShareSeedTest, AConfiguredSeedStartsTheLevelsSequence) {
    writeSeedFile(kTestSlot, 4242);
    startBoard(kQuietBoard);
    const long expected = firstDrawAfter(4242);
    srand48(1);
    share().setCandyRandomSeed();
    EXPECT_EQ(lrand48(), expected);
}

// The file exists but has an entry for the next level only. The call must then neither reseed nor
// draw: the next number is still the first one after seed 99.
TEST_F(CandyShareSeedTest, WithoutASeedTheSequenceGoesOn) {
    writeSeedFile(kTestSlot + 1, 4242);
    startBoard(kQuietBoard);
    const long expected = firstDrawAfter(99);
    srand48(99);
    share().setCandyRandomSeed();
    EXPECT_EQ(lrand48(), expected);
}

// Both seeds are present, 4242 in the file for this very level and 77 forced for the run, so the
// result shows which one is preferred.
TEST_F(CandyShareSeedTest, AFixedRunSeedWinsOverTheConfiguredOne) {
    writeSeedFile(kTestSlot, 4242);
    startBoard(kQuietBoard);
    GameSeed::getInstance().force(77);
    const long expected = firstDrawAfter(77);
    srand48(1);
    share().setCandyRandomSeed();
    EXPECT_EQ(lrand48(), expected);
}

// --- collect counting ---

struct CollectCase {
    const char* name;
    CandyColor color;
    CandySpecial special;
    CandyComType type;
    std::set<int> counted;  // collect kinds that go down by one
};

class CandyShareCollectTest : public CandyShareTest, public testing::WithParamInterface<CollectCase> {
protected:
    void SetUp() override {
        CandyShareTest::SetUp();
        loom::NotificationCenter::getInstance().addObserver(
            this, [this](loom::Ref*) { ++targetPosts; }, "CandyUpdateTarget");
    }

    // The kinds whose remaining count a clear of the piece lowers, trying the kinds three at a
    // time (the collect mode has three slots).
    std::set<int> countedKinds(CandyCell* piece, CandyComType type) {
        std::set<int> counted;
        for (int first = CollectRed; first <= CollectBombBomb; first += 3) {
            for (int i = 0; i < 3; ++i) CandyManager::collectCandy[static_cast<size_t>(i)] = {5, 5, first + i};
            share().collectTargetCandy(piece, type);
            for (const CandyCollectSlot& slot : CandyManager::collectCandy) {
                if (slot.remaining == 4) counted.insert(slot.kind);
                EXPECT_GE(slot.remaining, 4) << "kind " << slot.kind << " counted twice";
            }
        }
        return counted;
    }

    // Counts the CandyUpdateTarget notifications. Google Test builds a new fixture object for each
    // test, so it starts at zero.
    int targetPosts = 0;
};

// The single target in setup only serves to start the level in collect mode; countedKinds replaces
// it with its own slots.
TEST_P(CandyShareCollectTest, ClearsCountForTheirKinds) {
    const CollectCase& c = GetParam();
    setup.gameMode = ModeCollect;
    setup.collect[0] = {CollectRed, 5};
    startBoard(kQuietBoard);
    CandyCell* piece = placePiece(cIndex(4, 4), c.color, c.special);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(countedKinds(piece, c.type), c.counted);
}

// With ComNormal the piece itself decides: a striped blue candy lowers both CollectBlue and
// CollectStriped. With a combination type only the combination counts, so the red candy in
// ColourColour does not lower CollectRed. A wrapped red candy counts as a bomb in its first state
// and as red in its second, so neither kind is lowered twice.
INSTANTIATE_TEST_SUITE_P(Pieces, CandyShareCollectTest,
    testing::Values(
        CollectCase{"Red", ColorRed, SpecialNone, ComNormal, {CollectRed}},
        CollectCase{"Blue", ColorBlue, SpecialNone, ComNormal, {CollectBlue}},
        CollectCase{"Green", ColorGreen, SpecialNone, ComNormal, {CollectGreen}},
        CollectCase{"Orange", ColorOrange, SpecialNone, ComNormal, {CollectOrange}},
        CollectCase{"Yellow", ColorYellow, SpecialNone, ComNormal, {CollectYellow}},
        CollectCase{"Purple", ColorPurple, SpecialNone, ComNormal, {CollectPurple}},
        CollectCase{"StripedBlue", ColorBlue, SpecialHorizontal, ComNormal, {CollectBlue, CollectStriped}},
        CollectCase{"VerticalGreen", ColorGreen, SpecialVertical, ComNormal, {CollectGreen, CollectStriped}},
        CollectCase{"WrappedRedCountsAsABombOnly", ColorRed, SpecialBomb, ComNormal, {CollectBomb}},
        CollectCase{"BombSecondCountsItsColourOnly", ColorRed, SpecialBombSecond, ComNormal, {CollectRed}},
        CollectCase{"ColourBomb", ColorColorless, SpecialColorful, ComNormal, {CollectColorful}},
        CollectCase{"TimedBombCountsNothing", ColorYellow, SpecialExplosion, ComNormal, {}},
        CollectCase{"TimeBonusCountsNothing", ColorYellow, SpecialMoreTime, ComNormal, {}},
        CollectCase{"IngredientCountsNothing", ColorIngredientA, SpecialIngredient, ComNormal, {}},
        CollectCase{"LicoriceCountsNothing", ColorLicorice, SpecialLicorice, ComNormal, {}},
        CollectCase{"ColourColour", ColorRed, SpecialNone, ComColorColor, {CollectColorColor}},
        CollectCase{"ColourNormalCountsNothing", ColorRed, SpecialNone, ComColorNormal, {}},
        CollectCase{"ColourStriped", ColorRed, SpecialHorizontal, ComColorStriped, {CollectColorStriped}},
        CollectCase{"ColourBombCombination", ColorColorless, SpecialColorful, ComColorBomb, {CollectColorBomb}},
        CollectCase{"StripedStriped", ColorBlue, SpecialVertical, ComStripedStriped, {CollectStripedStriped}},
        CollectCase{"StripedBomb", ColorBlue, SpecialBomb, ComStripedBomb, {CollectStripedBomb}},
        CollectCase{"BombBomb", ColorBlue, SpecialBomb, ComBombBomb, {CollectBombBomb}}),
    [](const testing::TestParamInfo<CollectCase>& p) { return std::string(p.param.name); });

// Both slots ask for red, so one clear lowers both. The remaining counts go from 1 and 2 to 0 and
// 1, then to 0 and 0, and the third clear leaves them there. Each call posts a refresh all the
// same, and the total keeps its starting value.
TEST_F(CandyShareCollectTest, AFinishedTargetIsNotCountedBelowZeroButStillRefreshesTheHud) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = {CollectRed, 1};
    setup.collect[1] = {CollectRed, 2};
    startBoard(kQuietBoard);
    CandyCell* red = placePiece(cIndex(4, 4), ColorRed, SpecialNone);
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 1);
    share().collectTargetCandy(red, ComNormal);
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 0);
    EXPECT_EQ(CandyManager::collectCandy[1].remaining, 1);
    share().collectTargetCandy(red, ComNormal);
    share().collectTargetCandy(red, ComNormal);
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 0);
    EXPECT_EQ(CandyManager::collectCandy[1].remaining, 0);
    EXPECT_EQ(CandyManager::collectCandy[0].total, 1);
    EXPECT_EQ(targetPosts, 3);
    // A piece of another kind still refreshes the counters.
    CandyCell* blue = placePiece(cIndex(3, 3), ColorBlue, SpecialNone);
    share().collectTargetCandy(blue, ComNormal);
    EXPECT_EQ(targetPosts, 4);
}

// The slots are filled after the board has started, with kinds the two calls would match in
// collect mode: red and striped for the horizontal red candy, and the colour pair. Unchanged
// counts therefore come from the mode alone. The level is stopped at the end of each round so that
// the next mode starts afresh.
TEST_F(CandyShareCollectTest, OutsideTheCollectModeNothingIsCountedOrPosted) {
    for (int mode : {ModeScore, ModeJelly, ModeIngredients, ModeTime}) {
        SCOPED_TRACE(mode);
        setup.gameMode = mode;
        setup.timeLimit = mode == ModeTime ? 60 : 0;
        startBoard(kQuietBoard);
        CandyManager::collectCandy = {CandyCollectSlot{5, 5, CollectRed}, CandyCollectSlot{5, 5, CollectColorColor},
                                      CandyCollectSlot{5, 5, CollectStriped}};
        CandyCell* red = placePiece(cIndex(4, 4), ColorRed, SpecialHorizontal);
        share().collectTargetCandy(red, ComNormal);
        share().collectTargetCandy(red, ComColorColor);
        for (const CandyCollectSlot& slot : CandyManager::collectCandy) EXPECT_EQ(slot.remaining, 5);
        EXPECT_EQ(targetPosts, 0);
        stopLevel();
    }
}

// The four tutorial levels teach until they have been passed once; no other level teaches.
TEST(CandyShareGuide, TutorialLevelsTeachOnlyUntilTheyHaveABestScore) {
    // Drops a record left by an earlier test, whose best scores could make a tutorial level look
    // passed.
    UserInfo::purgeInstance();
    CandyShare share;
    const int saved = CandyManager::currentLevel;
    // Levels 3 and 12 stand for the levels that do not teach, each directly after a tutorial
    // level.
    for (int level : {1, 2, 3, 6, 11, 12}) {
        CandyManager::currentLevel = level;
        const bool tutorial = level == 1 || level == 2 || level == 6 || level == 11;
        EXPECT_EQ(share.isGuideLevel(), tutorial) << level;
    }
    // The loop has just shown that level 6 teaches without a score, so the score set here is what
    // turns the answer around.
    CandyManager::currentLevel = 6;
    UserInfo::getInstance()->setLevelScore(6, 1'000'000);
    ASSERT_GT(UserInfo::getInstance()->getLevelScore(6), 0);
    EXPECT_FALSE(share.isGuideLevel());
    CandyManager::currentLevel = saved;
    // The score must not reach the tests that run after this one in the same program.
    const std::string save = UserInfo::getInstance()->getSavePath();
    UserInfo::purgeInstance();
    std::filesystem::remove(save);
}
