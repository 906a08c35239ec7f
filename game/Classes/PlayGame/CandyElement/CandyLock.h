#pragma once
// Locks: a cage over a candy. A locked candy is not swapped, does not fall and is not cleared;
// the first clear that reaches it breaks the lock instead (MapCellLock is the truth, read by
// swaps, gravity, hints and chocolate). This class keeps one cage sprite per cell in the board
// layer's top obstacle parent, over the candies.
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"

#include <array>

class CandyLockCell;

class CandyLock {
public:
    static constexpr int kBreakPoints = 60;

    CandyLock();
    ~CandyLock();
    CandyLock(const CandyLock&) = delete;
    CandyLock& operator=(const CandyLock&) = delete;

    // At board start: a cage on every locked cell, column by column, each from the bottom row up.
    void createLocksWithMapData();
    // Makes and places one cage, replacing any in the cell's slot. The map bit is not touched.
    void addCandyLockCell(CandyIndex index);
    // Breaks the lock of a cell: the bit goes, and a cage that was drawn earns 60 points in the
    // colour of the candy it held and shows the break. Nothing happens on an unlocked cell.
    void removeCandyLockCell(CandyIndex index);

    // The cage in a cell's slot, or null.
    CandyLockCell* getLockCell(CandyIndex index) const;

private:
    std::array<loom::RefPtr<CandyLockCell>, kCellCount> locks;  // all empty; no `{}`, which needs the complete type
};
