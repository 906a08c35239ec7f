/*
 * Exercises a candy piece from creation to removal: its picture name, state bits, change of kind,
 * fall, landing bounce, swap move, clearing, and random choice among the pieces on the board.
 * Apart from the picture-name table, the tests lay out a board from text with startBoard and then
 * either call the piece directly or let frames run with step. The expectations look at both sides
 * of a piece, its own state and the map's slot and occupied bit for its cell, because the two
 * change at different moments. Level settings such as the collect goals are written to setup
 * before startBoard.
 */
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyPlace.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/Action.h"
#include "core/Director.h"
#include "render/SpriteFrameCache.h"

#include <cmath>

class CandyCellTest : public BoardFixture {
protected:
    CandyMapData& map() { return *mgr().candyMapData; }
    loom::Vec2 centre(int x, int y) { return mgr().candyShare->getPosByIndex(cIndex(x, y)); }
    // Compares the parent itself, so a piece attached anywhere else in the scene does not count.
    bool inContainer(CandyCell* cell) { return cell->getParent() == mgr().candyBaseLayer->getCandyParent(); }
};

TEST(CandyCellNames, FrameNamesJoinTheColourAndTheSpecialKind) {
    struct Case {
        CandyColor color;
        CandySpecial special;
        const char* name;
    };
    // Not every kind has its own picture: SpecialBombSecond and SpecialMoreTime share the Normal
    // one, while the colour bomb and licorice have names without a colour and kind pair.
    const Case cases[] = {
        {ColorRed, SpecialNone, "CandyRedNormal.png"},
        {ColorBlue, SpecialVertical, "CandyBlueVertical.png"},
        {ColorOrange, SpecialHorizontal, "CandyOrangeHorizontal.png"},
        {ColorGreen, SpecialExplosion, "CandyGreenExplosion.png"},
        {ColorYellow, SpecialBomb, "CandyYellowBomb.png"},
        {ColorPurple, SpecialBombSecond, "CandyPurpleNormal.png"},
        {ColorYellow, SpecialMoreTime, "CandyYellowNormal.png"},
        {ColorColorless, SpecialColorful, "CandyColorful.png"},
        {ColorIngredientA, SpecialIngredient, "CandyIngredientA0.png"},
        {ColorIngredientB, SpecialIngredient, "CandyIngredientB0.png"},
        {ColorLicorice, SpecialLicorice, "licorice.png"},
    };
    for (const Case& c : cases) EXPECT_STREQ(CandyCell::getFrameName(c.color, c.special), c.name);
}

// The missing picture blocks only the piece that needs it: red vertical gives nullptr and one
// logged assert, while red horizontal is still made. Callers of create therefore have to expect
// nullptr.
TEST_F(CandyCellTest, APieceWithoutAPictureIsNotMade) {
    startBoard(kQuietBoard);
    loom::SpriteFrameCache::getInstance().removeSpriteFrameByName("CandyRedVertical.png");
    EXPECT_EQ(CandyCell::create(cIndex(1, 1), ColorRed, SpecialVertical), nullptr);
    EXPECT_EQ(countLogLines("Assert failed: CandyCell::create failed"), 1);
    EXPECT_NE(CandyCell::create(cIndex(1, 1), ColorRed, SpecialHorizontal), nullptr);
}

TEST_F(CandyCellTest, ANewPieceStandsOnItsCellIdleAndWithItsClearEffect) {
    startBoard(kQuietBoard);
    // create does not touch the map, so this piece can be made for (2, 7) without disturbing the
    // candy in that slot. Tests that want it on the board add it to the layer themselves.
    CandyCell* cell = CandyCell::create(cIndex(2, 7), ColorGreen, SpecialNone);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), centre(2, 7));
    EXPECT_TRUE(cell->getCandyStates(CellStateIdle));
    EXPECT_TRUE(cIndexEqual(cell->getDropStart(), cIndex(2, 7)));
    EXPECT_TRUE(cell->getDeleteEffect());
    EXPECT_FALSE(cell->isProducedHidden());
    EXPECT_TRUE(isOrdinaryColor(cell->getTargetColor()));
    EXPECT_LT(cell->getTargetColor(), CandyManager::numberOfColours);
}

