/*
 * Walks a cursor over the board for keyboard play and turns key presses into calls on the shared
 * touch gesture. The picked candy is known to the gesture alone, so the cursor stores just its own
 * cell and asks for the selection each time. Moving and picking first give an unplaced cursor its
 * starting cell.
 */
#include "PlayGame/CandyLayer/CandyKeyCursor.h"

#include <cstdlib>

bool CandyKeyCursor::place(CandyIndex cell) {
    if (!_board.isBoardCell(cell)) return false;
    _cell = cell;
    _placed = true;
    return true;
}

bool CandyKeyCursor::placeAtStart() {
    constexpr int kMiddle = kBoardSize / 2;
    int best = -1;
    CandyIndex bestCell{-1, -1};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const CandyIndex cell = cIndex(x, y);
            if (!_board.isBoardCell(cell)) continue;
            // Steps along both axes are added up: with the middle at 4, cell (3, 4) is at distance
            // 1 and (3, 3) at 2.
            const int distance = std::abs(x - kMiddle) + std::abs(y - kMiddle);
            if (best < 0 || distance < best) {
                best = distance;
                bestCell = cell;
            }
        }
    }
    return best >= 0 && place(bestCell);
}

bool CandyKeyCursor::move(int dx, int dy) {
    if (_gesture.isSelected()) {
        // The swap starts from the gesture's cell, not the cursor's, since a finger may have
        // picked a candy elsewhere.
        const CandyIndex from = _gesture.getSelectedIndex();
        const CandyIndex to = cIndex(from.x + dx, from.y + dy);
        if (!_gesture.tryToExchange(from, to)) return false;
        place(to);
        return true;
    }
    if (!_placed && !placeAtStart()) return false;
    for (CandyIndex next = cIndex(_cell.x + dx, _cell.y + dy);
         next.x >= 0 && next.x < kBoardSize && next.y >= 0 && next.y < kBoardSize;
         next = cIndex(next.x + dx, next.y + dy)) {
        if (place(next)) break;
    }
    return false;
}

void CandyKeyCursor::pick() {
    if (!_placed && !placeAtStart()) return;
    if (_gesture.isSelected() && cIndexEqual(_gesture.getSelectedIndex(), _cell)) {
        _gesture.clearSelection();
        return;
    }
    if (_board.isSelectable(_cell)) _gesture.select(_cell);
}

bool CandyKeyCursor::cancel() {
    if (!_gesture.isSelected()) return false;
    _gesture.clearSelection();
    return true;
}
