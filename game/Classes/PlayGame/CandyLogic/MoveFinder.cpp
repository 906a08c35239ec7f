/*
 * Searches a board snapshot for one possible swap in two passes over the cells. The first swaps
 * each candy with its neighbours on a copy of the board and looks for a run; only when that finds
 * nothing does the second look for swaps that work through specials. The first hit ends the
 * search.
 */
#include "PlayGame/CandyLogic/MoveFinder.h"

namespace {

// Kinds that never take part in a special swap.
bool isInertSpecial(CandySpecial s) {
    return s == SpecialExplosion || s == SpecialIngredient || s == SpecialLicorice;
}

} // namespace

std::array<CandyIndex, 4> MoveFinder::neighbours(CandyIndex c) {
    return {cIndex(c.x - 1, c.y), cIndex(c.x + 1, c.y), cIndex(c.x, c.y - 1), cIndex(c.x, c.y + 1)};
}

std::optional<MoveHint> MoveFinder::findMove(const BoardSnapshot& board, int startCell) {
    for (int n = 0; n < kCellCount; ++n) {
        // In C++ % keeps the sign, so -5 stays -5 at first; adding kCellCount before the second %
        // gives a valid cell number for a negative `startCell` too.
        const int cellNo = ((startCell % kCellCount) + kCellCount + n) % kCellCount;
        const CandyIndex c = cIndex(cellNo % kBoardSize, cellNo / kBoardSize);
        if (!board.at(c).candy) continue;
        for (CandyIndex t : neighbours(c)) {
            if (auto hint = plainSwap(board, c, t)) return hint;
        }
    }
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const CandyIndex c = cIndex(x, y);
            const SnapshotCell& cell = board.at(c);
            if (!cell.candy || cell.special == SpecialNone || isInertSpecial(cell.special)) continue;
            for (CandyIndex t : neighbours(c)) {
                if (auto hint = specialSwap(board, c, t)) return hint;
            }
        }
    }
    return std::nullopt;
}

std::optional<MoveHint> MoveFinder::plainSwap(const BoardSnapshot& board, CandyIndex from, CandyIndex target) {
    if (!board.at(from).candy || !board.at(target).candy) return std::nullopt;
    if (board.at(from).locked || board.at(target).locked) return std::nullopt;
    BoardSnapshot trial = board;
    trial.swapPieces(from, target);
    // After the swap the candy from `target` stands at `from`, so only a run through `from`
    // counts. The opposite direction gets its turn when findMove reaches `target` as its own
    // centre.
    const std::optional<DispelRun> run = trial.runAt(from);
    if (!run) return std::nullopt;
    return hintFromRun(target, *run);
}

std::optional<MoveHint> MoveFinder::specialSwap(const BoardSnapshot& board, CandyIndex from, CandyIndex target) {
    const SnapshotCell& mover = board.at(from);
    const SnapshotCell& other = board.at(target);
    if (!mover.candy || !other.candy || isInertSpecial(other.special)) return std::nullopt;
    if (mover.locked || other.locked) return std::nullopt;
    // SpecialColorful goes with a plain candy too; other movers need a special partner. The
    // mover's own kind is checked in findMove, not here.
    if (mover.special != SpecialColorful && other.special == SpecialNone) return std::nullopt;
    MoveHint hint;
    hint.cells = {from, target, cIndex(-1, -1)};
    return hint;
}

MoveHint MoveFinder::hintFromRun(CandyIndex moved, const DispelRun& run) {
    MoveHint hint;
    hint.cells[0] = moved;
    auto besideCentre = [](int32_t centre, int32_t first, int32_t last) -> std::array<int32_t, 2> {
        // In a run over columns 2 to 5, centre 5 gives 3 and 4, centre 2 also gives 3 and 4, and
        // centre 3 gives 2 and 4.
        if (centre == last) return {centre - 2, centre - 1};
        if (centre == first) return {centre + 1, centre + 2};
        return {centre - 1, centre + 1};
    };
    if (run.hasHorizontal()) {
        const auto cols = besideCentre(run.x, run.left, run.right);
        hint.cells[1] = cIndex(cols[0], run.y);
        hint.cells[2] = cIndex(cols[1], run.y);
    } else {
        const auto rows = besideCentre(run.y, run.top, run.bottom);
        hint.cells[1] = cIndex(run.x, rows[0]);
        hint.cells[2] = cIndex(run.x, rows[1]);
    }
    return hint;
}
