/*
 * Walks one column a cell at a time, down or up, to find where a fall ends or where it could
 * start. `cellAt` is also asked about rows past the edge and must answer them as off the board.
 */
#include "PlayGame/CandyLogic/FallPath.h"

int lowestFallRow(CandyIndex from, const FallCellAt& cellAt) {
    const int x = from.x;
    int r = from.y;
    while (r < kBoardSize) {
        int j = r;
        if (cellAt(cIndex(x, j)).gapBelow) {
            // If rows 3 and 4 are a gap, row 2 moves j on to 4 and row 5 is tested next.
            while (!cellAt(cIndex(x, j + 1)).onBoard) {
                ++j;
                if (j >= kBoardSize) return r;  // nothing below the gap
            }
        }
        const FallCell below = cellAt(cIndex(x, j + 1));
        if (below.closed || below.candy) return r;
        r = j + 1;
    }
    return r;
}

int highestFeedRow(CandyIndex to, const FallCellAt& cellAt) {
    const int x = to.x;
    int r = to.y;
    while (r >= 0) {
        int k = r;
        if (cellAt(cIndex(x, k)).gapAbove) {
            while (!cellAt(cIndex(x, k - 1)).onBoard) {
                --k;
                if (k < 0) return r;  // nothing above the gap
            }
        }
        if (cellAt(cIndex(x, k - 1)).closed) return r;
        r = k - 1;
    }
    return r;
}
