// The board layer on a real play scene: touches through the dispatcher, the drawing
// hierarchy and its clipping, the board props and the reshuffle animation.
#include "board/support/BoardFixture.h"

#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyStatesLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/NotificationCenter.h"
#include "input/TouchDispatcher.h"
#include "input/TouchListener.h"
#include "render/DrawNode.h"
#include "render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A full board without a match, with one locked candy at (4, 2) and one hole at (3, 4); its
// one move is in the bottom row (swapping (6, 8) and (7, 8)), so it is not reshuffled. Nothing
// can fall, so the board rests as written.
constexpr const char* kBoard = R"(
    r  g  b  y  o  p  r  g  b
    g  b  y  o  p  r  g  b  y
    b  y  o  p  r# g  b  y  o
    y  o  p  r  g  b  y  o  p
    o  p  r  .  b  y  o  p  r
    p  r  g  b  y  o  p  r  g
    r  g  b  y  o  p  r  g  b
    g  b  y  o  p  r  g  b  y
    b  y  o  p  r  r  b  r  o
)";

std::string str(CandyIndex c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// GoogleTest makes this the last part of the test's name, so names must be unique within a table
// and consist of letters, digits or underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

// A failing row is reported by its name.
template <class Case>
    requires requires(const Case& c) { c.name; }
// GoogleTest finds this by argument-dependent lookup, because the case structs live in the same
// namespace. The constraint keeps the template away from types without a name member.
void PrintTo(const Case& row, std::ostream* os) {
    *os << row.name;
}

// Common ground of the board layer tests: startResting() brings a board to the point where touches
// count, tap() and drag() send them through the real dispatcher, and the expect helpers check the
// swap or selection that results. A cell is (column, row) with row 0 at the top, while screen y
// grows upwards, so a larger row means a smaller y.
class BoardLayer : public BoardFixture {
protected:
    // The frame is registered ahead of any board start, so the containers find it when they are
    // built. One test takes it out again before starting its board.
    void SetUp() override {
        BoardFixture::SetUp();
        // The candy containers are sprites of this frame of the sheet.
        registerFrames({"ExplosionAnimation9.png"});
    }


    // Starts the board and waits until touches are taken; a probe listener after the board
    // layer tells whether the layer kept a touch to itself.
    void startResting(const char* text = kBoard) {
        startBoard(text);
        // A fatal assertion leaves just the function it stands in. The early return here keeps the
        // rest from running on a board that failed to start, and callers repeat the check after
        // startResting() for the same reason.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GT(stepUntilStable(), 0);
        ASSERT_EQ(mgr().candyStatesMgr->getCurrentState(), StatePlaying);
        auto* probe = loom::TouchListener::create();
        // Returning false means the probe claims nothing; it just counts the touches that got as
        // far as it.
        probe->onTouchBegan = [this](const loom::Touch&) {
            ++probeHeard;
            return false;
        };
        loom::TouchDispatcher::getInstance().addListenerWithFixedPriority(probe, 1);
    }

    CandyBaseLayer& layer() const { return *mgr().candyBaseLayer; }
    loom::Vec2 centre(CandyIndex c) const { return mgr().candyShare->getPosByIndex(c); }

    // A touch down and up at a point; true when the board layer claimed it.
    bool tapAt(loom::Vec2 p) {
        // The count rises only when the touch down gets past every listener ahead of the probe. If
        // it was 3 and is still 3, the touch was claimed; if it is 4, it was let through. A claim
        // by another listener in front would look the same, which is why the state tests switch
        // the dialog layer's touches off. Without startResting() there is no probe and the result
        // means nothing.
        const int heard = probeHeard;
        auto& touches = loom::TouchDispatcher::getInstance();
        touches.handleTouchBegan(p);
        touches.handleTouchEnded(p);
        return probeHeard == heard;
    }
    bool tap(CandyIndex c) { return tapAt(centre(c)); }

    // A finger put down on one cell and moved by `offset` in small steps.
    bool drag(CandyIndex from, loom::Vec2 offset) {
        const int heard = probeHeard;
        auto& touches = loom::TouchDispatcher::getInstance();
        const loom::Vec2 start = centre(from);
        touches.handleTouchBegan(start);
        // Small steps let the layer see the finger cross a cell's edge instead of jumping over it.
        // A drag of 160 units moves 4 units a step, far less than the 76 units of a cell, and step
        // 40 lands exactly on the full offset.
        constexpr int kSteps = 40;
        for (int i = 1; i <= kSteps; ++i) touches.handleTouchMoved(start + offset * (static_cast<float>(i) / kSteps));
        touches.handleTouchEnded(start + offset);
        return probeHeard == heard;
    }

    // Order counts: `from` is the cell selected or dragged from, `to` the one the candy is sent
    // to. Call it while the swap still runs, since a finished one is no longer pending. A started
    // swap must also have used up the selection and hidden its marker.
    void expectSwapStarted(CandyIndex from, CandyIndex to) {
        const CandyMove& move = *mgr().candyMove;
        ASSERT_TRUE(move.isPending()) << "no swap started";
        EXPECT_TRUE(cIndexEqual(move.getFrom(), from)) << str(move.getFrom());
        EXPECT_TRUE(cIndexEqual(move.getTo(), to)) << str(move.getTo());
        // Each candy is on its way to the other's cell.
        ASSERT_NE(candyAt(from.x, from.y), nullptr);
        EXPECT_TRUE(candyAt(from.x, from.y)->getCandyStates(CellStateMoving));
        EXPECT_FALSE(layer().isCandySelected());
        EXPECT_FALSE(layer().getSelectionMarker()->isVisible());
    }

    // The flag, the stored cell and the visible marker are separate pieces of state, and all of
    // them have to agree. The index is read only after a selection is known to exist.
    void expectSelection(CandyIndex at) {
        ASSERT_TRUE(layer().isCandySelected());
        EXPECT_TRUE(cIndexEqual(layer().getSelectedIndex(), at)) << str(layer().getSelectedIndex());
        EXPECT_TRUE(layer().getSelectionMarker()->isVisible());
        EXPECT_EQ(layer().getSelectionMarker()->getPosition(), centre(at));
    }

    // Touches the layer let through. It is not reset between touches; tapAt() and drag() compare
    // it before and after.
    int probeHeard = 0;
};

// --- taps ---

struct TapCase {
    const char* name;
    std::vector<CandyIndex> taps;
    // Runs parallel to `taps`, one entry for each, and is read by the same index, so both lists
    // need the same length.
    std::vector<bool> claimed;
    bool swapped;
    CandyIndex from, to;          // the swap, when there is one
    bool selected;
    CandyIndex selection;         // the selection left, when there is one
};

class BoardLayerTaps : public BoardLayer, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BoardLayerTaps, TapsThroughTheDispatcher) {
    const TapCase& tc = GetParam();
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    // Element access on a vector<bool> need not yield a plain bool, so the cast gives EXPECT_EQ
    // one to compare and print. Selection and swap are checked once, after the last tap.
    for (size_t i = 0; i < tc.taps.size(); ++i)
        EXPECT_EQ(tap(tc.taps[i]), static_cast<bool>(tc.claimed[i])) << "tap " << i << " on " << str(tc.taps[i]);
    if (tc.swapped) {
        expectSwapStarted(tc.from, tc.to);
    } else {
        EXPECT_FALSE(mgr().candyMove->isPending());
    }
    if (tc.selected) {
        expectSelection(tc.selection);
    } else {
        EXPECT_FALSE(layer().isCandySelected());
        EXPECT_FALSE(layer().getSelectionMarker()->isVisible());
    }
    // Lets a started swap play out, so the test does not end in the middle of an animation.
    stepUntilStable();
}

