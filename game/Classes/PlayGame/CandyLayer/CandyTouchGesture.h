#pragma once
// The player's finger turned into swaps. A touch on a candy selects it; a later touch on an
// orthogonal neighbour, or a drag that enters a neighbour's cell, swaps the two; a touch on
// any other candy moves the selection there. Where the board is and what it holds is asked
// of a CandyTouchBoard, so the gesture can be tried on a board written as text, without a scene.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

// What the gesture needs to know of the board and what it asks of it.
class CandyTouchBoard {
public:
    virtual ~CandyTouchBoard() = default;
    // The board cell under a point in design units; false off the board and over a hole.
    virtual bool cellUnder(loom::Vec2 point, CandyIndex& cell) const = 0;
    // The cell holds a resting, unlocked candy that the player may move.
    virtual bool isSelectable(CandyIndex cell) const = 0;
    // Starts the player's swap of two neighbouring selectable cells; false if it was refused.
    virtual bool startSwap(CandyIndex from, CandyIndex to) = 0;
    // The selection changed: show the marker over the cell, or hide it.
    virtual void showSelection(bool selected, CandyIndex cell) = 0;
};

class CandyTouchGesture {
public:
    explicit CandyTouchGesture(CandyTouchBoard& board) : _board(board) {}

    // A finger came down. True when the gesture claims the touch (it selected or swapped).
    bool touchBegan(loom::Vec2 point);
    // The claimed finger moved: entering a neighbour of the selected candy swaps them.
    void touchMoved(loom::Vec2 point);
    // The claimed finger was lifted. A tap keeps its selection for the next touch.
    void touchEnded(loom::Vec2 point) { (void)point; }

    // The selectable cell under a point; false (and cell unchanged) when there is none.
    bool selectableCellUnder(loom::Vec2 point, CandyIndex& cell) const;
    // Swaps two cells if they are orthogonal neighbours that both hold selectable candies and
    // the board starts the swap; the selection is then cleared. False, and nothing changes,
    // otherwise.
    bool tryToExchange(CandyIndex from, CandyIndex to);

    void select(CandyIndex cell);
    void clearSelection();
    bool isSelected() const { return _selected; }
    CandyIndex getSelectedIndex() const { return _selectedIndex; }
    // The cell under the latest touch that landed on a selectable candy.
    CandyIndex getTouchIndex() const { return _touchIndex; }

    static bool isOrthogonalNeighbour(CandyIndex a, CandyIndex b);

private:
    CandyTouchBoard& _board;
    bool _selected = false;
    CandyIndex _selectedIndex{-1, -1};
    CandyIndex _touchIndex{-1, -1};
};