// Idle is the absence of the other states, not a bit of its own. With Moving and Dropping both
// set, clearing Moving still leaves the piece busy, and it becomes idle only when Dropping goes
// too.
TEST_F(CandyCellTest, StateBitsAreIndependentAndZeroAsksForIdle) {
    startBoard(kQuietBoard);
    CandyCell* cell = candyAt(0, 0);
    cell->setCandyStates(CellStateMoving, true);
    cell->setCandyStates(CellStateDropping, true);
    EXPECT_FALSE(cell->getCandyStates(CellStateIdle));
    EXPECT_TRUE(cell->getCandyStates(CellStateMoving));
    EXPECT_FALSE(cell->getCandyStates(CellStateSliding));
    cell->setCandyStates(CellStateMoving, false);
    EXPECT_TRUE(cell->getCandyStates(CellStateDropping));
    cell->setCandyStates(CellStateDropping, false);
    EXPECT_TRUE(cell->getCandyStates(CellStateIdle));
}

TEST_F(CandyCellTest, AColourBombMadeFromARedCandyIsColourless) {
    startBoard(kQuietBoard);
    CandyCell* red = candyAt(0, 0);
    ASSERT_EQ(red->getColor(), ColorRed);
    // The checks go on with the returned pointer, since that is the piece the slot and the layer
    // must hold after the change.
    CandyCell* bomb = red->changeCandySpecial(SpecialColorful, true);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->getColor(), ColorColorless);
    EXPECT_EQ(bomb->getSpecial(), SpecialColorful);
    EXPECT_TRUE(bomb->isFrameDisplayed(loom::SpriteFrameCache::getInstance().getSpriteFrameByName("CandyColorful.png")));
    EXPECT_EQ(candyAt(0, 0), bomb);
    EXPECT_TRUE(inContainer(bomb));
    step(2);
    EXPECT_EQ(boardText().substr(0, 2), "* ");
}

TEST_F(CandyCellTest, OtherSpecialKindsKeepTheColour) {
    startBoard(kQuietBoard);
    CandyCell* blue = candyAt(2, 0)->changeCandySpecial(SpecialVertical, false);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->getColor(), ColorBlue);
    EXPECT_EQ(blue->getSpecial(), SpecialVertical);
    EXPECT_EQ(blue->getChildrenCount(), 2u);  // the two arrows
    step();
    EXPECT_EQ(candyAt(2, 0), blue);
    // The full board has 9 x 9 = 81 pieces, so this count shows that the change neither left an
    // extra piece in the layer nor lost one.
    EXPECT_EQ(mgr().candyBaseLayer->getCandyParent()->getChildrenCount(), 81u);
}

TEST_F(CandyCellTest, AFallFromRestStartsAtThreeHundredUnitsPerSecondWithGravity) {
    startBoard(R"(
        r - b y o p r g b
        g - y o p r g b y
        b - o p r g b y o
        y - p r g b y o p
        o - r g b y o p r
        p - g b y o p r g
        r - b y o p r g b
        g - y o p r g b y
        b g o p r g b y o
    )");
    CandyCell* cell = placePiece(cIndex(1, 0), ColorPurple, SpecialNone);
    // Column 1 is open down to the candy in row 8, so row 7 is the lowest free cell. It lies 7 x
    // 76 = 532 units below the start, far enough that the two steps below cannot land the piece.
    cell->runCandyDropAction(cIndex(1, 7), true);
    EXPECT_FLOAT_EQ(cell->getFallSpeed(), 300);
    EXPECT_FLOAT_EQ(cell->getFallTargetY(), centre(1, 7).y);
    // Starting a fall empties the old slot and clears its bit at once, and the target is marked
    // occupied before the piece arrives. Code that reads the map during a fall can meet an
    // occupied cell whose piece is still on its way.
    EXPECT_EQ(candyAt(1, 0), nullptr);
    EXPECT_TRUE(map().getMapCellStates(cIndex(1, 7), MapCellCandy));
    EXPECT_FALSE(map().getMapCellStates(cIndex(1, 0), MapCellCandy));
    float y0 = cell->getPositionY();
    cell->updateDropPos(0.1f);
    // One step moves the piece by v t + g t^2 / 2 using the speed before the step: 300 x 0.1 + 575
    // x 0.01 = 35.75. Then the speed grows by 1150 x 0.1 to 415, and the next step adds 41.5 +
    // 5.75 in the same way.
    EXPECT_NEAR(y0 - cell->getPositionY(), 35.75, 1e-3);
    EXPECT_FLOAT_EQ(cell->getFallSpeed(), 415);
    cell->updateDropPos(0.1f);
    EXPECT_NEAR(y0 - cell->getPositionY(), 35.75 + 41.5 + 5.75, 1e-3);
    EXPECT_FLOAT_EQ(cell->getFallSpeed(), 530);
}

