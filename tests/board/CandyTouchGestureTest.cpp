// The touch-to-swap gesture on boards written as text, without a scene.
#include "PlayGame/CandyLayer/CandyTouchGesture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A board drawn as rows of characters, row 0 first:
//   '#'  not a board cell (a hole in the board's shape)
//   '.'  a board cell without a candy
//   'a'..'z'  a resting candy
//   'A'..'Z'  a locked candy
//   '~'  a candy in motion
// Cells lie where the play scene puts a full board: the top-left corner of cell (0, 0) at
// (18, 937), 76 units a cell, y growing upwards.
class TextBoard : public CandyTouchBoard {
public:
    static constexpr float kLeft = 18;
    static constexpr float kTop = 937;
    static constexpr float kPitch = 76;

    explicit TextBoard(std::vector<std::string> rows) : _rows(std::move(rows)) {}

    static loom::Vec2 centre(CandyIndex c) { return {kLeft + c.x * kPitch + kPitch / 2, kTop - c.y * kPitch - kPitch / 2}; }

    char at(CandyIndex c) const {
        if (c.y < 0 || c.y >= static_cast<int>(_rows.size())) return '#';
        if (c.x < 0 || c.x >= static_cast<int>(_rows[c.y].size())) return '#';
        return _rows[c.y][c.x];
    }
    void put(CandyIndex c, char ch) { _rows[c.y][c.x] = ch; }

    bool cellUnder(loom::Vec2 p, CandyIndex& cell) const override {
        if (p.x < kLeft || p.y > kTop) return false;
        CandyIndex c{static_cast<int>((p.x - kLeft) / kPitch), static_cast<int>((kTop - p.y) / kPitch)};
        if (at(c) == '#') return false;
        cell = c;
        return true;
    }
    bool isSelectable(CandyIndex c) const override {
        const char ch = at(c);
        return ch >= 'a' && ch <= 'z';
    }
    bool startSwap(CandyIndex from, CandyIndex to) override {
        if (refuseSwaps) return false;
        swaps.push_back({from, to});
        // Both candies are now on their way, as the real swap animation makes them.
        put(from, '~');
        put(to, '~');
        return true;
    }
    void showSelection(bool selected, CandyIndex cell) override {
        markerShown = selected;
        if (selected) markerCell = cell;
    }

    struct Swap {
        CandyIndex from, to;
    };
    std::vector<Swap> swaps;
    bool refuseSwaps = false;  // the board turns every swap down (one is still being judged)
    bool markerShown = false;
    CandyIndex markerCell{-1, -1};

private:
    std::vector<std::string> _rows;
};

const std::vector<std::string> kBoard = {
    "rgbyp#",
    "bRgo.p",
    "gybgro",
    "pob~ry",
};

// Test names from the table rows.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

// A failing row is reported by its name.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& row, std::ostream* os) {
    *os << row.name;
}

