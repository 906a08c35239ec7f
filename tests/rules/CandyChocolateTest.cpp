// Chocolate: it grows into one neighbouring candy after each move that destroyed none, the
// factories take over after two attempts in which no chocolate could grow, and a clear next to
// chocolate or a blast on it destroys it.
#include "ObstacleBoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyChocolate.h"
#include "PlayGame/CandyElement/CandyChocolateCell.h"
#include "PlayGame/CandyElement/CandyChocolateFactory.h"
#include "PlayGame/CandyElement/CandyCream.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyShare.h"

#include <gtest/gtest.h>

namespace {

class ChocolateTest : public ObstacleBoardFixture {
protected:
    CandyChocolate& chocolate() const { return *mgr().candyChocolate; }
    int score() const { return mgr().candyScore->getCurrentScore(); }
    // Reads the cell's bits and not its sprite. The two differ for a while during destruction,
    // when the sprite goes first, so the tests look at both.
    bool isChocolate(int x, int y) const { return bit(x, y, MapCellChocolate); }

    // Factories are not counted, and a destroyed cell still counts until its bits are cleared.
    int chocolateCells() const {
        int n = 0;
        for (int y = 0; y < kBoardSize; ++y) {
            for (int x = 0; x < kBoardSize; ++x) n += isChocolate(x, y) ? 1 : 0;
        }
        return n;
    }

