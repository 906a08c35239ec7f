// The board played from the keyboard on a real play scene: keys through the keyboard
// dispatcher, as the window host and input scripts send them, into the play layer's key layer
// and on to the board layer's cursor.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "render/DrawNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using loom::KeyCode;

// A full board without a match, with one locked candy at (4, 2) and holes at (3, 4) and
// (7, 2); its one move is in the bottom row (swapping (6, 8) and (7, 8) lines up three reds).
// Nothing can fall into the holes, and there are no spawn cells.
constexpr const char* kBoard = R"(
    r  g  b  y  o  p  r  g  b
    g  b  y  o  p  r  g  b  y
    b  y  o  p  r# g  b  .  o
    y  o  p  r  g  b  y  o  p
    o  p  r  .  b  y  o  p  r
    p  r  g  b  y  o  p  r  g
    r  g  b  y  o  p  r  g  b
    g  b  y  o  p  r  g  b  y
    b  y  o  p  r  r  b  r  o
)";

std::string str(CandyIndex c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

class KeyboardBoard : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        registerFrames({"ExplosionAnimation9.png"});
    }

    void startResting() {
        startBoard(kBoard);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GT(stepUntilStable(), 0);
        ASSERT_EQ(mgr().candyStatesMgr->getCurrentState(), StatePlaying);
    }

    static void press(KeyCode key) { loom::KeyboardDispatcher::getInstance().handleKeyReleased(key); }
    static void press(const std::vector<KeyCode>& keys) {
        for (KeyCode k : keys) press(k);
    }

    CandyBaseLayer& layer() const { return *mgr().candyBaseLayer; }
    CandyIndex cursor() const { return layer().getKeyCursor().getCell(); }

    // Walks the cursor from its start (4, 4) to a cell with the arrows, one cell a press (the
    // row walked must have no hole between).
    void walkTo(CandyIndex to) {
        // The first arrow shows the cursor in the middle and moves it on.
        press({KeyCode::Right, KeyCode::Left});
        ASSERT_TRUE(cIndexEqual(cursor(), cIndex(4, 4))) << str(cursor());
        // Column 4 first (no hole in it), then along the row.
        for (int y = 4; y < to.y; ++y) press(KeyCode::Down);
        for (int y = 4; y > to.y; --y) press(KeyCode::Up);
        for (int x = 4; x < to.x; ++x) press(KeyCode::Right);
        for (int x = 4; x > to.x; --x) press(KeyCode::Left);
        ASSERT_TRUE(cIndexEqual(cursor(), to)) << str(cursor());
    }

    // What a finished move leaves: the pieces, the score and the moves taken.
    std::string outcome() const {
        return boardText() + "score " + std::to_string(mgr().candyScore->getCurrentScore()) + " step " +
               std::to_string(mgr().candyMove->getCurrentStep());
    }
};

struct WalkCase {
    const char* name;
    std::vector<KeyCode> keys;
    CandyIndex end;
};

class CursorWalks : public KeyboardBoard, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(CursorWalks, TheCursorStepsOverHolesAndStopsAtTheEdge) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    // The first arrow shows the cursor in the middle and moves it.
    press(GetParam().keys);
    EXPECT_TRUE(cIndexEqual(cursor(), GetParam().end)) << str(cursor());
    const loom::DrawNode* drawn = layer().getKeyCursorNode();
    EXPECT_TRUE(drawn->isVisible());
    EXPECT_EQ(drawn->getPosition(), mgr().candyShare->getPosByIndex(GetParam().end));
    EXPECT_FALSE(mgr().candyMove->isPending()) << "moving the cursor moves no candy";
}