// A second tap on one of the four direct neighbours swaps; on any other free candy it moves the
// selection there. In LockedNeighbourDoesNotSwap the first tap selects (4, 1) and is claimed, the
// second meets the locked candy at (4, 2) and passes on to the probe, and the selection stays on
// (4, 1). Cells (-1, 3) and (3, 9) lie one step outside the range 0..8 and stand for points just
// beside the board.
INSTANTIATE_TEST_SUITE_P(
    Board, BoardLayerTaps,
    ::testing::Values(
        TapCase{"FirstTapSelects", {{6, 6}}, {true}, false, {}, {}, true, {6, 6}},
        TapCase{"NeighbourRight", {{1, 1}, {2, 1}}, {true, true}, true, {1, 1}, {2, 1}, false, {}},
        TapCase{"NeighbourLeft", {{1, 1}, {0, 1}}, {true, true}, true, {1, 1}, {0, 1}, false, {}},
        TapCase{"NeighbourAbove", {{1, 1}, {1, 0}}, {true, true}, true, {1, 1}, {1, 0}, false, {}},
        TapCase{"NeighbourBelow", {{1, 1}, {1, 2}}, {true, true}, true, {1, 1}, {1, 2}, false, {}},
        TapCase{"FarCellReselects", {{1, 1}, {7, 7}}, {true, true}, false, {}, {}, true, {7, 7}},
        TapCase{"DiagonalReselects", {{1, 1}, {2, 2}}, {true, true}, false, {}, {}, true, {2, 2}},
        TapCase{"SecondTapOnTheSameCandyKeepsIt", {{5, 5}, {5, 5}}, {true, true}, false, {}, {}, true, {5, 5}},
        TapCase{"LockedCandySelectsNothing", {{4, 2}}, {false}, false, {}, {}, false, {}},
        TapCase{"LockedNeighbourDoesNotSwap", {{4, 1}, {4, 2}}, {true, false}, false, {}, {}, true, {4, 1}},
        TapCase{"HoleSelectsNothing", {{3, 4}}, {false}, false, {}, {}, false, {}},
        TapCase{"LeftOfTheBoard", {{-1, 3}}, {false}, false, {}, {}, false, {}},
        TapCase{"BelowTheBoard", {{3, 9}}, {false}, false, {}, {}, false, {}}),
    caseName<TapCase>);

// --- drags ---

struct DragCase {
    const char* name;
    CandyIndex from;
    // In screen units with y upwards: {0, 39} from row 6 leads to row 5.
    loom::Vec2 offset;
    bool swapped;
    // Read only when `swapped` is set; the other rows leave it empty.
    CandyIndex to;
};

class BoardLayerDrags : public BoardLayer, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BoardLayerDrags, DragsThroughTheDispatcher) {
    const DragCase& dc = GetParam();
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    // Every row starts on a free candy, so the touch down is claimed whether or not the drag ends
    // in a swap. Without a swap the start cell has to remain selected.
    EXPECT_TRUE(drag(dc.from, dc.offset));
    if (dc.swapped) {
        expectSwapStarted(dc.from, dc.to);
    } else {
        EXPECT_FALSE(mgr().candyMove->isPending());
        expectSelection(dc.from);
    }
    stepUntilStable();
}

