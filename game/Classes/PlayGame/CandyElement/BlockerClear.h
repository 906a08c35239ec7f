#pragma once
// The last of a blocker (cream, chocolate) leaves its cell a moment after its break effect
// starts, so that the pieces above wait for it before they fall in.
#include "PlayGame/CandyTypes.h"

#include <functional>

class CandyManager;

// After `delay` seconds, clears `blocker` and MapCellBlocked at the cell and calls `cleared`
// with the board and the cell number. A board that was left meanwhile is not touched. With no
// play layer to wait on it happens at once: a cell must not stay blocked for ever.
void delayClearBlocker(CandyIndex index, MapCellType blocker, float delay,
                       std::function<void(CandyManager& board, int cell)> cleared);
