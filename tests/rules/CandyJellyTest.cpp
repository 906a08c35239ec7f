// Jelly: the layers under the cells, worn away one per clear, their sprites and the totals the
// jelly goal and the HUD read.
#include "ObstacleBoardFixture.h"

#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "PlayGame/CandyShare.h"
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

// These masks are the jelly bits handed to startPlaying for a cell. The bits are independent, so
// the table further down can also pass both together or 0 for a cell without jelly.
constexpr uint32_t kOne = cellMask(MapCellJelly1);
constexpr uint32_t kTwo = cellMask(MapCellJelly2);

// Counts the jelly's notices while a board runs and shortens the questions the tests ask by column
// and row. gtest builds a new fixture for each test, so targetNotices starts at 0 every time.
class CandyJellyTest : public ObstacleBoardFixture {
protected:
    // The observer is registered before the test body starts a board, so a notice posted while the
    // board is being laid out would be counted as well.
    void SetUp() override {
        ObstacleBoardFixture::SetUp();
        loom::NotificationCenter::getInstance().addObserver(
            this, [this](loom::Ref*) { ++targetNotices; }, CandyJelly::kUpdateTarget);
    }
    // The notification center is a singleton that outlives the fixture, and the lambda holds this.
    // If the observer stayed registered, a later notice would write to a destroyed object.
    void TearDown() override {
        loom::NotificationCenter::getInstance().removeAllObservers(this);
        ObstacleBoardFixture::TearDown();
    }

    CandyJelly& jelly() const { return *mgr().candyJelly; }
    int layers(int x, int y) const { return jelly().getCandyJellyLayerNum(cIndex(x, y)); }
    loom::Sprite* sprite(int x, int y) const { return jelly().getJellySprite(cIndex(x, y)); }
    int score() const { return mgr().candyScore->getCurrentScore(); }

    int targetNotices = 0;
};

// --- one clear on one cell ---

struct WearCase {
    const char* name;
    uint32_t bits;          // the jelly bits of the cell
    bool removed;           // what removeCandyJellyOne answers
    int layersAfter;
    int remainChange;       // cells with jelly, after minus before
    int notices;            // "CandyUpdateTarget" posts
    const char* frameAfter; // the sprite left in the cell, or null for none
};

class JellyWearTest : public CandyJellyTest, public ::testing::WithParamInterface<WearCase> {};

// The one-layer jelly at (3, 1) is a control cell that must come through unchanged. It also keeps
// the remaining count above zero: wearing out a single layer at (1, 0) takes it from 2 to 1, while
// a two-layer cell leaves it at 2.
TEST_P(JellyWearTest, OneClearTakesOneLayer) {
    const WearCase& c = GetParam();
    startPlaying(smallBoard({"r g b r", "y o p y"}), {{1, 0, c.bits}, {3, 1, kOne}});
    // A fatal gtest assertion inside a helper leaves only that helper, so the test has to stop
    // here itself before it uses a board that failed to start.
    ASSERT_FALSE(HasFailure());
    const int remainBefore = jelly().getCandyJellyRemainNum();
    // Only the difference is compared later, so sounds requested while the board started do not
    // matter.
    const int soundsBefore = soundsRequested(SoundDestroyJelly);

    // With false as the second argument the layer earns nothing by itself, which is why the score
    // is still 0 at the end.
    EXPECT_EQ(jelly().removeCandyJellyOne(cIndex(1, 0), false), c.removed);

    EXPECT_EQ(layers(1, 0), c.layersAfter);
    EXPECT_EQ(jelly().getCandyJellyRemainNum() - remainBefore, c.remainChange);
    EXPECT_EQ(targetNotices, c.notices);
    EXPECT_EQ(soundsRequested(SoundDestroyJelly) - soundsBefore, c.removed ? 1 : 0);
    if (c.frameAfter) {
        // This must be fatal, because the next lines dereference the sprite.
        ASSERT_NE(sprite(1, 0), nullptr);
        EXPECT_TRUE(shows(sprite(1, 0), c.frameAfter));
        EXPECT_EQ(sprite(1, 0)->getParent(), mgr().candyBaseLayer->getCandyBarrierBottomParent());
    } else {
        EXPECT_EQ(sprite(1, 0), nullptr);
    }
    EXPECT_EQ(layers(3, 1), 1) << "another cell's jelly was touched";
    EXPECT_EQ(score(), 0) << "the match engine scores jelly, not the jelly itself";
}