// With the edge at 38 units, 39 is just across and 36 just short. The 160 unit drag from column 1
// ends in column 3, yet it swaps with column 2, the first cell entered. The diagonal one passes
// both edges in the same step, at 39 units each way, so it goes straight into a cell that is no
// neighbour. The two drags of 76 units end on the centre of the hole and of the locked candy, and
// neither takes a swap.
INSTANTIATE_TEST_SUITE_P(
    Board, BoardLayerDrags,
    ::testing::Values(
        // A cell's edge is 38 units from its centre; the finger has to cross it.
        DragCase{"Right", {6, 6}, {39, 0}, true, {7, 6}},
        DragCase{"Left", {6, 6}, {-39, 0}, true, {5, 6}},
        DragCase{"Up", {6, 6}, {0, 39}, true, {6, 5}},
        DragCase{"Down", {6, 6}, {0, -39}, true, {6, 7}},
        DragCase{"ShortOfTheRightEdge", {6, 6}, {36, 0}, false, {}},
        DragCase{"ShortOfTheTopEdge", {6, 6}, {0, 36}, false, {}},
        DragCase{"AcrossTwoCellsTakesTheFirst", {1, 7}, {160, 0}, true, {2, 7}},
        DragCase{"Diagonal", {6, 6}, {60, -60}, false, {}},
        DragCase{"OffTheLeftEdge", {0, 5}, {-150, 0}, false, {}},
        DragCase{"OffTheBottomEdge", {2, 8}, {0, -150}, false, {}},
        DragCase{"IntoTheHole", {3, 3}, {0, -76}, false, {}},
        DragCase{"OntoTheLockedCandy", {4, 1}, {0, -76}, false, {}}),
    caseName<DragCase>);

// One touch may start one swap at most. The moves after it must neither select a candy nor leave a
// change on the board.
TEST_F(BoardLayer, TheRestOfADragAfterItsSwapIsIgnored) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = boardText();
    auto& touches = loom::TouchDispatcher::getInstance();
    touches.handleTouchBegan(centre({2, 6}));
    touches.handleTouchMoved(centre({3, 6}));
    expectSwapStarted({2, 6}, {3, 6});
    // The finger goes on over other candies while the swap runs, and after it has been
    // swapped back for making nothing.
    touches.handleTouchMoved(centre({3, 5}));
    // At 60 frames a second this is about 0.67 s, enough for the swap and its way back, so the
    // next moves meet candies at rest again. That is the harder case, as nothing but the layer's
    // memory of the spent touch holds them off.
    step(40);
    touches.handleTouchMoved(centre({2, 5}));  // above the cell the drag started from
    touches.handleTouchMoved(centre({1, 6}));  // left of it
    touches.handleTouchEnded(centre({1, 6}));
    EXPECT_FALSE(layer().isCandySelected());
    stepUntilStable();
    // Swapping (2, 6) and (3, 6) makes no match and is undone, so the text has to be the one taken
    // at the start.
    EXPECT_EQ(boardText(), before);
}

// --- when touches are taken ---

struct StateCase {
    const char* name;
    CandyStatesType state;
};

class BoardLayerStates : public BoardLayer, public ::testing::WithParamInterface<StateCase> {};

// Sets each state by hand on a resting board and checks that taps and drags pass through to the
// probe with no effect on swap or selection.
TEST_P(BoardLayerStates, NoTouchIsTakenOutsideThePlayerStates) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tap({1, 1}));  // selected while playing
    // The dialog layer above takes these touches first (its shield has tests of its own): out of
    // the way, the touches reach the board layer, which must let them pass.
    mgr().candyStatesLayer->setTouchEnabled(false);
    mgr().candyStatesMgr->setCurrentState(GetParam().state);
    // Each of these touches would do something in play: (2, 1) is next to the selected (1, 1) and
    // would swap, (6, 6) would take over the selection, and 40 units down from (1, 1) crosses the
    // 38 unit edge towards (1, 2).
    EXPECT_FALSE(tap({2, 1}));
    EXPECT_FALSE(tap({6, 6}));
    EXPECT_FALSE(drag({1, 1}, {0, -40}));
    EXPECT_FALSE(mgr().candyMove->isPending());
    // The selection made before stays, untouched.
    expectSelection({1, 1});
}

// StatePlaying and StateUsingProp are not in the table, because the layer does react to touches in
// them; a new state that takes no touches belongs here.
INSTANTIATE_TEST_SUITE_P(Board, BoardLayerStates,
                         ::testing::Values(StateCase{"BonusStart", StateBonusStart},
                                           StateCase{"BonusSteps", StateBonusSteps},
                                           StateCase{"MovesUp", StateMovesUp},
                                           StateCase{"NoMoves", StateNoMoves},
                                           StateCase{"MoreSteps", StateMoreSteps},
                                           StateCase{"Changing", StateChanging},
                                           StateCase{"WinFrame", StateWinFrame},
                                           StateCase{"TargetIntro", StateTargetIntro},
                                           StateCase{"Pause", StatePause},
                                           StateCase{"WinDialog", StateWinDialog},
                                           StateCase{"LoseDialog", StateLoseDialog}),
                         caseName<StateCase>);

TEST_F(BoardLayer, NoTouchIsTakenWithoutMovesLeft) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    // The limit is a static member, so it is set on the class, and only once the board is at rest.
    // The same tap on (1, 1) selects when moves are left.
    CandyMove::moveLimit = 0;
    EXPECT_FALSE(tap({1, 1}));
    EXPECT_FALSE(layer().isCandySelected());
}