TEST_F(CandyCellTest, APieceThatCanFallFurtherWhenItLandsKeepsItsSpeed) {
    startBoard(R"(
        r g b y o p r g b
        g - y o p r g b y
        b - o p r g b y o
        y - p r g b y o p
        o - r g b y o p r
        p - g b y o p r g
        r - b y o p r g b
        g - y o p r g b y
        b - o p r g b y o
    )");
    CandyCell* cell = candyAt(1, 0);
    float lastSpeed = 0;
    int frames = 0;
    // The piece is still idle before the first frame, so the frames == 0 test lets the loop begin.
    // The limit of 120 frames ends the test if the piece never comes to rest.
    while (!cell->getCandyStates(CellStateIdle) || frames == 0) {
        step();
        ++frames;
        ASSERT_LT(frames, 120);
        if (cell->getCandyStates(CellStateDropping)) {
            // A fall that started afresh at a cell on the way would drop back to 300 and fail
            // here.
            EXPECT_GE(cell->getFallSpeed(), lastSpeed) << "frame " << frames;
            lastSpeed = cell->getFallSpeed();
        }
    }
    EXPECT_EQ(candyAt(1, 8), cell);
    // Eight rows fall from rest: 608 = 300 t + 575 t^2 gives t = 0.81 s, reaching about 1230 u/s.
    EXPECT_GT(lastSpeed, 1100);
    // The drop start stays at the cell where the whole fall began, even though the piece passed
    // through the rows between.
    EXPECT_TRUE(cIndexEqual(cell->getDropStart(), cIndex(1, 0)));
}

struct BounceCase {
    const char* name;
    float startAbove;  // units above the cell centre
    float fallTime;    // one fall step of this length lands the piece
    // Peak of the bounce above the cell centre, in units.
    float height;
    // Seconds from landing to the peak; the way down takes the same time again.
    float time;
};

class CandyCellBounceTest : public CandyCellTest, public testing::WithParamInterface<BounceCase> {};

TEST_P(CandyCellBounceTest, ALandingBouncesBySpeed) {
    const BounceCase& c = GetParam();
    startBoard(kQuietBoard);
    CandyCell* cell = candyAt(4, 8);
    // Dropping to its own cell puts the piece in the falling state with the centre as target. The
    // height is set afterwards, so each case chooses its own distance to fall.
    cell->runCandyDropAction(cIndex(4, 8), true);
    cell->setPositionY(centre(4, 8).y + c.startAbove);
    if (c.fallTime > 0) {
        cell->updateDropPos(c.fallTime);
    } else {
        // Lands the piece without a fall step, so no gravity is added and it arrives at the
        // starting speed of 300.
        cell->checkCandyDropStatus();
    }
    ASSERT_TRUE(cell->getCandyStates(CellStateIdle));
    EXPECT_EQ(candyAt(4, 8), cell);
    // The faster case would travel about 587 units in its single step, more than the 500 it stands
    // above the centre, so landing has to put the piece exactly on the centre.
    EXPECT_FLOAT_EQ(cell->getPositionY(), centre(4, 8).y);
    ASSERT_NE(cell->getActionByTag(CandyCell::kBounceTag), nullptr);
    // Steps the director by the exact time instead of by whole frames, so that the height is read
    // at the peak itself.
    loom::Director::getInstance().step(c.time);
    EXPECT_NEAR(cell->getPositionY() - centre(4, 8).y, c.height, 0.01);
    loom::Director::getInstance().step(c.time);
    EXPECT_NEAR(cell->getPositionY(), centre(4, 8).y, 0.01);
    EXPECT_EQ(cell->getActionByTag(CandyCell::kBounceTag), nullptr);
}

// The second case lands at 300 + 1150 x (900 / 1150) = 1200, four times the starting speed. The
// height grows with the square root of that ratio, 4 x 2 = 8, and the time with its fourth root,
// 0.1 x 1.414 s.
INSTANTIATE_TEST_SUITE_P(Speeds, CandyCellBounceTest,
                         // 1200 u/s after 900 / 1150 s of gravity: b = 2, c = sqrt 2.
                         testing::Values(BounceCase{"AtRestSpeed", 0, 0, 4, 0.1f},
                                         BounceCase{"FourTimesFaster", 500, 900.0f / 1150.0f, 8, 0.1f * std::sqrt(2.0f)}),
                         [](const testing::TestParamInfo<BounceCase>& p) { return std::string(p.param.name); });

