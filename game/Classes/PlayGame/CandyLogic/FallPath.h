#pragma once
// How far a fall reaches in one column. Rows grow downwards (row 0 is the top). A fall crosses
// the non-board cells of a gap only from a cell marked to lead across it, and stops above a cell
// that is closed (off the board, blocked or locked) or holds a candy. The walk up from a hole,
// to the highest cell that could feed it, is stopped by closed cells only: candies are what
// would fall. Decisions on what each cell is, so they can be checked on plain columns.
#include "PlayGame/CandyTypes.h"

#include <functional>

// What a fall sees of one cell; the default is a cell off the board.
struct FallCell {
    bool onBoard = false;
    bool closed = true;      // off the board, blocked or locked
    bool candy = false;      // holds a candy (resting or on its way)
    bool gapBelow = false;   // leads across the non-board cells below
    bool gapAbove = false;   // is fed across the non-board cells above
};

using FallCellAt = std::function<FallCell(CandyIndex)>;

// The lowest row a fall starting at `from` can reach in its column (`from` itself is not tested).
int lowestFallRow(CandyIndex from, const FallCellAt& cellAt);
// The highest row from which a fall could reach `to`.
int highestFeedRow(CandyIndex to, const FallCellAt& cellAt);