TEST_F(BoardLayer, TheTimeModeTakesNoTouchOnceTheClockIsOut) {
    // Mode and limit go into the setup before startResting(), which starts the board with them.
    setup.gameMode = ModeTime;
    setup.timeLimit = 60;
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tap({1, 1}));
    // The tap before shows that touches count while time is left. The next one is on a neighbour
    // of the selected candy and would swap if the clock were not looked at again.
    CandyMove::timeLimit = 0;
    EXPECT_FALSE(tap({2, 1}));
    EXPECT_FALSE(mgr().candyMove->isPending());
}

TEST_F(BoardLayer, ADragGoingOnAfterTheClockRanOutDoesNotSwap) {
    setup.gameMode = ModeTime;
    setup.timeLimit = 60;
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    auto& touches = loom::TouchDispatcher::getInstance();
    touches.handleTouchBegan(centre({1, 1}));
    ASSERT_TRUE(layer().isCandySelected());
    // The touch began while there was time and was taken, so a check at touch down alone would
    // miss this. The move has to look at the clock as well.
    CandyMove::timeLimit = 0;
    touches.handleTouchMoved(centre({2, 1}));
    touches.handleTouchEnded(centre({2, 1}));
    EXPECT_FALSE(mgr().candyMove->isPending());
}

// The goal reached, the end bonus is due at the state machine's next look at the board; a
// swap started before that would run on a board that no longer updates.
TEST_F(BoardLayer, NoSwapStartsOnceTheGoalIsReached) {
    setup.gameMode = ModeCollect;
    setup.collect[0] = {CollectRed, 3};
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    auto& touches = loom::TouchDispatcher::getInstance();
    touches.handleTouchBegan(centre({1, 1}));
    ASSERT_TRUE(layer().isCandySelected());
    CandyManager::collectCandy[0].remaining = 0;
    touches.handleTouchMoved(centre({2, 1}));
    touches.handleTouchEnded(centre({2, 1}));
    EXPECT_FALSE(mgr().candyMove->isPending());
    EXPECT_FALSE(tap({3, 3}));
}

TEST_F(BoardLayer, NoTouchIsTakenInTheTwoFramesAfterTheBoardComesToRest) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    // One busy frame, then the board rests again.
    CandyCell* busy = candyAt(8, 8);
    // One candy marked as moving is enough to make the whole board count as busy. It sits in the
    // far corner, away from the tapped cell, so the refusals below cannot come from the tapped
    // candy itself.
    busy->setCandyStates(CellStateMoving, true);
    step();
    busy->setCandyStates(CellStateMoving, false);
    // This is the first frame that finds the board idle, the two steps further down are the second
    // and third. A tap after frame one or two is refused and after frame three it is taken, so an
    // idle count has to restart with every busy frame.
    step();
    EXPECT_FALSE(tap({1, 1})) << "first idle frame";
    step();
    EXPECT_FALSE(tap({1, 1})) << "second idle frame";
    step();
    EXPECT_TRUE(tap({1, 1})) << "third idle frame";
    expectSelection({1, 1});
}

TEST_F(BoardLayer, ADragThatOutlivesThePlayStateDoesNotSwap) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    auto& touches = loom::TouchDispatcher::getInstance();
    touches.handleTouchBegan(centre({1, 1}));
    // The state changes between touch down and move. The touch was already claimed in play, so the
    // layer must ask for the state again on each move before it swaps.
    mgr().candyStatesMgr->setCurrentState(StatePause);
    touches.handleTouchMoved(centre({2, 1}));
    touches.handleTouchEnded(centre({2, 1}));
    EXPECT_FALSE(mgr().candyMove->isPending());
}

// The swap entry point of the level bot and the tests.
struct ExchangeCase {
    const char* name;
    CandyIndex from, to;
    bool started;
};

class BoardLayerExchange : public BoardLayer, public ::testing::WithParamInterface<ExchangeCase> {};

// Both cells are handed over at once, with no selection needed. The return value and the pending
// swap have to tell the same story, for refused pairs too.
TEST_P(BoardLayerExchange, TryToExchangeCandy) {
    const ExchangeCase& ec = GetParam();
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    CandyIndex from = ec.from, to = ec.to;
    EXPECT_EQ(layer().tryToExchangeCandy(from, to), ec.started);
    EXPECT_EQ(mgr().candyMove->isPending(), ec.started);
    stepUntilStable();
}

// Neighbours starts although swapping (0, 0) and (1, 0) makes no match: `true` means the candies
// set off, not that the move holds. In OffTheBoard the first cell is in the last column, 8, and
// the second is outside.
INSTANTIATE_TEST_SUITE_P(Board, BoardLayerExchange,
                         ::testing::Values(ExchangeCase{"Neighbours", {0, 0}, {1, 0}, true},
                                           ExchangeCase{"Diagonal", {0, 0}, {1, 1}, false},
                                           ExchangeCase{"SameCell", {0, 0}, {0, 0}, false},
                                           ExchangeCase{"Locked", {4, 1}, {4, 2}, false},
                                           ExchangeCase{"Hole", {3, 3}, {3, 4}, false},
                                           ExchangeCase{"OffTheBoard", {8, 0}, {9, 0}, false}),
                         caseName<ExchangeCase>);

TEST_F(BoardLayer, AMovingCandyIsNotSentOffASecondTime) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    CandyIndex a{0, 0}, b{1, 0}, c{2, 0};
    ASSERT_TRUE(layer().tryToExchangeCandy(a, b));
    // Both pairs are neighbours and (2, 0) is at rest, so the refusal comes from (1, 0), whose
    // candy is still under way from the first swap. Accepting it would give one candy two targets.
    EXPECT_FALSE(layer().tryToExchangeCandy(b, c));
    stepUntilStable();
}

