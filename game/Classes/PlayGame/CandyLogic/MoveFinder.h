#pragma once
// The search for one swap the player could make: a plain swap that lines up three, or two special
// candies side by side (a colour bomb next to any candy counts too). The move found is described by
// three cells for the hint: the candy to move and the two it will line up with.
#include "PlayGame/CandyLogic/BoardSnapshot.h"

#include <array>
#include <optional>

struct MoveHint {
    // Cell 2 is (-1, -1) when only two candies take part (a swap of specials).
    std::array<CandyIndex, 3> cells{cIndex(-1, -1), cIndex(-1, -1), cIndex(-1, -1)};
};

class MoveFinder {
public:
    // The first move found: plain swaps from cell number `startCell` onwards in row-major order
    // (wrapping around), then swaps of specials from the top left. None on a board without a move.
    static std::optional<MoveHint> findMove(const BoardSnapshot& board, int startCell);

    // Moving the candy of `target` into the cell of `from` (and the candy of `from` into `target`)
    // lines up the candy that came from `target`. Locked cells never swap.
    static std::optional<MoveHint> plainSwap(const BoardSnapshot& board, CandyIndex from, CandyIndex target);
    // `from` holds a special candy: it can be swapped with `target` for a special effect.
    static std::optional<MoveHint> specialSwap(const BoardSnapshot& board, CandyIndex from, CandyIndex target);

    // The hint cells of a match whose centre is the cell the moved candy lands in: the two run cells
    // next to the centre (row run first).
    static MoveHint hintFromRun(CandyIndex moved, const DispelRun& run);

    // Neighbours in the order they are tried: left, right, above, below.
    static std::array<CandyIndex, 4> neighbours(CandyIndex c);
};
