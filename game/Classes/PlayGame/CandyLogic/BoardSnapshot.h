#pragma once
// A copy of what the match rules see of a resting board: which cells belong to the board, which hold
// a candy, its colour and special kind, and which are locked. The move search, the starting fill and
// the reshuffle plan their work on a snapshot and only then touch the real pieces, so they can be
// checked on hand-made grids.
#include "PlayGame/CandyLogic/DispelRun.h"

#include <array>
#include <optional>
#include <string>

struct SnapshotCell {
    bool exists = false;   // the cell belongs to the board
    bool candy = false;    // a piece rests here
    CandyColor colour = ColorRed;
    CandySpecial special = SpecialNone;
    bool locked = false;
    bool resting = true;   // a piece still busy (moving, being cleared) lengthens no run
};

class BoardSnapshot {
public:
    // Off-board indices read as a cell that does not exist; writes to them are ignored.
    const SnapshotCell& at(CandyIndex i) const;
    SnapshotCell* cell(CandyIndex i);

    void put(CandyIndex i, CandyColor colour, CandySpecial special = SpecialNone);
    void clear(CandyIndex i);
    // Exchanges the pieces of two cells (the cells' own lock and existence stay).
    void swapPieces(CandyIndex a, CandyIndex b);

    // A neighbour that lengthens a run of `colour`: a resting candy of that colour that is not a
    // bomb waiting for its second blast. The centre of a run need not be resting.
    bool extendsRun(CandyIndex i, CandyColor colour) const;
    // The match around the candy at `centre`; none unless it holds a candy of an ordinary colour.
    std::optional<DispelRun> runAt(CandyIndex centre) const;
    // Whether any candy of the board stands in a match right now.
    bool hasAnyRun() const;

    // One character per cell, rows top first: '.' off the board, '-' empty, the colour letter
    // (r b g o y p) of a plain candy, upper case for a special one, '*' for a colour bomb, 'i'
    // for an ingredient, 'l' for licorice. For log lines and test failures.
    std::string toText() const;

private:
    std::array<SnapshotCell, kCellCount> _cells{};
};