// --- the drawing hierarchy ---

TEST_F(BoardLayer, EveryCandyAndObstacleHangsInTheClippedHierarchy) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    CandyBaseLayer& l = layer();
    loom::Node* clipper = l.getClipper();
    loom::Node* batch = l.getBatchNode();
    // The clipper hangs on the layer and the batch node in the clipper, so everything below the
    // batch is cut to the board's shape. Inside the batch the z-orders 9, 10 and 11 put one kind
    // of obstacle under the candies and the other above them.
    EXPECT_EQ(clipper->getParent(), &l);
    EXPECT_EQ(clipper->getLocalZOrder(), 10);
    EXPECT_EQ(batch->getParent(), clipper);
    EXPECT_EQ(l.getCandyParent()->getParent(), batch);
    EXPECT_EQ(l.getCandyParent()->getLocalZOrder(), 10);
    EXPECT_EQ(l.getCandyBarrierBottomParent()->getParent(), batch);
    EXPECT_EQ(l.getCandyBarrierBottomParent()->getLocalZOrder(), 9);
    EXPECT_EQ(l.getCandyBarrierTopParent()->getParent(), batch);
    EXPECT_EQ(l.getCandyBarrierTopParent()->getLocalZOrder(), 11);
    // Particles and marker are children of the layer itself, outside the clipper, so the board's
    // outline does not cut them. With 100 against the clipper's 10 the marker is drawn over the
    // candies, while the particle holder with 2 is drawn beneath them.
    EXPECT_EQ(l.getParticleHolder()->getParent(), &l);
    EXPECT_EQ(l.getParticleHolder()->getLocalZOrder(), 2);
    EXPECT_EQ(l.getSelectionMarker()->getParent(), &l);
    EXPECT_EQ(l.getSelectionMarker()->getLocalZOrder(), 100);
    // 80 board cells, one a hole: 80 candies, all in the container.
    EXPECT_EQ(l.getCandyParent()->getChildrenCount(), 80u);
    EXPECT_EQ(candyAt(0, 0)->getParent(), l.getCandyParent());

    // Any sprite would do, and this frame is already registered. What counts is the container each
    // call picks and that the z-order arrives unchanged.
    loom::Sprite* jelly = loom::Sprite::createWithSpriteFrameName("ExplosionAnimation9.png");
    loom::Sprite* lock = loom::Sprite::createWithSpriteFrameName("ExplosionAnimation9.png");
    l.addToCandyBarrierBottomBatchNode(jelly, 3);
    l.addToCandyBarrierTopBatchNode(lock, 4);
    EXPECT_EQ(jelly->getParent(), l.getCandyBarrierBottomParent());
    EXPECT_EQ(jelly->getLocalZOrder(), 3);
    EXPECT_EQ(lock->getParent(), l.getCandyBarrierTopParent());
    EXPECT_EQ(lock->getLocalZOrder(), 4);
}

TEST_F(BoardLayer, WithoutTheSheetTheCandiesStillHaveAHome) {
    // Has to come before startResting(), because the containers are made when the board starts.
    // SetUp() has put the frame in, so it must be taken out here.
    loom::SpriteFrameCache::getInstance().removeSpriteFrameByName("ExplosionAnimation9.png");
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(layer().getCandyParent()->getChildrenCount(), 80u);
    EXPECT_EQ(layer().getCandyParent()->getParent(), layer().getBatchNode());
}

// The clip of level 1's board: columns 0..7 of rows 1..6, one rectangle of 8 x 6 cells.
TEST_F(BoardLayer, LevelOneIsClippedToOneRectangle) {
    const MapDataLevel* one = LevelData[1];
    ASSERT_NE(one, nullptr);
    // The clip is there as soon as the level has started, so this test does not wait for the board
    // to rest.
    startLevel(*one->cellState);
    ASSERT_FALSE(HasFatalFailure());
    loom::ClippingNode* clipper = layer().getClipper();
    ASSERT_NE(dynamic_cast<loom::DrawNode*>(clipper->getStencil()), nullptr);
    // Passing the node's world transform gives the rectangles in world coordinates, which are then
    // compared directly with cell centres.
    const std::vector<loom::Rect> rects = clipper->clipRects(clipper->getNodeToWorldTransform());
    ASSERT_EQ(rects.size(), 1u);
    // 8 columns of 76 units make 608, and 6 rows make 456. A clip built cell by cell would give 48
    // rectangles and fail the count above.
    EXPECT_FLOAT_EQ(rects[0].size.width, 608);
    EXPECT_FLOAT_EQ(rects[0].size.height, 456);
    // Its corner is cell (0, 6)'s lower-left corner.
    const loom::Vec2 corner = centre({0, 6}) - loom::Vec2(38, 38);
    EXPECT_FLOAT_EQ(rects[0].origin.x, corner.x);
    EXPECT_FLOAT_EQ(rects[0].origin.y, corner.y);
}