std::string str(CandyIndex c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// --- taps ---

struct TapCase {
    const char* name;
    std::vector<CandyIndex> taps;
    std::vector<bool> claimed;      // per tap
    bool swapped;
    CandyIndex swapFrom, swapTo;
    bool selectedAfter;
    CandyIndex selectionAfter;
};

class TapTable : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTable, TapsSelectAndSwap) {
    const TapCase& tc = GetParam();
    TextBoard board(kBoard);
    CandyTouchGesture gesture(board);
    for (size_t i = 0; i < tc.taps.size(); ++i) {
        const loom::Vec2 p = TextBoard::centre(tc.taps[i]);
        EXPECT_EQ(gesture.touchBegan(p), static_cast<bool>(tc.claimed[i])) << "tap " << i << " on " << str(tc.taps[i]);
        gesture.touchEnded(p);
    }
    ASSERT_EQ(board.swaps.size(), tc.swapped ? 1u : 0u);
    if (tc.swapped) {
        EXPECT_TRUE(cIndexEqual(board.swaps[0].from, tc.swapFrom)) << str(board.swaps[0].from);
        EXPECT_TRUE(cIndexEqual(board.swaps[0].to, tc.swapTo)) << str(board.swaps[0].to);
    }
    EXPECT_EQ(gesture.isSelected(), tc.selectedAfter);
    EXPECT_EQ(board.markerShown, tc.selectedAfter);
    if (tc.selectedAfter) {
        EXPECT_TRUE(cIndexEqual(gesture.getSelectedIndex(), tc.selectionAfter)) << str(gesture.getSelectedIndex());
        EXPECT_TRUE(cIndexEqual(board.markerCell, tc.selectionAfter)) << str(board.markerCell);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gesture, TapTable,
    ::testing::Values(
        TapCase{"OneTapSelects", {{2, 0}}, {true}, false, {}, {}, true, {2, 0}},
        TapCase{"NeighbourRight", {{0, 0}, {1, 0}}, {true, true}, true, {0, 0}, {1, 0}, false, {}},
        TapCase{"NeighbourLeft", {{2, 3}, {1, 3}}, {true, true}, true, {2, 3}, {1, 3}, false, {}},
        TapCase{"NeighbourBelow", {{2, 0}, {2, 1}}, {true, true}, true, {2, 0}, {2, 1}, false, {}},
        TapCase{"NeighbourAbove", {{0, 3}, {0, 2}}, {true, true}, true, {0, 3}, {0, 2}, false, {}},
        TapCase{"FarCellReselects", {{0, 0}, {3, 0}}, {true, true}, false, {}, {}, true, {3, 0}},
        TapCase{"DiagonalReselects", {{0, 0}, {1, 2}}, {true, true}, false, {}, {}, true, {1, 2}},
        TapCase{"SameCandyStaysSelected", {{4, 3}, {4, 3}}, {true, true}, false, {}, {}, true, {4, 3}},
        TapCase{"ReselectedThenNeighbourSwapsFromNewCell",
                {{0, 0}, {4, 3}, {5, 3}}, {true, true, true}, true, {4, 3}, {5, 3}, false, {}},
        TapCase{"LockedCandyIsRefused", {{1, 1}}, {false}, false, {}, {}, false, {}},
        TapCase{"HoleIsRefused", {{5, 0}}, {false}, false, {}, {}, false, {}},
        TapCase{"EmptyCellIsRefused", {{4, 1}}, {false}, false, {}, {}, false, {}},
        TapCase{"MovingCandyIsRefused", {{3, 3}}, {false}, false, {}, {}, false, {}},
        TapCase{"OffTheBoardIsRefused", {{7, 1}}, {false}, false, {}, {}, false, {}},
        TapCase{"LockedNeighbourKeepsSelection", {{1, 0}, {1, 1}}, {true, false}, false, {}, {}, true, {1, 0}},
        TapCase{"MovingNeighbourKeepsSelection", {{3, 2}, {3, 3}}, {true, false}, false, {}, {}, true, {3, 2}}),
    caseName<TapCase>);

// A selection whose candy went away meanwhile (cleared, eaten by chocolate) must not make a
// later tap on its neighbour count as a swap that never starts.
TEST(CandyTouchGesture, TapNextToAVanishedSelectionSelectsTheTappedCandy) {
    TextBoard board(kBoard);
    CandyTouchGesture gesture(board);
    ASSERT_TRUE(gesture.touchBegan(TextBoard::centre({2, 3})));
    board.put({2, 3}, '.');
    EXPECT_TRUE(gesture.touchBegan(TextBoard::centre({1, 3})));
    EXPECT_TRUE(board.swaps.empty());
    EXPECT_TRUE(gesture.isSelected());
    EXPECT_TRUE(cIndexEqual(gesture.getSelectedIndex(), {1, 3}));
    EXPECT_TRUE(cIndexEqual(board.markerCell, {1, 3}));
}

// The board may turn a swap down (the previous one is still being judged): the tap then
// neither counts as a swap nor loses the selection.
TEST(CandyTouchGesture, ASwapTheBoardRefusesKeepsTheSelection) {
    TextBoard board(kBoard);
    board.refuseSwaps = true;
    CandyTouchGesture gesture(board);
    ASSERT_TRUE(gesture.touchBegan(TextBoard::centre({0, 3})));
    EXPECT_FALSE(gesture.tryToExchange({0, 3}, {1, 3}));
    EXPECT_TRUE(gesture.isSelected());
    EXPECT_TRUE(board.markerShown);
    EXPECT_TRUE(cIndexEqual(gesture.getSelectedIndex(), {0, 3}));
}

// --- drags ---

struct DragCase {
    const char* name;
    CandyIndex start;
    loom::Vec2 offset;  // from the start cell's centre, walked in small steps
    bool swapped;
    CandyIndex swapTo;
};

class DragTable : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTable, DragSwapsWithTheFirstNeighbourEntered) {
    const DragCase& dc = GetParam();
    TextBoard board(kBoard);
    CandyTouchGesture gesture(board);
    const loom::Vec2 from = TextBoard::centre(dc.start);
    ASSERT_TRUE(gesture.touchBegan(from));
    constexpr int kSteps = 40;
    for (int i = 1; i <= kSteps; ++i) gesture.touchMoved(from + dc.offset * (static_cast<float>(i) / kSteps));
    gesture.touchEnded(from + dc.offset);

