#pragma once
// The board played from the keyboard. A cursor stands on one board cell; the arrows move it
// to the next board cell that way (holes are stepped over, the edge stops it). Space or Enter
// picks up the candy under it, which is the touch gesture's selection; an arrow then swaps the
// picked candy with its neighbour through the same entry point a finger's drag uses, and the
// cursor follows the candy. Picking up again, or Escape, puts it down.
#include "PlayGame/CandyLayer/CandyTouchGesture.h"
#include "PlayGame/CandyTypes.h"

// What the cursor needs to know of the board beyond what the touch gesture asks.
class CandyCursorBoard : public CandyTouchBoard {
public:
    // The cell is part of the board (not a hole, not off the 9 x 9 grid).
    virtual bool isBoardCell(CandyIndex cell) const = 0;
};

class CandyKeyCursor {
public:
    CandyKeyCursor(const CandyCursorBoard& board, CandyTouchGesture& gesture) : _board(board), _gesture(gesture) {}

    // Puts the cursor on a board cell; false (and nothing changes) for a cell that is not one.
    bool place(CandyIndex cell);
    // The cursor's first cell: the board cell nearest the middle (the first in reading order
    // among equals). False on a board without cells.
    bool placeAtStart();
    bool isPlaced() const { return _placed; }
    CandyIndex getCell() const { return _cell; }

    // An arrow. With a candy picked up: swaps it with that neighbour and answers true when the
    // swap started (the cursor is then on the neighbour); a refused swap keeps the pick-up.
    // Without: moves the cursor and answers false.
    bool move(int dx, int dy);
    // Space or Enter: picks up the candy under the cursor if the player may move it, or puts
    // the picked candy down when it is the one under the cursor.
    void pick();
    // Escape: puts the picked candy down. False when nothing was picked up.
    bool cancel();
    bool isPickedUp() const { return _gesture.isSelected(); }

private:
    const CandyCursorBoard& _board;
    CandyTouchGesture& _gesture;
    CandyIndex _cell{-1, -1};
    bool _placed = false;
};