TEST_F(CandyCellTest, ClearingAPieceShrinksItAndEmptiesItsCell) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = {CollectYellow, 3};
    startBoard(kQuietBoard);
    CandyCell* yellow = candyAt(3, 0);
    ASSERT_EQ(yellow->getColor(), ColorYellow);
    // Holds a reference so that the piece can still be asked for its parent after the board has
    // let go of it.
    loom::RefPtr<CandyCell> keep(yellow);
    yellow->runCandyDeleteAction();
    EXPECT_TRUE(yellow->getCandyStates(CellStateDeleting));
    // The goal is counted when the clear starts, not when the piece is gone.
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 2);
    // A second clear of a shrinking piece is not counted again.
    yellow->runCandyDeleteAction();
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 2);
    step(20);
    // The shrinking piece keeps its slot through frame 20 and has given it up by frame 22, so a
    // filled slot does not mean the piece is still in play.
    EXPECT_EQ(candyAt(3, 0), yellow);
    step(2);
    EXPECT_EQ(candyAt(3, 0), nullptr);
    EXPECT_FALSE(map().getMapCellStates(cIndex(3, 0), MapCellCandy));
    EXPECT_EQ(yellow->getParent(), nullptr);
}

// A clear first depends on the piece's cell holding a candy. With the slot empty, state, goal
// count and scale all stay as they were.
TEST_F(CandyCellTest, ClearingAPieceWhoseCellIsEmptyDoesNothing) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = {CollectRed, 3};
    startBoard(kQuietBoard);
    CandyCell* stray = CandyCell::create(cIndex(0, 0), ColorRed, SpecialNone);
    clearCell(cIndex(0, 0));
    mgr().candyBaseLayer->addToCandyParent(stray);
    stray->runCandyDeleteAction();
    EXPECT_TRUE(stray->getCandyStates(CellStateIdle));
    EXPECT_EQ(CandyManager::collectCandy[0].remaining, 3);
    EXPECT_FLOAT_EQ(stray->getScale(), 1.0f);
    // Takes the stray off the layer again, as the board check reports a candy there that sits in
    // no slot.
    stray->destroyCandy();
}

TEST_F(CandyCellTest, ADelayedClearWaitsAndLeavesIngredientsAlone) {
    startBoard(R"(
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
        y o p r g b y o p
        o p r g i y o p r
        p r g b y o p r g
        r g b y o p r g b
        g b y o p r g b y
        b y o p r g b y o
    )");
    CandyCell* ingredient = candyAt(4, 4);
    ingredient->runCandyDelayDelete(0.1f, true);
    // An ingredient refuses the request at once and does not even enter the waiting state.
    EXPECT_TRUE(ingredient->getCandyStates(CellStateIdle));

    CandyCell* green = candyAt(3, 4);
    green->runCandyDelayDelete(0.5f, true);
    EXPECT_TRUE(green->getCandyStates(CellStateDelayDelete));
    // Half a second is 30 frames, so the piece is still waiting after 25 and the clear has begun
    // after 35.
    step(25);
    EXPECT_EQ(candyAt(3, 4), green);
    EXPECT_TRUE(green->getCandyStates(CellStateDelayDelete));
    step(10);
    // Accepts a piece that is still shrinking in its slot as well as one that has already left it.
    EXPECT_FALSE(candyAt(3, 4) == green && green->getCandyStates(CellStateIdle))
        << "the delayed clear did not reach the piece";
    EXPECT_EQ(candyAt(4, 4), ingredient);
}

TEST_F(CandyCellTest, DestroyingAPieceEmptiesEverySlotThatStillNamesIt) {
    startBoard(kQuietBoard);
    CandyCell* cell = candyAt(5, 5);
    clearCell(cIndex(0, 8));
    map().setCandyByIndex(cIndex(0, 8), cell, false, false);  // now in two slots
    // Removal has to look beyond the piece's own index: a slot left naming it would point at a
    // piece that is no longer on the board. The log shows one line for each slot emptied.
    cell->destroyCandy();
    EXPECT_EQ(candyAt(5, 5), nullptr);
    EXPECT_EQ(candyAt(0, 8), nullptr);
    EXPECT_FALSE(map().getMapCellStates(cIndex(5, 5), MapCellCandy));
    EXPECT_FALSE(map().getMapCellStates(cIndex(0, 8), MapCellCandy));
    EXPECT_EQ(countLogLines("candyDeleteActionCallBack 5 5"), 1);
    EXPECT_EQ(countLogLines("candyDeleteActionCallBack 0 8"), 1);
    // 81 pieces less the one cleared from (0, 8) and the one destroyed.
    EXPECT_EQ(mgr().candyBaseLayer->getCandyParent()->getChildrenCount(), 79u);
}