// The lambda turns each name field into part of the test's name, so the names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Layers, JellyWearTest,
    ::testing::Values(WearCase{"OneLayerIsGone", kOne, true, 0, -1, 1, nullptr},
                      // The cell is still jelly: no flight to the goal and no notice.
                      WearCase{"TwoLayersLeaveOne", kTwo, true, 1, 0, 0, "jelly1.png"},
                      WearCase{"NoJellyChangesNothing", 0, false, 0, 0, 0, nullptr},
                      // A cell with both bits counts as one layer, and after that one it has none.
                      WearCase{"BothBitsAreOneLayer", kOne | kTwo, true, 0, -1, 1, nullptr}),
    [](const ::testing::TestParamInfo<WearCase>& p) { return std::string(p.param.name); });

// The notice belongs to the cell's last layer and not to each clear: the first call returns true
// without one, the second posts it, and the third finds no jelly, returns false and posts nothing.
TEST_F(CandyJellyTest, TwoLayersNeedTwoClears) {
    startPlaying(smallBoard({"r g b r", "y o p y"}), {{2, 1, kTwo}});
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(jelly().removeCandyJellyOne(cIndex(2, 1), false));
    EXPECT_EQ(jelly().getCandyJellyRemainNum(), 1);
    EXPECT_EQ(targetNotices, 0);
    EXPECT_TRUE(jelly().removeCandyJellyOne(cIndex(2, 1), false));
    EXPECT_EQ(jelly().getCandyJellyRemainNum(), 0);
    EXPECT_EQ(targetNotices, 1);
    EXPECT_FALSE(jelly().removeCandyJellyOne(cIndex(2, 1), false));
    EXPECT_EQ(targetNotices, 1);
}

// With true as the second argument the call adds the layer's points itself. The second call finds
// the cell empty, so it must neither succeed nor pay again.
TEST_F(CandyJellyTest, ALayerWithItsOwnAwardEarnsPoints) {
    startPlaying(smallBoard({"r g b r"}), {{0, 0, kOne}});
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(jelly().removeCandyJellyOne(cIndex(0, 0), true));
    EXPECT_EQ(score(), CandyJelly::kLayerPoints);
    EXPECT_FALSE(jelly().removeCandyJellyOne(cIndex(0, 0), true));
    EXPECT_EQ(score(), CandyJelly::kLayerPoints);
}

TEST_F(CandyJellyTest, OffTheBoardIsNoJelly) {
    startPlaying(smallBoard({"r g b r"}), {{0, 0, kOne}});
    ASSERT_FALSE(HasFailure());
    // One index past each side of the board: left, right, bottom and top.
    for (CandyIndex at : {cIndex(-1, 0), cIndex(9, 0), cIndex(0, 9), cIndex(0, -1)}) {
        EXPECT_EQ(jelly().getCandyJellyLayerNum(at), 0);
        EXPECT_FALSE(jelly().removeCandyJellyOne(at, false));
        jelly().addCandyJelly(at, 1);  // ignored, must not write outside the slots
        EXPECT_EQ(jelly().getJellySprite(at), nullptr);
    }
    // The one real jelly cell is still counted, and none of the four ignored additions is.
    EXPECT_EQ(jelly().getCandyJellyRemainNum(), 1);
}

// --- the sprites at board start ---

TEST_F(CandyJellyTest, EachJellyCellGetsTheSpriteOfItsLayersAtItsCentre) {
    startPlaying(smallBoard({"r g b r", "y o p y", "o b r g"}), {{0, 0, kOne}, {3, 1, kTwo}, {0, 2, kTwo}});
    ASSERT_FALSE(HasFailure());
    loom::Node* bottom = mgr().candyBaseLayer->getCandyBarrierBottomParent();
    int sprites = 0;
    // The whole board is walked, so a sprite in a cell without jelly is caught as well as a
    // missing one.
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            loom::Sprite* s = sprite(x, y);
            if (layers(x, y) == 0) {
                EXPECT_EQ(s, nullptr) << x << ", " << y;
                continue;
            }
            ++sprites;
            ASSERT_NE(s, nullptr) << x << ", " << y;
            EXPECT_TRUE(shows(s, layers(x, y) == 1 ? "jelly1.png" : "jelly2.png")) << x << ", " << y;
            EXPECT_EQ(s->getParent(), bottom);
            const loom::Vec2 centre = mgr().candyShare->getPosByIndex(cIndex(x, y));
            EXPECT_FLOAT_EQ(s->getPosition().x, centre.x);
            EXPECT_FLOAT_EQ(s->getPosition().y, centre.y);
        }
    }
    EXPECT_EQ(sprites, 3);
    // Counting the parent's children finds extra sprites that no cell's getJellySprite would
    // return, such as a second one stacked on the same cell.
    EXPECT_EQ(bottom->getChildren().size(), 3u);
}

// --- through the match engine ---

