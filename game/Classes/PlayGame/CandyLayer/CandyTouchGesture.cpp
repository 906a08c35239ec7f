#include "PlayGame/CandyLayer/CandyTouchGesture.h"

#include <cstdlib>

bool CandyTouchGesture::isOrthogonalNeighbour(CandyIndex a, CandyIndex b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return dx + dy == 1;
}

bool CandyTouchGesture::selectableCellUnder(loom::Vec2 point, CandyIndex& cell) const {
    CandyIndex under = cell;
    if (!_board.cellUnder(point, under) || !_board.isSelectable(under)) return false;
    cell = under;
    return true;
}

bool CandyTouchGesture::touchBegan(loom::Vec2 point) {
    if (!selectableCellUnder(point, _touchIndex)) return false;
    if (_selected && tryToExchange(_selectedIndex, _touchIndex)) return true;
    // A far cell, the selected cell itself, or a selection whose candy has meanwhile gone
    // (cleared, locked, eaten by chocolate): the touched candy becomes the selection.
    select(_touchIndex);
    return true;
}

void CandyTouchGesture::touchMoved(loom::Vec2 point) {
    if (!_selected) return;
    CandyIndex under = _touchIndex;
    if (!selectableCellUnder(point, under)) return;
    _touchIndex = under;
    tryToExchange(_selectedIndex, under);
}

bool CandyTouchGesture::tryToExchange(CandyIndex from, CandyIndex to) {
    if (!isOrthogonalNeighbour(from, to)) return false;
    // The move itself refuses an empty or locked cell; a candy in motion must not be sent off
    // a second time. Answer false then, so that no caller counts a swap that never started.
    if (!_board.isSelectable(from) || !_board.isSelectable(to)) return false;
    if (!_board.startSwap(from, to)) return false;
    clearSelection();
    return true;
}

void CandyTouchGesture::select(CandyIndex cell) {
    _selected = true;
    _selectedIndex = cell;
    _board.showSelection(true, cell);
}

void CandyTouchGesture::clearSelection() {
    const bool was = _selected;
    _selected = false;
    if (was) _board.showSelection(false, _selectedIndex);
}