// A ragged board: the clip covers every board cell and none of the others.
TEST_F(BoardLayer, TheClipFollowsARaggedOutline) {
    // The shape has more than a ragged rim: the holes at (2, 3) and (5, 3) have board cells on all
    // four sides, so following the outer outline alone would cover them. The last row is empty.
    startBoard(R"(
        .  .  r  g  b  .  .  .  .
        .  r  g  b  y  o  .  .  .
        r  g  b  y  o  p  r  .  .
        g  b  .  o  p  .  g  b  .
        b  y  o  p  r  g  b  y  o
        .  o  p  r  g  b  y  .  .
        .  .  r  g  b  y  .  .  .
        .  .  .  b  y  .  .  .  .
        .  .  .  .  .  .  .  .  .
    )");
    ASSERT_FALSE(HasFatalFailure());
    loom::ClippingNode* clipper = layer().getClipper();
    const std::vector<loom::Rect> rects = clipper->clipRects(clipper->getNodeToWorldTransform());
    // The loop below tests cell centres only, so the summed area covers the rest: rectangles that
    // overlap or reach past their cells make the sum too large, and ones that fall short make it
    // too small. The 42 cells written here give 42 * 5776 = 242592.
    float area = 0;
    for (const loom::Rect& r : rects) area += r.size.width * r.size.height;
    int cells = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const bool onBoard = mgr().candyMapData->getMapCellStates({x, y}, MapCellExist);
            cells += onBoard ? 1 : 0;
            const loom::Vec2 c = centre({x, y});
            const bool covered = std::any_of(rects.begin(), rects.end(), [c](const loom::Rect& r) { return r.containsPoint(c); });
            EXPECT_EQ(covered, onBoard) << "cell " << str({x, y});
        }
    }
    EXPECT_FLOAT_EQ(area, static_cast<float>(cells) * 76 * 76);
}

// --- props ---

class BoardLayerProps : public BoardLayer {
protected:
    // The HUD's side of a board prop: the play state waits for a target cell.
    void enterPropState() {
        mgr().candyStatesMgr->setCurrentState(StateUsingProp);
        // `finished` counts these notifications, so it stays 0 in a test that strikes without
        // calling this helper.
        loom::NotificationCenter::getInstance().addObserver(
            this, [this](loom::Ref*) { ++finished; }, "CandyFinishProp");
    }
    // Strikes a prop on a cell as a target touch does; the node of the prop sprite, if any.
    loom::Node* strike(int prop, CandyIndex at) {
        // usePropOn() reports just success or failure, so the prop's sprite is found as the child
        // that was not there before. A null result therefore means a refused prop or one that
        // added no sprite to the layer.
        std::vector<loom::Node*> before(layer().getChildren().begin(), layer().getChildren().end());
        // The target has to be set first: usePropOn() is given the prop alone and works on the
        // stored cell.
        layer().setPropIndex(at);
        if (!layer().usePropOn(prop)) return nullptr;
        for (loom::Node* child : layer().getChildren())
            if (std::find(before.begin(), before.end(), child) == before.end()) return child;
        return nullptr;
    }
    // How often a prop has reported its end; a strike should add exactly one.
    int finished = 0;
};

TEST_F(BoardLayerProps, APropTouchOnABoardCellChoosesItWithoutClaimingIt) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    // False means the probe heard the touch too. The layer notes the cell and lets the touch go on
    // to listeners behind it.
    EXPECT_FALSE(tap({6, 3}));
    EXPECT_TRUE(cIndexEqual(layer().getPropIndex(), {6, 3}));
    EXPECT_FALSE(layer().isCandySelected());
    EXPECT_FALSE(tap({4, 2})) << "a locked cell is a board cell as well";
    EXPECT_TRUE(cIndexEqual(layer().getPropIndex(), {4, 2}));
}

TEST_F(BoardLayerProps, APropTouchOffTheBoardChoosesNothing) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    // A known target is stored first, so that finding it unchanged shows the touches wrote
    // nothing.
    layer().setPropIndex({6, 3});
    EXPECT_FALSE(tap({3, 4}));   // the hole
    EXPECT_FALSE(tap({-1, 2}));  // beside the board
    EXPECT_TRUE(cIndexEqual(layer().getPropIndex(), {6, 3}));
    // Half a second, well past the 0.2 s swing, so a strike begun by mistake would have reported
    // by now.
    step(30);
    EXPECT_EQ(finished, 0);
}

// The whole road of a board prop by touch: the HUD chose the hammer, a touch on a cell
// strikes it there once, and the choice is used up.
TEST_F(BoardLayerProps, AChosenHammerStrikesTheTouchedCellOnce) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    // The choice is kept in static members of the HUD layer: the type says which prop, the flag
    // that one is waiting for a target. A touch on a cell acts on both.
    CandyUiLayer::selectedPropType = CandyBaseLayer::kPropCrush;
    CandyUiLayer::usingPropFlag = true;
    tap({6, 3});
    // The flag falls with the touch itself, not at the end of the swing. Otherwise a second tap
    // during the swing could strike again.
    EXPECT_FALSE(CandyUiLayer::usingPropFlag);
    step(14);  // past the 0.2 s swing
    EXPECT_EQ(finished, 1);
    ASSERT_NE(candyAt(6, 3), nullptr);
    EXPECT_TRUE(candyAt(6, 3)->getCandyStates(CellStateDeleting));
    tap({5, 3});  // the choice is spent: a second touch strikes nothing
    step(20);
    EXPECT_EQ(finished, 1);
}