TEST_F(CandyJellyTest, AMatchWearsTheJellyUnderEachClearedCandyAndScoresIt) {
    // Swapping the blue with the red on its right makes r r r on the top row; the blue lands on
    // the jelly at (3, 0) and is not cleared.
    startPlaying(smallBoard({"r r b r", "y o p y"}), {{0, 0, kTwo}, {1, 0, kOne}, {3, 0, kOne}, {1, 1, kOne}});
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(jelly().getCandyJellyRemainNum(), 4);
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(2, 0), cIndex(3, 0), ChangeSwap));
    stepUntilStable();

    // The run covers (0, 0) to (2, 0). The first cell goes from two layers to one, the second
    // loses its only layer, and the third had none, so two layers are scored.
    EXPECT_EQ(layers(0, 0), 1);
    EXPECT_EQ(layers(1, 0), 0);
    EXPECT_EQ(layers(2, 0), 0);
    EXPECT_EQ(layers(3, 0), 1) << "the candy that stayed wore the jelly";
    EXPECT_EQ(layers(1, 1), 1) << "jelly next to the match is not touched";
    // Four cells had jelly and only (1, 0) ran out, which also accounts for the single notice.
    EXPECT_EQ(jelly().getCandyJellyRemainNum(), 3);
    EXPECT_EQ(targetNotices, 1);
    // Three candies at combo 0 are 60 points, each jelly layer 1000.
    EXPECT_EQ(score(), 60 + 2 * 1000);
}

// With no candy in the cell, the 1000 returned is the jelly's share alone. The layer, sprite and
// notice are checked without stepping the board, so all three must change within the call.
TEST_F(CandyJellyTest, ABlastOnAnEmptyCellStillWearsItsJelly) {
    startPlaying(smallBoard({"r g b r", "y - p y"}), {{1, 1, kOne}});
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(mgr().candyDispel->specialDispelSingleCandy(cIndex(1, 1), true), 1000);
    EXPECT_EQ(layers(1, 1), 0);
    EXPECT_EQ(sprite(1, 1), nullptr);
    EXPECT_EQ(targetNotices, 1);
}

// --- the totals of a shipped level ---

TEST_F(CandyJellyTest, LevelSixHasTwelveJellyCellsAndIsWonWithTheLastLayer) {
    // A CandyJelly made on its own, before any board has started, must already answer from the
    // level's layout.
    EXPECT_EQ(CandyJelly().getCandyJellyTotalNum(6), 12);
    startShippedLevel(6);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(CandyManager::gameMode, ModeJelly);
    EXPECT_EQ(jelly().getCandyJellyTotalNum(CandyManager::currentLevel), 12);
    EXPECT_EQ(jelly().getCandyJellyRemainNum(), 12);
    EXPECT_EQ(mgr().candyBaseLayer->getCandyBarrierBottomParent()->getChildren().size(), 12u);

    // The cells are collected first, because wearing the jelly changes the very counts that this
    // search reads.
    std::vector<CandyIndex> jellyCells;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (layers(x, y) > 0) jellyCells.push_back(cIndex(x, y));
        }
    }
    ASSERT_EQ(jellyCells.size(), 12u);
    CandyTarget& target = *mgr().candyStatesMgr->getTarget();
    for (size_t i = 0; i < jellyCells.size(); ++i) {
        // Checked before each cell is cleared, so the last check, at i = 11, still has one jelly
        // cell left and must not report a win.
        EXPECT_NE(target.getCandyTarget(), CandyTarget::TargetReached) << "won with " << 12 - i << " cells left";
        // Repeats until the call returns false, so the loop empties a cell whatever its number of
        // layers. The 12 notices are therefore one per cell, not one per layer.
        while (jelly().removeCandyJellyOne(jellyCells[i], false)) {
        }
    }
    EXPECT_EQ(jelly().getCandyJellyRemainNum(), 0);
    EXPECT_EQ(target.getCandyTarget(), CandyTarget::TargetReached);
    EXPECT_EQ(targetNotices, 12);
    // The total is the layout's, not the board's: it does not fall as the jelly goes.
    EXPECT_EQ(jelly().getCandyJellyTotalNum(CandyManager::currentLevel), 12);
}

// Level 0, a number past the table's slots and a negative one must all give 0 instead of reading
// outside the table.
TEST_F(CandyJellyTest, ALevelWithoutARecordHasNoJelly) {
    EXPECT_EQ(CandyJelly().getCandyJellyTotalNum(0), 0);
    EXPECT_EQ(CandyJelly().getCandyJellyTotalNum(LevelTable::kSlots + 3), 0);
    EXPECT_EQ(CandyJelly().getCandyJellyTotalNum(-1), 0);
}

}  // namespace