TEST_F(CandyCellTest, ASwapMoveArrivesAfterAFifthOfASecond) {
    startBoard(kQuietBoard);
    CandyCell* a = candyAt(0, 0);
    CandyCell* b = candyAt(1, 0);
    a->runCandyMoveAction(cIndex(1, 0));
    b->runCandyMoveAction(cIndex(0, 0));
    // The move takes 12 frames, 0.2 s at 60 frames per second. Until the last of them the map
    // still has both pieces in their old slots.
    step(11);
    EXPECT_TRUE(a->getCandyStates(CellStateMoving));
    EXPECT_EQ(candyAt(0, 0), a);
    step(1);
    EXPECT_TRUE(a->getCandyStates(CellStateIdle));
    EXPECT_EQ(candyAt(1, 0), a);
    // Both pieces arrive on the same frame, so neither may empty the slot that the other has just
    // taken.
    EXPECT_EQ(candyAt(0, 0), b);
    EXPECT_EQ(a->getPosition(), centre(1, 0));
}

TEST_F(CandyCellTest, ARandomOrdinaryPieceIsNeverLockedOrSpecial) {
    startBoard(R"(
        rh  gv  bw  *   oh  pv  rw  *   bh
        g#  bv  yw  oh  *   rv  gw  bh  y#
        bw  *   oh  pv  rw  gh  bv  yw  *
        yh  ov  pw  *   gh  bv  yw  oh  pv
        ow  ph  rv  gw  b   yh  ov  pw  *
        pv  rw  *   bh  yv  ow  ph  rv  gw
        r#  gh  bv  yw  *   ph  rv  gw  b#
        gv  bw  *   oh  pv  rw  gh  bv  yw
        bh  yv  ow  ph  rv  *   bh  yw  oh
    )");
    // The plain blue in the middle is the only candidate; the other pieces are special or, like
    // the four marked #, locked. Repeating the draw makes a wrong pick likely to show.
    for (int i = 0; i < 60; ++i) {
        CandyCell* found = CandyCell::getRandomNormalCandy();
        ASSERT_EQ(found, candyAt(4, 4)) << "draw " << i;
    }
    candyAt(4, 4)->changeCandySpecial(SpecialBomb, false);
    // With the last candidate turned special, the draw must end with nullptr rather than go on
    // searching.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CandyCell::getRandomNormalCandy(), nullptr);
}

TEST_F(CandyCellTest, ABoardWithoutPiecesHasNoRandomPiece) {
    startBoard(R"(
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
        - - - - - - - - -
    )");
    // Here the cells exist but hold no candy, so the draw has nothing to choose from.
    EXPECT_EQ(CandyCell::getRandomNormalCandy(), nullptr);
}

TEST_F(CandyCellTest, AProducedPieceStaysHiddenUntilItReachesItsRevealCell) {
    startBoard(kQuietBoard);
    clearCell(cIndex(6, 0));
    // Made one cell above the board, as a spawn cell does, and sent into the top cell.
    CandyCell* cell = CandyCell::create(cIndex(6, 0), ColorOrange, SpecialNone);
    cell->setPositionY(centre(6, 0).y + 76);
    // Names the cell at which the piece is to appear; until then it falls unseen.
    cell->setCandyProduceFlag(cIndex(6, 0));
    mgr().candyBaseLayer->addToCandyParent(cell);
    cell->runCandyDropAction(cIndex(6, 0), true);
    EXPECT_FALSE(cell->isVisible());
    int frames = 0;
    while (cell->getCandyStates(CellStateDropping)) {
        EXPECT_FALSE(cell->isVisible()) << "frame " << frames;
        step();
        // The fall is one cell, 76 = 300 t + 575 t^2, so t is about 0.19 s or 12 frames, well
        // inside the limit of 60.
        ASSERT_LT(++frames, 60);
    }
    EXPECT_EQ(candyAt(6, 0), cell);
    // Landing and showing need not share a frame, so one more is run before the piece has to be
    // visible.
    step();
    EXPECT_TRUE(cell->isVisible());
    EXPECT_FALSE(cell->isProducedHidden());
}

TEST_F(CandyCellTest, ABusyPieceDropsItsPulseScale) {
    startBoard(kQuietBoard);
    CandyCell* cell = candyAt(2, 2);
    cell->setScale(1.2f);
    step();
    EXPECT_FLOAT_EQ(cell->getScale(), 1.2f);  // idle: a hint pulse may keep it
    cell->setCandyStates(CellStateMoving, true);
    step();
    EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
    // The bit was set by hand with no move action behind it to clear it on arrival, so the test
    // returns the piece to idle itself.
    cell->setCandyStates(CellStateMoving, false);
}