TEST_F(BoardLayerProps, TheHammerStrikesAtTheEndOfItsSwing) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    // The RefPtr keeps the node alive after the layer has dropped it, so rotation and parent can
    // still be read at the end of the test.
    loom::RefPtr<loom::Node> hammer = strike(CandyBaseLayer::kPropCrush, {6, 3});
    ASSERT_NE(hammer.get(), nullptr);
    EXPECT_EQ(hammer->getLocalZOrder(), CandyBaseLayer::kPropSpriteZ);
    // The swing turns the hammer from 90 degrees to 0, and the blow falls when it gets there.
    EXPECT_FLOAT_EQ(hammer->getRotation(), 90);
    step(6);  // 0.1 s: still swinging
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(candyAt(6, 3)->getCandyStates(CellStateIdle));
    // 6 + 8 = 14 frames, about 0.23 s, just past the 0.2 s of the swing.
    step(8);  // past 0.2 s: the strike
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(hammer->getRotation(), 0, 1e-3);
    ASSERT_NE(candyAt(6, 3), nullptr);
    EXPECT_TRUE(candyAt(6, 3)->getCandyStates(CellStateDeleting));
    step(30);  // the fade is over and the hammer gone
    EXPECT_EQ(hammer->getParent(), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(BoardLayerProps, TheHammerTakesAnyBoardCellButNoHole) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(layer().isPropTargetAccepted(CandyBaseLayer::kPropCrush, {4, 2}));  // locked
    EXPECT_FALSE(layer().isPropTargetAccepted(CandyBaseLayer::kPropCrush, {3, 4}));  // hole
    EXPECT_FALSE(layer().isPropTargetAccepted(CandyBaseLayer::kPropCrush, {9, 0}));
    // Goes through usePropOn() as well, to show that striking follows the same rule as the
    // question asked above.
    EXPECT_EQ(strike(CandyBaseLayer::kPropCrush, {3, 4}), nullptr);
}

TEST_F(BoardLayerProps, OnlyTheBrushAndTheHammerTakeATarget) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    for (int prop : {0, 1, 4, 5, 6, 7})
        EXPECT_EQ(strike(prop, {6, 3}), nullptr) << "prop " << prop;
    // Gives a delayed effect time to show up, since a refused prop must not report an end later
    // either.
    step(20);
    EXPECT_EQ(finished, 0);
}

// One kind of piece under the brush. `accepted` decides three things in the test: whether a sprite
// appears, whether the end is reported and whether the piece is striped afterwards.
struct BrushCase {
    const char* name;
    const char* piece;  // the piece at (6, 3), as the board text writes it
    bool accepted;
};

class BoardLayerBrush : public BoardLayerProps, public ::testing::WithParamInterface<BrushCase> {};

TEST_P(BoardLayerBrush, TheBrushStripesOnlyOrdinaryCandies) {
    const BrushCase& bc = GetParam();
    std::string board = kBoard;
    const std::string row = "y  o  p  r  g  b  y  o  p";
    // Swaps the seventh piece of row 3, the cell (6, 3), for the one under test. The search text
    // must match the spacing in kBoard exactly: if it is not found, replace() throws
    // std::out_of_range.
    board.replace(board.find(row), row.size(), "y  o  p  r  g  b  " + std::string(bc.piece) + "  o  p");
    startResting(board.c_str());
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    const CandyCell* before = candyAt(6, 3);
    ASSERT_NE(before, nullptr);
    // Copied by value before the strike, because the brush may change the candy in place and the
    // pointer would then show the new values.
    const CandyColor colour = before->getColor();
    const CandySpecial special = before->getSpecial();
    EXPECT_EQ(strike(CandyBaseLayer::kPropBrush, {6, 3}) != nullptr, bc.accepted);
    step(15);
    EXPECT_EQ(finished, bc.accepted ? 1 : 0);
    const CandyCell* after = candyAt(6, 3);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getColor(), colour);
    // Checks for any stripe, not its direction, so a candy that was striped before passes with
    // either one. A refused piece must keep exactly the special it had.
    if (bc.accepted)
        EXPECT_TRUE(isStriped(after->getSpecial())) << after->getSpecial();
    else
        EXPECT_EQ(after->getSpecial(), special);
}

// A candy that already has a stripe is accepted like a plain one. The colour bomb, both
// ingredients and the licorice are refused.
INSTANTIATE_TEST_SUITE_P(Board, BoardLayerBrush,
                         ::testing::Values(BrushCase{"OrdinaryCandy", "y", true},
                                           BrushCase{"StripedCandy", "yh", true},
                                           BrushCase{"ColourBomb", "*", false},
                                           BrushCase{"IngredientA", "i", false},
                                           BrushCase{"IngredientB", "I", false},
                                           BrushCase{"Licorice", "l", false}),
                         caseName<BrushCase>);

// The brush looks at the cell again when it lands: a candy cleared during the swing is not
// painted, nor is the one that took its place on the way.
TEST_F(BoardLayerProps, TheBrushPaintsNothingThatLeftDuringTheSwing) {
    startResting();
    ASSERT_FALSE(HasFatalFailure());
    enterPropState();
    ASSERT_NE(strike(CandyBaseLayer::kPropBrush, {6, 3}), nullptr);
    CandyCell* candy = candyAt(6, 3);
    // Set by hand in mid-swing to play the part of a clear. The brush was accepted while the candy
    // was still idle, so only a second look on landing can stop the paint.
    candy->setCandyStates(CellStateDeleting, true);
    step(15);
    // The prop still reports its end although it painted nothing; otherwise whoever waits for the
    // notification would be left hanging.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(candyAt(6, 3), candy);
    EXPECT_EQ(candy->getSpecial(), SpecialNone);
    candy->setCandyStates(CellStateDeleting, false);
}

// --- the reshuffle ---

