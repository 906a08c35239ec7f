// Locks and cream: a lock gives way to the first clear that reaches its candy; cream loses a
// layer to each clear next to it and to each blast on it, and its cell opens 0.2 s after the
// last layer.
#include "ObstacleBoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyCream.h"
#include "PlayGame/CandyElement/CandyCreamCell.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyElement/CandyLock.h"
#include "PlayGame/CandyElement/CandyLockCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyShare.h"

#include <gtest/gtest.h>

namespace {

// Drives locks and cream on small boards built from rows of text, where cream comes in as extra
// cell bits on top of the text. Each test starts its board first, then either swaps candies or
// calls the lock, cream or dispel object directly, and steps frames when the result needs time.
// The outcome is read back in three places that have to agree: the bits of the cell, the sprite
// kept for it, and the score. Expected totals are exact, so an extra clear or a layer counted
// twice fails the test.
class LockCreamTest : public ObstacleBoardFixture {
protected:
    CandyLock& locks() const { return *mgr().candyLock; }
    CandyCream& cream() const { return *mgr().candyCream; }
    int score() const { return mgr().candyScore->getCurrentScore(); }
    int creamLayers(int x, int y) const { return cream().getCreamLayerNum(cIndex(x, y)); }
    bool swap(CandyIndex from, CandyIndex to) { return mgr().candyMove->moveCandy(from, to, ChangeSwap); }
};

// --- locks ---

TEST_F(LockCreamTest, EveryLockedCellGetsACageOverItsCandy) {
    // A # after a letter locks that candy. Indices are column first with row 0 at the top, so the
    // locks here are at (1, 0) and (3, 1).
    startPlaying(smallBoard({"r g# b r", "y o p y#"}));
    ASSERT_FALSE(HasFailure());
    loom::Node* top = mgr().candyBaseLayer->getCandyBarrierTopParent();
    // The exact count also proves that none of the six unlocked cells got a cage.
    EXPECT_EQ(top->getChildren().size(), 2u);
    for (CandyIndex at : {cIndex(1, 0), cIndex(3, 1)}) {
        CandyLockCell* cage = locks().getLockCell(at);
        ASSERT_NE(cage, nullptr);
        EXPECT_TRUE(cIndexEqual(cage->getIndex(), at));
        EXPECT_EQ(cage->getParent(), top);
        EXPECT_TRUE(shows(cage, "lock.png"));
        EXPECT_FLOAT_EQ(cage->getPosition().x, mgr().candyShare->getPosByIndex(at).x);
        EXPECT_FLOAT_EQ(cage->getPosition().y, mgr().candyShare->getPosByIndex(at).y);
    }
    EXPECT_EQ(locks().getLockCell(cIndex(0, 0)), nullptr);
}

TEST_F(LockCreamTest, TheFirstClearOnlyBreaksTheLockAndALaterOneTakesTheCandy) {
    // Two matches are prepared: a red row that includes the lock, and column 1, where (1, 1) is
    // already red and the red at (0, 2) waits beside (1, 2).
    startPlaying(smallBoard({"r r# b r", "y r  o y", "r b  p o"}));
    ASSERT_FALSE(HasFailure());
    CandyCell* locked = candyAt(1, 0);
    ASSERT_NE(locked, nullptr);

    // r r# r b: the two free reds go, the locked one loses its lock and stays.
    ASSERT_TRUE(swap(cIndex(2, 0), cIndex(3, 0)));
    stepUntilStable();
    EXPECT_EQ(candyAt(0, 0), nullptr);
    EXPECT_EQ(candyAt(2, 0), nullptr);
    // Comparing pointers proves that the same candy survived, not that another red took its place.
    EXPECT_EQ(candyAt(1, 0), locked) << boardText();
    EXPECT_FALSE(bit(1, 0, MapCellLock));
    EXPECT_EQ(locks().getLockCell(cIndex(1, 0)), nullptr);
    EXPECT_TRUE(mgr().candyBaseLayer->getCandyBarrierTopParent()->getChildren().empty());
    // The match is 60, the lock 60.
    EXPECT_EQ(score(), 60 + CandyLock::kBreakPoints);

    // The column r r r of the freed candy now clears it.
    ASSERT_TRUE(swap(cIndex(0, 2), cIndex(1, 2)));
    stepUntilStable();
    EXPECT_EQ(candyAt(1, 0), nullptr) << boardText();
}

TEST_F(LockCreamTest, BreakingAnUnlockedCellDoesNothing) {
    startPlaying(smallBoard({"r g# b r"}));
    ASSERT_FALSE(HasFailure());
    // An unlocked cell, a column left of the board and a row below it: each call must return
    // without scoring or touching the cage at (1, 0).
    locks().removeCandyLockCell(cIndex(0, 0));
    locks().removeCandyLockCell(cIndex(-1, 0));
    locks().removeCandyLockCell(cIndex(0, 9));
    EXPECT_EQ(score(), 0);
    EXPECT_NE(locks().getLockCell(cIndex(1, 0)), nullptr);

    locks().removeCandyLockCell(cIndex(1, 0));
    EXPECT_EQ(score(), CandyLock::kBreakPoints);
    locks().removeCandyLockCell(cIndex(1, 0));
    EXPECT_EQ(score(), CandyLock::kBreakPoints) << "a lock breaks once";
}

TEST_F(LockCreamTest, ALockedCandyHangsOverAHoleUntilItsLockBreaks) {
    // One column with a locked candy above two empty cells, so only the lock can keep it from
    // falling.
    startPlaying(smallBoard({"r#", "-", "-"}));
    ASSERT_FALSE(HasFailure());
    CandyCell* locked = candyAt(0, 0);
    stepUntilStable();
    EXPECT_EQ(candyAt(0, 0), locked);
    locks().removeCandyLockCell(cIndex(0, 0));
    stepUntilStable();
    EXPECT_EQ(candyAt(0, 0), nullptr);
    // Once free, the same candy drops two rows, from row 0 to row 2.
    EXPECT_EQ(candyAt(0, 2), locked) << boardText();
}

// --- cream ---

TEST_F(LockCreamTest, CreamOfTheLevelShowsItsLayersAndTheOneLayerMarkerBecomesALayer) {
    // The marker carries no layer bits of its own. Loading must turn it into one layer and clear
    // the init bit, while the blocked bit stays.
    const uint32_t marker = cellMask(MapCellCreamInit) | cellMask(MapCellBlocked);
    startPlaying(smallBoard({"- - - - -", "r g b r y"}),
                 {{0, 0, creamBits(1)}, {1, 0, creamBits(2)}, {2, 0, creamBits(3)}, {3, 0, creamBits(4)}, {4, 0, marker}});
    ASSERT_FALSE(HasFailure());
    // The first four cells keep the layers they were given; the last 1 is the converted marker.
    const int expected[] = {1, 2, 3, 4, 1};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(creamLayers(x, 0), expected[x]) << x;
        CandyCreamCell* sprite = cream().getCreamCell(cIndex(x, 0));
        ASSERT_NE(sprite, nullptr) << x;
        EXPECT_EQ(sprite->getLayers(), expected[x]);
        EXPECT_TRUE(shows(sprite, "cream" + std::to_string(expected[x]) + ".png")) << x;
        // Cream sprites hang under the bottom barrier parent, while the lock cages use the top
        // one.
        EXPECT_EQ(sprite->getParent(), mgr().candyBaseLayer->getCandyBarrierBottomParent());
    }
    EXPECT_FALSE(bit(4, 0, MapCellCreamInit));
    EXPECT_TRUE(bit(4, 0, MapCellBlocked));
    // Nothing fell into the cream.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(candyAt(x, 0), nullptr);
}