    ASSERT_EQ(board.swaps.size(), dc.swapped ? 1u : 0u);
    if (dc.swapped) {
        EXPECT_TRUE(cIndexEqual(board.swaps[0].from, dc.start));
        EXPECT_TRUE(cIndexEqual(board.swaps[0].to, dc.swapTo)) << str(board.swaps[0].to);
        EXPECT_FALSE(gesture.isSelected());
        EXPECT_FALSE(board.markerShown);
    } else {
        // A drag that swaps nothing keeps the candy selected for a tap.
        EXPECT_TRUE(gesture.isSelected());
        EXPECT_TRUE(cIndexEqual(gesture.getSelectedIndex(), dc.start));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gesture, DragTable,
    ::testing::Values(
        // The cell edge is 38 units from the centre: a drag swaps once it crosses it.
        DragCase{"RightPastTheEdge", {2, 2}, {39, 0}, true, {3, 2}},
        DragCase{"LeftPastTheEdge", {2, 2}, {-39, 0}, true, {1, 2}},
        DragCase{"UpPastTheEdge", {2, 2}, {0, 39}, true, {2, 1}},
        DragCase{"DownPastTheEdge", {2, 2}, {0, -39}, true, {2, 3}},
        DragCase{"RightShortOfTheEdge", {2, 2}, {37, 0}, false, {}},
        DragCase{"DownShortOfTheEdge", {2, 2}, {0, -37}, false, {}},
        DragCase{"AcrossTwoCellsTakesTheFirst", {0, 3}, {160, 0}, true, {1, 3}},
        DragCase{"DiagonalDoesNothing", {2, 2}, {60, 60}, false, {}},
        DragCase{"OffTheTopEdge", {1, 0}, {0, 120}, false, {}},
        DragCase{"OffTheLeftEdge", {0, 2}, {-120, 0}, false, {}},
        DragCase{"IntoAHole", {4, 0}, {76, 0}, false, {}},
        DragCase{"OntoAnEmptyCell", {4, 2}, {0, 76}, false, {}},
        DragCase{"OntoALockedCandy", {0, 1}, {76, 0}, false, {}},
        DragCase{"OntoAMovingCandy", {2, 3}, {76, 0}, false, {}}),
    caseName<DragCase>);

TEST(CandyTouchGesture, DragThroughADiagonalCellStillSwapsWithTheNeighbourEnteredAfter) {
    TextBoard board(kBoard);
    CandyTouchGesture gesture(board);
    const loom::Vec2 from = TextBoard::centre({0, 2});
    ASSERT_TRUE(gesture.touchBegan(from));
    gesture.touchMoved(TextBoard::centre({1, 3}));  // diagonal: nothing
    EXPECT_TRUE(board.swaps.empty());
    gesture.touchMoved(TextBoard::centre({0, 3}));  // below the selected candy
    ASSERT_EQ(board.swaps.size(), 1u);
    EXPECT_TRUE(cIndexEqual(board.swaps[0].to, {0, 3}));
}

TEST(CandyTouchGesture, MovesWithoutASelectionDoNothing) {
    TextBoard board(kBoard);
    CandyTouchGesture gesture(board);
    gesture.touchMoved(TextBoard::centre({0, 0}));
    gesture.touchMoved(TextBoard::centre({1, 0}));
    EXPECT_TRUE(board.swaps.empty());
    EXPECT_FALSE(gesture.isSelected());
}

// --- the swap entry point ---

struct ExchangeCase {
    const char* name;
    CandyIndex from, to;
    bool started;
};

class ExchangeTable : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(ExchangeTable, ExchangeStartsOnlyBetweenFreeNeighbours) {
    const ExchangeCase& ec = GetParam();
    TextBoard board(kBoard);
    CandyTouchGesture gesture(board);
    gesture.select({0, 0});
    EXPECT_EQ(gesture.tryToExchange(ec.from, ec.to), ec.started);
    EXPECT_EQ(board.swaps.size(), ec.started ? 1u : 0u);
    // Only a swap that started clears the selection.
    EXPECT_EQ(gesture.isSelected(), !ec.started);
}

INSTANTIATE_TEST_SUITE_P(
    Gesture, ExchangeTable,
    ::testing::Values(ExchangeCase{"Horizontal", {0, 3}, {1, 3}, true},
                      ExchangeCase{"Vertical", {5, 2}, {5, 3}, true},
                      ExchangeCase{"SameCell", {0, 3}, {0, 3}, false},
                      ExchangeCase{"Diagonal", {0, 3}, {1, 2}, false},
                      ExchangeCase{"TwoApart", {0, 3}, {2, 3}, false},
                      ExchangeCase{"WrapsRowEnd", {5, 1}, {0, 2}, false},
                      ExchangeCase{"FromLocked", {1, 1}, {1, 0}, false},
                      ExchangeCase{"ToLocked", {0, 1}, {1, 1}, false},
                      ExchangeCase{"ToEmpty", {3, 1}, {4, 1}, false},
                      ExchangeCase{"ToMoving", {3, 2}, {3, 3}, false},
                      ExchangeCase{"ToHole", {4, 0}, {5, 0}, false},
                      ExchangeCase{"OffTheBoard", {0, 0}, {-1, 0}, false}),
    caseName<ExchangeCase>);

} // namespace