    // What the board does after a completed move that cleared nothing: the move books itself
    // (which lets chocolate grow again), and the board rests.
    void quietMove() {
        // While this flag is true a resting board grows nothing, as at the start of a level or
        // after a move that destroyed chocolate. It must be cleared before the stepping, since
        // growth happens while the board settles.
        chocolate().resetDispelChocolateFlag();
        stepUntilStable();
    }
};

TEST_F(ChocolateTest, TheLevelsChocolateIsGrownAndTheFactoryTurnsItsWheel) {
    startPlaying(smallBoard({"- r -", "g b o"}), {{0, 0, kChocolateBits}, {2, 0, kFactoryBits}});
    // A fatal failure inside a helper leaves just that helper, so the test has to stop itself if
    // the board did not come up.
    ASSERT_FALSE(HasFailure());
    loom::Node* top = mgr().candyBaseLayer->getCandyBarrierTopParent();
    CandyChocolateCell* grown = chocolate().getChocolateCell(cIndex(0, 0));
    ASSERT_NE(grown, nullptr);
    // Chocolate that belongs to the level starts on its last growth picture; newly grown chocolate
    // starts on chocolate1.png.
    EXPECT_TRUE(shows(grown, "chocolate7.png"));
    EXPECT_EQ(grown->getParent(), top);
    EXPECT_FLOAT_EQ(grown->getPosition().x, mgr().candyShare->getPosByIndex(cIndex(0, 0)).x);

    CandyChocolateFactory* factory = chocolate().getFactory(cIndex(2, 0));
    ASSERT_NE(factory, nullptr);
    // A factory has a lookup of its own and is not found as a chocolate cell.
    EXPECT_EQ(chocolate().getChocolateCell(cIndex(2, 0)), nullptr);
    EXPECT_TRUE(shows(factory, "ChocolateFactory.png"));
    EXPECT_EQ(factory->getParent(), top);
    ASSERT_NE(factory->getWheel(), nullptr);
    EXPECT_TRUE(shows(factory->getWheel(), "ChocolateFactoryRotate.png"));
    const float before = factory->getWheel()->getRotation();
    step(15);  // a quarter turn
    // At 1/60 s a step, 15 steps are 0.25 s, in which the wheel has to gain 180 degrees, give or
    // take one.
    EXPECT_NEAR(factory->getWheel()->getRotation() - before, 180.0f, 1.0f);
    EXPECT_EQ(chocolateCells(), 1);
    EXPECT_EQ(chocolate().getDispelChocolateFlag(), true) << "nothing grows before the first move";
}

// --- what chocolate takes ---

struct SwallowCase {
    // Becomes the suffix of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    const char* piece;  // the one candy beside the chocolate, in the board notation
    bool swallowed;
};

class ChocolateSwallowTest : public ChocolateTest, public ::testing::WithParamInterface<SwallowCase> {};

// The chocolate at (0, 0) has a single neighbour on the board, (1, 0).
TEST_P(ChocolateSwallowTest, GrowsIntoItsNeighbourUnlessChocolateMayNotTakeIt) {
    const SwallowCase& c = GetParam();
    startPlaying(smallBoard({std::string("- ") + c.piece}), {{0, 0, kChocolateBits}});
    ASSERT_FALSE(HasFailure());
    CandyCell* piece = candyAt(1, 0);
    ASSERT_NE(piece, nullptr);
    // Sounds are compared with the count before the move, so requests made while the board was set
    // up do not matter.
    const int sounds = soundsRequested(SoundCreateChocolate);

    quietMove();

    EXPECT_EQ(isChocolate(1, 0), c.swallowed);
    // A swallowed candy leaves the board entirely: its pointer and candy bit go, and the cell
    // becomes blocked chocolate with a sprite of its own. A refused one must remain the very same
    // object, and the failed attempt counts as one idle turn.
    if (c.swallowed) {
        EXPECT_EQ(candyAt(1, 0), nullptr);
        EXPECT_FALSE(bit(1, 0, MapCellCandy));
        EXPECT_TRUE(bit(1, 0, MapCellBlocked));
        EXPECT_NE(chocolate().getChocolateCell(cIndex(1, 0)), nullptr);
        EXPECT_EQ(chocolate().getIdleTurns(), 0);
        EXPECT_EQ(soundsRequested(SoundCreateChocolate) - sounds, 1);
    } else {
        EXPECT_EQ(candyAt(1, 0), piece);
        EXPECT_EQ(chocolate().getIdleTurns(), 1);
        EXPECT_EQ(soundsRequested(SoundCreateChocolate), sounds);
    }
    EXPECT_EQ(score(), 0) << "a swallowed piece earns nothing";
}

// The letter is the colour and the suffix the kind: h and v for stripes, w for wrapped, t for
// timed and # for locked. Special candies are swallowed like plain ones; ingredients, licorice and
// locked candies are not.
INSTANTIATE_TEST_SUITE_P(Pieces, ChocolateSwallowTest,
                         ::testing::Values(SwallowCase{"PlainCandy", "r", true},
                                           SwallowCase{"HorizontalStripes", "rh", true},
                                           SwallowCase{"VerticalStripes", "gv", true},
                                           SwallowCase{"WrappedBomb", "bw", true},
                                           SwallowCase{"ColourBomb", "*", true},
                                           SwallowCase{"TimedBomb", "yt", true},
                                           SwallowCase{"Ingredient", "i", false},
                                           SwallowCase{"Licorice", "l", false},
                                           SwallowCase{"LockedCandy", "r#", false}),
                         [](const ::testing::TestParamInfo<SwallowCase>& p) { return std::string(p.param.name); });

TEST_F(ChocolateTest, NewChocolateGrowsThroughItsFramesOnce) {
    startPlaying(smallBoard({"- r"}), {{0, 0, kChocolateBits}});
    ASSERT_FALSE(HasFailure());
    chocolate().resetDispelChocolateFlag();
    // Steps singly to stop at the moment of birth, as running until the board is stable could pass
    // the first picture. The limit of 60 ends the loop if nothing ever grows.
    for (int i = 0; i < 60 && !isChocolate(1, 0); ++i) step();
    CandyChocolateCell* born = chocolate().getChocolateCell(cIndex(1, 0));
    ASSERT_NE(born, nullptr);
    EXPECT_TRUE(shows(born, "chocolate1.png"));
    step(20);  // 1/3 s: partway through 7 x 0.08 s
    EXPECT_FALSE(shows(born, "chocolate1.png"));
    EXPECT_FALSE(shows(born, "chocolate7.png"));
    // Now 40 steps, about 0.67 s, have gone by, more than the 7 * 0.08 = 0.56 s of the whole
    // growth.
    step(20);
    EXPECT_TRUE(shows(born, "chocolate7.png"));
    EXPECT_EQ(born->getActionByTag(CandyChocolateCell::kGrowActionTag), nullptr) << "the growth repeats";
}

TEST_F(ChocolateTest, GrowsOncePerMoveAndOnlyAfterAMove) {
    startPlaying(smallBoard({"- r g b"}), {{0, 0, kChocolateBits}});
    ASSERT_FALSE(HasFailure());
    // No move has cleared the flag yet, so coming to rest must not be enough to grow.
    stepUntilStable();
    step(30);
    EXPECT_EQ(chocolateCells(), 1) << "grew without a move";
    quietMove();
    // The extra half second would reveal a second growth from the same move.
    step(30);
    EXPECT_EQ(chocolateCells(), 2);
    quietMove();
    EXPECT_EQ(chocolateCells(), 3);
    EXPECT_NE(candyAt(3, 0), nullptr);
}

TEST_F(ChocolateTest, ChocolateWithNowhereToGrowCountsIdleTurnsAndNothingHappens) {
    // Its only neighbour is cream; the candy beyond the cream is out of its reach.
    startPlaying(smallBoard({"- - r"}), {{0, 0, kChocolateBits}, {1, 0, creamBits(2)}});
    ASSERT_FALSE(HasFailure());
    // Four turns go past the second idle one, at which a factory would step in. There is none
    // here, so the count simply keeps rising.
    for (int turn = 1; turn <= 4; ++turn) {
        quietMove();
        EXPECT_EQ(chocolate().getIdleTurns(), turn);
        EXPECT_EQ(chocolateCells(), 1);
    }
    EXPECT_NE(candyAt(2, 0), nullptr);
    EXPECT_EQ(mgr().candyCream->getCreamLayerNum(cIndex(1, 0)), 2);
    // Destroying it restarts the count.
    EXPECT_TRUE(chocolate().removeCandyChocolateCell(cIndex(0, 0)));
    EXPECT_EQ(chocolate().getIdleTurns(), 0);
}

// A board with a factory but no chocolate still counts idle turns. The first raises the count to
// 1; on the second the factory fills its neighbour and the count returns to 0, while the factory
// itself stays in place.
TEST_F(ChocolateTest, AFactoryGrowsChocolateOnTheSecondIdleMove) {
    startPlaying(smallBoard({"- r"}), {{0, 0, kFactoryBits}});
    ASSERT_FALSE(HasFailure());
    quietMove();
    EXPECT_EQ(chocolate().getIdleTurns(), 1);
    EXPECT_FALSE(isChocolate(1, 0));
    EXPECT_NE(candyAt(1, 0), nullptr);

    quietMove();
    EXPECT_TRUE(isChocolate(1, 0));
    EXPECT_EQ(candyAt(1, 0), nullptr);
    EXPECT_EQ(chocolate().getIdleTurns(), 0) << "a factory's growth restarts the count";
    EXPECT_TRUE(bit(0, 0, MapCellChocolateFactory));
    EXPECT_NE(chocolate().getFactory(cIndex(0, 0)), nullptr);
}

// --- destroying it ---

TEST_F(ChocolateTest, AMatchBesideChocolateDestroysItAndNothingGrowsAfterThatMove) {
    // r r b r on top: swapping the blue right clears the reds; the red at (0, 0) sits on the
    // chocolate at (0, 1). The chocolate at (3, 2) could grow into (2, 2) or (3, 1).
    startPlaying(smallBoard({"r r b r", "- y g p", "o p y -"}), {{0, 1, kChocolateBits}, {3, 2, kChocolateBits}});
    ASSERT_FALSE(HasFailure());
    const int breaks = soundsRequested(SoundDestroyChocolate);
    // The swap turns the top row into r r r b.
    ASSERT_TRUE(mgr().candyMove->moveCandy(cIndex(2, 0), cIndex(3, 0), ChangeSwap));
    // Stops as soon as the sprite is gone, to catch the interval in which the bits are still set.
    for (int i = 0; i < 60 && chocolate().getChocolateCell(cIndex(0, 1)); ++i) step();
    EXPECT_EQ(chocolate().getChocolateCell(cIndex(0, 1)), nullptr);
    EXPECT_TRUE(isChocolate(0, 1)) << "the bits go 0.2 s after the sprite";
    EXPECT_EQ(soundsRequested(SoundDestroyChocolate) - breaks, 1);
    stepUntilStable();
    // Half a second more, well beyond the 0.2 s after which the bits are cleared, also leaves time
    // for an unwanted growth to show.
    step(30);
    EXPECT_FALSE(isChocolate(0, 1));
    EXPECT_FALSE(bit(0, 1, MapCellBlocked));
    EXPECT_EQ(chocolateCells(), 1) << "chocolate grew after a move that destroyed some\n" << boardText();
    EXPECT_EQ(chocolate().getIdleTurns(), 0);

    // Clears the flag that the destruction had raised.
    quietMove();
    EXPECT_EQ(chocolateCells(), 2) << "the next move lets it grow again";
}

TEST_F(ChocolateTest, ABlastOnChocolateDestroysItAndNothingElseThere) {
    startPlaying(smallBoard({"r - g", "y b o"}), {{1, 0, kChocolateBits | cellMask(MapCellJelly1)}});
    ASSERT_FALSE(HasFailure());
    // The chocolate takes the whole blast: the call returns 0 and the single jelly layer beneath
    // is left as it was.
    EXPECT_EQ(mgr().candyDispel->specialDispelSingleCandy(cIndex(1, 0), true), 0);
    EXPECT_EQ(chocolate().getChocolateCell(cIndex(1, 0)), nullptr);
    EXPECT_EQ(mgr().candyJelly->getCandyJellyLayerNum(cIndex(1, 0)), 1) << "the blast went on to the jelly";
    EXPECT_TRUE(chocolate().getDispelChocolateFlag());
    // The sprite decides here: it is already gone, so a second removal is refused even though the
    // bits are cleared later.
    EXPECT_FALSE(chocolate().removeCandyChocolateCell(cIndex(1, 0))) << "destroyed twice";
    // About 0.23 s, just over the 0.2 s delay before the bits go.
    step(14);
    EXPECT_FALSE(isChocolate(1, 0));
    EXPECT_FALSE(bit(1, 0, MapCellBlocked));
}

TEST_F(ChocolateTest, FactoriesAreNeverDestroyed) {
    startPlaying(smallBoard({"r - g", "y b o"}), {{1, 0, kFactoryBits}});
    ASSERT_FALSE(HasFailure());
    // Tries three ways in turn: direct removal, a clear on the neighbouring cell and a blast on
    // the factory itself.
    EXPECT_FALSE(chocolate().removeCandyChocolateCell(cIndex(1, 0)));
    chocolate().dispelCandyEffectChocolate(cIndex(0, 0));
    mgr().candyDispel->specialDispelSingleCandy(cIndex(1, 0), true);
    // Waits past the delay after which destroyed chocolate loses its bits, so a late clearing
    // would be noticed too.
    step(20);
    EXPECT_TRUE(bit(1, 0, MapCellChocolateFactory));
    EXPECT_TRUE(bit(1, 0, MapCellBlocked));
    EXPECT_NE(chocolate().getFactory(cIndex(1, 0)), nullptr);
}

TEST_F(ChocolateTest, OffTheBoardThereIsNothingToGrowOrDestroy) {
    startPlaying(smallBoard({"- r"}), {{0, 0, kChocolateBits}});
    ASSERT_FALSE(HasFailure());
    // One index beyond each of the four edges, as valid ones run from 0 to 8.
    for (CandyIndex at : {cIndex(-1, 0), cIndex(0, -1), cIndex(9, 0), cIndex(0, 9)}) {
        EXPECT_FALSE(chocolate().checkSwallowByIndex(at));
        EXPECT_FALSE(chocolate().removeCandyChocolateCell(at));
        chocolate().addCandyChocolateCell(at, true);  // ignored
        EXPECT_EQ(chocolate().getChocolateCell(at), nullptr);
    }
    // This is the last valid cell, and two of its neighbours, (9, 8) and (8, 9), lie off the
    // board, so the search around it must cope with them.
    chocolate().dispelCandyEffectChocolate(cIndex(8, 8));
    EXPECT_EQ(chocolateCells(), 1);
}

}  // namespace