TEST_F(BoardLayer, TheReshuffleGathersTheFreeCandiesAndSendsThemToTheirNewCells) {
    std::string board = kBoard;
    const std::string row = "o  p  r  .  b  y  o  p  r";
    // Puts a colour bomb at (4, 4), an ingredient at (6, 4) and a licorice at (8, 4). With the
    // locked candy at (4, 2) these are the pieces a reshuffle must leave alone.
    board.replace(board.find(row), row.size(), "o  p  r  .  *  y  i  p  l");
    startResting(board.c_str());
    ASSERT_FALSE(HasFatalFailure());
    // Leaves a selection behind, so the test can see the reshuffle drop it.
    ASSERT_TRUE(tap({1, 1}));

    CandyBaseLayer& l = layer();
    // Candies by colour before the reshuffle, compared at the end: it may move candies but not
    // recolour, add or lose any.
    std::map<CandyColor, int> coloursBefore;
    for (loom::Node* n : l.getCandyParent()->getChildren()) ++coloursBefore[static_cast<CandyCell*>(n)->getColor()];
    const CandyCell* locked = candyAt(4, 2);
    const std::vector<CandyIndex> stayers = {{4, 2}, {4, 4}, {6, 4}, {8, 4}};
    // Remembered by pointer, so the later checks show that the very same candies stayed and not
    // merely equal ones.
    std::vector<const CandyCell*> stayerCandies;
    for (CandyIndex c : stayers) stayerCandies.push_back(candyAt(c.x, c.y));

    // Entering the reshuffle state starts the animation.
    mgr().candyStatesMgr->changeCandyState(StateResort, 0);
    // The change requested with a delay of 0 is carried out during this frame, so the state is
    // checked after it.
    step();
    ASSERT_EQ(mgr().candyStatesMgr->getCurrentState(), StateResort);
    EXPECT_FALSE(l.isCandySelected()) << "the selection goes with the candies";
    const loom::Vec2 gather = l.getGatherPoint();
    EXPECT_EQ(gather, mgr().candyShare->getCenterPos());
    ASSERT_EQ(l.getParticleHolder()->getChildrenCount(), 1u) << "the reshuffle effect";
    EXPECT_EQ(l.getParticleHolder()->getChildren().at(0)->getPosition(), gather);

    step(36);  // 0.6 s: gathered
    for (loom::Node* n : l.getCandyParent()->getChildren()) {
        auto* candy = static_cast<CandyCell*>(n);
        const bool stays = std::find(stayerCandies.begin(), stayerCandies.end(), candy) != stayerCandies.end();
        if (stays)
            EXPECT_EQ(candy->getPosition(), centre(candy->getIndex())) << "a stayer moved from " << str(candy->getIndex());
        else
            EXPECT_EQ(candy->getPosition(), gather) << "not gathered: the candy of " << str(candy->getIndex());
    }
    // 136 frames: 60 for the hold at the gather point, 36 for the way back, as long as the way in,
    // and 40 to spare for the board to rest and play to resume.
    step(60 + 36 + 40);  // the hold, the way back and the rest
    // The first flag says whether a reshuffle is still running, the second whether it found a
    // playable board. The result is meaningful only once the first is false.
    EXPECT_FALSE(mgr().candyCorrectMap->getResortState());
    EXPECT_TRUE(mgr().candyCorrectMap->getResortResult());
    EXPECT_EQ(mgr().candyStatesMgr->getCurrentState(), StatePlaying);
    // Compares each candy's place on screen with the cell it now believes it is in, so one that
    // was given a new index but not sent there is caught.
    for (loom::Node* n : l.getCandyParent()->getChildren()) {
        auto* candy = static_cast<CandyCell*>(n);
        EXPECT_EQ(candy->getPosition(), centre(candy->getIndex())) << "not home: " << str(candy->getIndex());
    }
    for (size_t i = 0; i < stayers.size(); ++i) EXPECT_EQ(candyAt(stayers[i].x, stayers[i].y), stayerCandies[i]);
    EXPECT_EQ(candyAt(4, 2), locked);
    std::map<CandyColor, int> coloursAfter;
    for (loom::Node* n : l.getCandyParent()->getChildren()) ++coloursAfter[static_cast<CandyCell*>(n)->getColor()];
    EXPECT_EQ(coloursAfter, coloursBefore);
}

// Too few free candies of any one colour to plant a move: the level ends as lost.
TEST_F(BoardLayer, AReshuffleThatFindsNoPlayableBoardEndsTheLevel) {
    // The one row with coloured candies has a single red, green and blue, while a match needs
    // three of one colour. No arrangement of these can give one.
    startBoard(R"(
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        *  *  *  *  *  *  *  *  *
        r  g  b  *  *  *  *  *  *
    )");
    ASSERT_FALSE(HasFatalFailure());
    mgr().candyStatesMgr->changeCandyState(StateResort, 0);
    // 178 frames, nearly 3 s, to let the failed attempt run to its end before its result is read.
    step(30 + 72 + 30 + 36 + 10);
    EXPECT_FALSE(mgr().candyCorrectMap->getResortResult());
    EXPECT_FALSE(mgr().candyCorrectMap->getResortState());
    // No moves -> its result frame -> the lose dialog, each change after a resting board.
    for (int i = 0; i < 120 && mgr().candyStatesMgr->getCurrentState() != StateLoseDialog; ++i) step();
    EXPECT_EQ(mgr().candyStatesMgr->getCurrentState(), StateLoseDialog);
    // The previous state shows that the dialog was reached by way of the result frame and not
    // straight from the failed reshuffle.
    EXPECT_EQ(mgr().candyStatesMgr->getLastState(), StateResultDone);
}

} // namespace
