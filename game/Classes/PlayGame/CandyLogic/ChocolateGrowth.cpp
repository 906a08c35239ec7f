/*
 * Picks the cell that chocolate takes in one growth attempt, working on flags alone.
 * chocolateGrowth() scans the growing cells, and shuffledNeighbours() sets the order in which
 * their neighbours are tried.
 */
#include "PlayGame/CandyLogic/ChocolateGrowth.h"

#include <utility>

namespace {
bool flagged(const std::bitset<kCellCount>& cells, CandyIndex at) {
    // The board test must come first, because neighbours of edge cells can lie outside the bitset.
    return cIndexOnBoard(at) && cells[static_cast<size_t>(cIndexCell(at))];
}
}  // namespace

std::array<CandyIndex, 4> shuffledNeighbours(CandyIndex index, const std::function<long()>& draw) {
    std::array<CandyIndex, 4> around = {cIndex(index.x, index.y + 1), cIndex(index.x, index.y - 1),
                                        cIndex(index.x + 1, index.y), cIndex(index.x - 1, index.y)};
    for (size_t i = 0; i < around.size(); ++i) std::swap(around[i], around[static_cast<size_t>(draw() % 4)]);
    return around;
}

std::optional<CandyIndex> chocolateGrowth(const ChocolateField& field, long start, const std::function<long()>& draw) {
    for (long k = 0; k < kCellCount; ++k) {
        // Wraps past the last cell: from start 80, k = 1 gives cell 0. Cell 14 is column 5, row 1.
        const long c = (start + k) % kCellCount;
        const CandyIndex at = cIndex(static_cast<int32_t>(c % kBoardSize), static_cast<int32_t>(c / kBoardSize));
        if (!field.grows[static_cast<size_t>(c)]) continue;
        for (CandyIndex next : shuffledNeighbours(at, draw)) {
            if (flagged(field.swallowable, next)) return next;
        }
    }
    return std::nullopt;
}
