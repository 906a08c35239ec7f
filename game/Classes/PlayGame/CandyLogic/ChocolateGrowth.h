#pragma once
// Where chocolate grows: one growth attempt looks at the growing cells (ordinary chocolate, or
// the factories) in reading order from a random start, wrapping round the board, and lets the
// first one that can reach a swallowable neighbour take it. Each growing cell tried shuffles its
// four edge neighbours with four draws of the board's generator, tried or not, so the draws
// follow the board exactly. A decision on plain flags, so it can be checked without a board.
#include "PlayGame/CandyTypes.h"

#include <array>
#include <bitset>
#include <functional>
#include <optional>

struct ChocolateField {
    std::bitset<kCellCount> grows;        // the cells that may grow this attempt
    std::bitset<kCellCount> swallowable;  // the cells whose piece chocolate may take
};

// The four edge neighbours of a cell (below, above, right, left), shuffled: the i-th is exchanged
// with the one `draw() % 4` names, for i = 0 to 3. Off-board neighbours stay in the list.
std::array<CandyIndex, 4> shuffledNeighbours(CandyIndex index, const std::function<long()>& draw);

// The cell the growth takes, or none. `start` is a cell number (row * 9 + column) below 81.
std::optional<CandyIndex> chocolateGrowth(const ChocolateField& field, long start, const std::function<long()>& draw);
