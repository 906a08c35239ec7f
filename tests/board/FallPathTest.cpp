// How far a fall reaches in one column, on plain columns written top row first:
//   - an open board cell   c a candy   # blocked or locked   . off the board
//   v an open cell leading across the gap below   ^ an open cell fed across the gap above
#include "PlayGame/CandyLogic/FallPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The returned function keeps its own copy of rows, so it stays usable after the argument string
// is gone. Any position outside column 0 or past either end of the string gets a default cell with
// onBoard never set, the same answer as for '.'.
FallCellAt columnOf(const std::string& rows) {
    return [rows](CandyIndex at) {
        FallCell cell;
        if (at.x != 0 || at.y < 0 || at.y >= static_cast<int>(rows.size())) return cell;
        const char c = rows[static_cast<size_t>(at.y)];
        if (c == '.') return cell;
        cell.onBoard = true;
        cell.closed = c == '#';
        cell.candy = c == 'c';
        cell.gapBelow = c == 'v';
        cell.gapAbove = c == '^';
        return cell;
    };
}

// Shared by both suites: from is the row where the walk starts and row is the row it must return,
// whether the walk goes down or up.
struct FallCase {
    const char* name;
    const char* column;
    int from;
    int row;
};

class LowestFallRow : public ::testing::TestWithParam<FallCase> {};

// In "--v..c---" the walk from row 0 reaches the 'v' in row 2. The gap covers rows 3 and 4, and
// row 5 beyond it holds a candy, so the fall stays at row 2.
TEST_P(LowestFallRow, StopsAboveWhatHoldsTheFall) {
    const FallCase& c = GetParam();
    EXPECT_EQ(lowestFallRow(cIndex(0, c.from), columnOf(c.column)), c.row) << c.column;
}

// The last argument turns each case's name into the test name, so names must be unique within the
// suite and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fall, LowestFallRow,
    ::testing::Values(FallCase{"AnOpenColumnToTheBottom", "---------", 0, 8},
                      FallCase{"ACandyHoldsIt", "----c----", 0, 3},
                      FallCase{"TheStartingCellIsNotTested", "----c----", 4, 8},
                      FallCase{"ABlockerHoldsIt", "---#-----", 0, 2},
                      FallCase{"AnUnmarkedGapHoldsIt", "---..----", 0, 2},
                      FallCase{"AMarkedGapIsCrossed", "--v..----", 0, 8},
                      FallCase{"ACandyJustBelowTheGapHoldsIt", "--v..c---", 0, 2},
                      FallCase{"AGapToTheBottomLeadsNowhere", "--v......", 0, 2},
                      FallCase{"TheBottomRowFallsNoFurther", "---------", 8, 8}),
    [](const ::testing::TestParamInfo<FallCase>& p) { return std::string(p.param.name); });

class HighestFeedRow : public ::testing::TestWithParam<FallCase> {};

// Unlike the fall, this walk passes candies: "--c-c----" from row 8 still reaches row 0, while the
// '#' in "--#------" ends it at row 3.
TEST_P(HighestFeedRow, OnlyClosedCellsStopTheWalkUp) {
    const FallCase& c = GetParam();
    EXPECT_EQ(highestFeedRow(cIndex(0, c.from), columnOf(c.column)), c.row) << c.column;
}

// In "--..^----" the '^' in row 4 leads over rows 3 and 2 to row 1, and the walk ends at row 0. In
// "..^------" nothing lies beyond the gap, so row 2 is the answer.
INSTANTIATE_TEST_SUITE_P(
    Feed, HighestFeedRow,
    ::testing::Values(FallCase{"AnOpenColumnFromTheTop", "---------", 8, 0},
                      FallCase{"CandiesDoNotStopIt", "--c-c----", 8, 0},
                      FallCase{"ABlockerStopsIt", "--#------", 8, 3},
                      FallCase{"AnUnmarkedGapStopsIt", "--..-----", 8, 4},
                      FallCase{"AMarkedGapIsCrossed", "--..^----", 8, 0},
                      FallCase{"AGapToTheTopLeadsNowhere", "..^------", 8, 2},
                      FallCase{"AnOffBoardStartStaysWhereItIs", "---------", -1, -1}),
    [](const ::testing::TestParamInfo<FallCase>& p) { return std::string(p.param.name); });

}  // namespace