TEST_F(LockCreamTest, AnUnusualLayerCountShowsTheSpareFrame) {
    startPlaying(smallBoard({"r g b r"}));
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(CandyCreamCell::frameNameFor(0), "cream5.png");
    EXPECT_EQ(CandyCreamCell::frameNameFor(7), "cream5.png");
    EXPECT_EQ(CandyCreamCell::frameNameFor(4), "cream4.png");
    // Six layers have no frame of their own. Counts 1 to 4 use the frame with their number, and
    // the counts tried outside that range, 0, 6 and 7, fall back to cream5.png.
    cream().addCandyCreamCell(cIndex(0, 0), 6);
    EXPECT_TRUE(shows(cream().getCreamCell(cIndex(0, 0)), "cream5.png"));
}

// One L clear on cream of a given depth. Two neighbours clear, so layersAfter is layers minus 2
// but not below 0, and creamPoints counts only layers that were really there: one layer gives 20,
// not 40.
struct LShapeCase {
    const char* name;
    int layers;
    int layersAfter;
    int creamPoints;  // 20 for every layer whose sprite went
};

class CreamNextToAnLTest : public LockCreamTest, public ::testing::WithParamInterface<LShapeCase> {};

// The red L (row 2 and column 2, corner (2, 2)) has two pieces on the edges of the cream at
// (1, 1): each of them takes a layer.
TEST_P(CreamNextToAnLTest, EachClearedNeighbourTakesALayer) {
    const LShapeCase& c = GetParam();
    // The swap brings the red from (3, 2) to (2, 2), which completes (0..2, 2) and (2, 0..2). Of
    // these five, (1, 2) lies below the cream and (2, 1) to its right.
    startPlaying(smallBoard({"y g r y", "p - r g", "r r b r", "g y p b"}), {{1, 1, creamBits(c.layers)}});
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(swap(cIndex(2, 2), cIndex(3, 2)));
    stepUntilStable();
    EXPECT_EQ(creamLayers(1, 1), c.layersAfter);
    CandyCreamCell* sprite = cream().getCreamCell(cIndex(1, 1));
    if (c.layersAfter == 0) {
        EXPECT_EQ(sprite, nullptr);
        // The blocked bit goes with the last layer. Reading it right after the clear would be too
        // early, as the cell opens with a delay; stepping until stable covers that.
        EXPECT_FALSE(bit(1, 1, MapCellBlocked));
    } else {
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getLayers(), c.layersAfter);
        EXPECT_TRUE(bit(1, 1, MapCellBlocked));
    }
    // The L of five at combo 0 is 200 points.
    EXPECT_EQ(score(), 200 + c.creamPoints) << boardText();
}