INSTANTIATE_TEST_SUITE_P(
    Board, CursorWalks,
    ::testing::Values(WalkCase{"FirstArrowStartsInTheMiddle", {KeyCode::Right}, {5, 4}},
                      WalkCase{"StopsAtTheRightEdge", std::vector<KeyCode>(7, KeyCode::Right), {8, 4}},
                      WalkCase{"StopsAtTheTop", std::vector<KeyCode>(6, KeyCode::Up), {4, 0}},
                      WalkCase{"StepsOverTheHoleToTheLeft", {KeyCode::Right, KeyCode::Left, KeyCode::Left}, {2, 4}},
                      // From (7, 3) up: (7, 2) is a hole, (7, 1) the next cell.
                      WalkCase{"StepsOverTheHoleUpwards",
                               {KeyCode::Right, KeyCode::Right, KeyCode::Right, KeyCode::Up, KeyCode::Up},
                               {7, 1}},
                      WalkCase{"StopsAtTheBottomLeftCorner",
                               {KeyCode::Down, KeyCode::Down, KeyCode::Down, KeyCode::Down, KeyCode::Down,
                                KeyCode::Left, KeyCode::Left, KeyCode::Left, KeyCode::Left, KeyCode::Left},
                               {0, 8}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(KeyboardBoard, PickUpAndAnArrowMakeTheSameMoveAsADrag) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = outcome();
    auto& touches = loom::TouchDispatcher::getInstance();
    const loom::Vec2 start = mgr().candyShare->getPosByIndex(cIndex(6, 8));
    touches.handleTouchBegan(start);
    for (int i = 1; i <= 10; ++i) touches.handleTouchMoved(start + loom::Vec2(4.0f * static_cast<float>(i), 0));
    touches.handleTouchEnded(start + loom::Vec2(40, 0));
    ASSERT_TRUE(mgr().candyMove->isPending());
    ASSERT_GT(stepUntilStable(), 0);
    const std::string dragged = outcome();
    ASSERT_NE(dragged, before) << "the drag made its match";
    stopLevel();

    startResting();
    ASSERT_FALSE(HasFatalFailure());
    walkTo(cIndex(6, 8));
    ASSERT_FALSE(HasFatalFailure());
    press(KeyCode::Space);
    EXPECT_TRUE(layer().isCandySelected());
    EXPECT_TRUE(layer().getSelectionMarker()->isVisible());
    press(KeyCode::Right);
    const CandyMove& move = *mgr().candyMove;
    ASSERT_TRUE(move.isPending());
    EXPECT_TRUE(cIndexEqual(move.getFrom(), cIndex(6, 8)));
    EXPECT_TRUE(cIndexEqual(move.getTo(), cIndex(7, 8)));
    EXPECT_TRUE(cIndexEqual(cursor(), cIndex(7, 8))) << "the cursor follows the candy";
    EXPECT_FALSE(layer().isCandySelected());
    ASSERT_GT(stepUntilStable(), 0);
    EXPECT_EQ(outcome(), dragged);
    EXPECT_EQ(mgr().candyMove->getCurrentStep(), setup.moveLimit - 1) << "one move booked";
}

TEST_F(KeyboardBoard, ASwapThatMatchesNothingIsSwappedBackAtNoCost) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = outcome();
    walkTo(cIndex(1, 6));
    ASSERT_FALSE(HasFatalFailure());
    press({KeyCode::Enter, KeyCode::Down});
    ASSERT_TRUE(mgr().candyMove->isPending());
    ASSERT_GT(stepUntilStable(), 0);
    EXPECT_EQ(outcome(), before);
}

TEST_F(KeyboardBoard, EscapePutsThePickedCandyDownAndTheArrowsMoveTheCursorAgain) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    press({KeyCode::Right, KeyCode::Space});
    ASSERT_TRUE(layer().isCandySelected());
    press(KeyCode::Back);
    EXPECT_FALSE(layer().isCandySelected());
    EXPECT_FALSE(layer().getSelectionMarker()->isVisible());
    press(KeyCode::Right);
    EXPECT_FALSE(mgr().candyMove->isPending());
    EXPECT_TRUE(cIndexEqual(cursor(), cIndex(6, 4)));
    // Space twice picks up and puts down as well.
    press({KeyCode::Space, KeyCode::Space});
    EXPECT_FALSE(layer().isCandySelected());
}

TEST_F(KeyboardBoard, NoPickUpOfALockedCandyNorASwapIntoAHoleOrOffTheBoard) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = outcome();
    walkTo(cIndex(4, 2));
    ASSERT_FALSE(HasFatalFailure());
    press(KeyCode::Space);
    EXPECT_FALSE(layer().isCandySelected()) << "the locked candy stays";
    // The hole (3, 4) is beside (2, 4): picked up there, the arrow right is refused and the
    // pick-up kept.
    press({KeyCode::Down, KeyCode::Down, KeyCode::Left, KeyCode::Space});
    ASSERT_TRUE(cIndexEqual(cursor(), cIndex(2, 4))) << str(cursor());
    ASSERT_TRUE(layer().isCandySelected());
    press(KeyCode::Right);
    EXPECT_FALSE(mgr().candyMove->isPending());
    EXPECT_TRUE(layer().isCandySelected());
    // At the left edge nothing lies beyond.
    press({KeyCode::Back, KeyCode::Left, KeyCode::Left, KeyCode::Space, KeyCode::Left});
    ASSERT_TRUE(cIndexEqual(cursor(), cIndex(0, 4))) << str(cursor());
    EXPECT_FALSE(mgr().candyMove->isPending());
    step(5);
    EXPECT_EQ(outcome(), before);
}

TEST_F(KeyboardBoard, NoPickUpWhileTheBoardMoves) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    walkTo(cIndex(6, 8));
    ASSERT_FALSE(HasFatalFailure());
    press({KeyCode::Space, KeyCode::Right});
    ASSERT_TRUE(mgr().candyMove->isPending());
    press({KeyCode::Left, KeyCode::Space});
    EXPECT_FALSE(layer().isCandySelected()) << "the board is not idle";
}

} // namespace
