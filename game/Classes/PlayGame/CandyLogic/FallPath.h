#pragma once
// How far a fall reaches in one column. Rows grow downwards (row 0 is the top). A fall crosses
// the non-board cells of a gap only from a cell marked to lead across it, and stops above a cell
// that is closed (off the board, blocked or locked) or holds a candy. The walk up from a hole,
// to the highest cell that could feed it, is stopped by closed cells only: candies are what
// would fall. Decisions on what each cell is, so they can be checked on plain columns.
#include "PlayGame/CandyTypes.h"

#include <functional>
#include <utility>

// What a fall sees of one cell; the default is a cell off the board.
struct FallCell {
    bool onBoard = false;
    bool closed = true;      // off the board, blocked or locked
    bool candy = false;      // holds a candy (resting or on its way)
    bool gapBelow = false;   // leads across the non-board cells below
    bool gapAbove = false;   // is fed across the non-board cells above
};

// Tests hand plain columns in through this; the board passes its own cell reader straight to
// the templates, since the walks run for every cell of every frame.
using FallCellAt = std::function<FallCell(CandyIndex)>;

// The lowest row a fall starting at `from` can reach in its column (`from` itself is not tested).
template <class CellAt>
int lowestFallRow(CandyIndex from, const CellAt& cellAt) {
    const int x = from.x;
    int r = from.y;
    while (r < kBoardSize) {
        int j = r;
        if (cellAt(cIndex(x, j)).gapBelow) {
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

// The highest row from which a fall could reach `to`.
template <class CellAt>
int highestFeedRow(CandyIndex to, const CellAt& cellAt) {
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