INSTANTIATE_TEST_SUITE_P(Layers, CreamNextToAnLTest,
                         ::testing::Values(LShapeCase{"OneLayerGoes", 1, 0, 20}, LShapeCase{"TwoLayersGo", 2, 0, 40},
                                           LShapeCase{"ThreeLeaveOne", 3, 1, 40},
                                           LShapeCase{"FourLeaveTwo", 4, 2, 40}),
                         [](const ::testing::TestParamInfo<LShapeCase>& p) { return std::string(p.param.name); });

TEST_F(LockCreamTest, ABlastOnCreamTakesOneLayerAndNothingElseInTheCell) {
    // The middle cell holds both two layers of cream and one of jelly, so the blast has a second
    // thing it could wrongly hit.
    startPlaying(smallBoard({"r g b", "y - o", "p b g"}), {{1, 1, creamBits(2) | cellMask(MapCellJelly1)}});
    ASSERT_FALSE(HasFailure());
    // The result is 0 although the score rises by kLayerPoints: the cream's points are not part of
    // the returned value.
    EXPECT_EQ(mgr().candyDispel->specialDispelSingleCandy(cIndex(1, 1), true), 0);
    EXPECT_EQ(creamLayers(1, 1), 1);
    EXPECT_EQ(mgr().candyJelly->getCandyJellyLayerNum(cIndex(1, 1)), 1) << "the jelly under the cream was hit";
    EXPECT_EQ(score(), CandyCream::kLayerPoints);
    // The four side neighbours must not start to clear, since hitting cream does not count as a
    // clear beside them.
    for (CandyIndex at : {cIndex(1, 0), cIndex(0, 1), cIndex(2, 1), cIndex(1, 2)}) {
        ASSERT_NE(candyAt(at.x, at.y), nullptr);
        EXPECT_FALSE(candyAt(at.x, at.y)->getCandyStates(CellStateDeleting));
    }
}

TEST_F(LockCreamTest, TheLastLayerLeavesTheCellBlockedForAFifthOfASecond) {
    // The cream in row 1 separates the candy in row 0 from the empty cell in row 2, so a fall
    // shows exactly when the cell opens.
    startPlaying(smallBoard({"r", "-", "-"}), {{0, 1, creamBits(1)}});
    ASSERT_FALSE(HasFailure());
    CandyCell* above = candyAt(0, 0);
    // True means a layer was taken. The sprite goes at once, but the cell's bits stay until the
    // delay has run out.
    EXPECT_TRUE(cream().removeCandyCreamCell(cIndex(0, 1)));
    EXPECT_EQ(cream().getCreamCell(cIndex(0, 1)), nullptr);
    EXPECT_TRUE(bit(0, 1, MapCellBlocked));
    // During the delay the cream bit is still set, yet a second hit must find nothing to take and
    // add no points.
    EXPECT_FALSE(cream().removeCandyCreamCell(cIndex(0, 1))) << "the gone layer was taken twice";
    EXPECT_EQ(score(), CandyCream::kLayerPoints);

    step(10);  // 1/6 s
    EXPECT_TRUE(bit(0, 1, MapCellBlocked));
    EXPECT_TRUE(bit(0, 1, MapCellCream1));
    EXPECT_EQ(candyAt(0, 0), above) << "the candy fell into the cream before it had gone";
    // 14 frames in all, about 0.233 s at 60 frames a second.
    step(4);   // past 0.2 s
    EXPECT_FALSE(bit(0, 1, MapCellBlocked));
    EXPECT_FALSE(bit(0, 1, MapCellCream1));
    stepUntilStable();
    EXPECT_EQ(candyAt(0, 2), above) << boardText();
}

TEST_F(LockCreamTest, ClearsBesideTheBoardEdgeAndCellsWithoutCreamAnswerFalse) {
    startPlaying(smallBoard({"- r g"}), {{0, 0, creamBits(2)}});
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(cream().removeCandyCreamCell(cIndex(1, 0)));
    EXPECT_FALSE(cream().removeCandyCreamCell(cIndex(-1, 0)));
    EXPECT_FALSE(cream().removeCandyCreamCell(cIndex(0, 9)));
    // The call hits the neighbours of the given cell and not the cell itself, so this cream keeps
    // both layers.
    cream().dispelCandyEffectCream(cIndex(0, 0));  // all of its neighbours are off the board or candies
    cream().dispelCandyEffectCream(cIndex(8, 8));
    EXPECT_EQ(creamLayers(0, 0), 2);
    // Seen from (1, 0) the cream is the left neighbour, so it loses exactly one layer.
    cream().dispelCandyEffectCream(cIndex(1, 0));
    EXPECT_EQ(creamLayers(0, 0), 1);
    EXPECT_EQ(score(), CandyCream::kLayerPoints);
}

}  // namespace
