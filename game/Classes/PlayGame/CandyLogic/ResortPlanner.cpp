/*
 * Works out where each piece of a reshuffled pool goes, on its own copy of the board. The calls
 * build on each other: getMapDispelFlag picks the plant cells, getColorCount and sortColorCount
 * rank the colours, setCandyCanDispel plants three pieces, and backTrackingResort fills the rest
 * around them. A piece is known by its number: _poolOrder lists those still waiting, _pieceAt maps
 * cell to piece and _destination maps piece to cell, and these must stay in step with the board.
 */
#include "PlayGame/CandyLogic/ResortPlanner.h"

#include <algorithm>

namespace {

CandyIndex cellIndex(int cellNo) { return cIndex(cellNo % kBoardSize, cellNo / kBoardSize); }

} // namespace

ResortPlanner::ResortPlanner(const BoardSnapshot& board, const std::array<bool, kCellCount>& refillMask,
                             std::vector<PoolPiece> pool)
    : _board(board), _mask(refillMask), _pieces(std::move(pool)) {
    _poolOrder.resize(_pieces.size());
    for (size_t n = 0; n < _pieces.size(); ++n) _poolOrder[n] = static_cast<int>(n);
    _destination.assign(_pieces.size(), cIndex(-1, -1));
    _pieceAt.fill(-1);
    // The order the counts start in decides between colours of equal count.
    const CandyColor order[6] = {ColorRed, ColorBlue, ColorGreen, ColorYellow, ColorOrange, ColorPurple};
    for (size_t i = 0; i < 6; ++i) _counts[i] = ColourCount{order[i], 0};
}

bool ResortPlanner::masked(CandyIndex i) const {
    return cIndexOnBoard(i) && _mask[static_cast<size_t>(cIndexCell(i))];
}

// `p` is the first of three masked cells along (dx, dy), and a fourth masked cell completes the
// pattern. With p = (3, 4) going right and (2, 4) masked, the plant becomes (2, 4), (4, 4), (5,
// 4), and (3, 4) is the gap that the swap fills.
bool ResortPlanner::getMapDispelFlagByIndex(CandyIndex p, int dx, int dy) {
    const CandyIndex d{dx, dy};
    const CandyIndex e{dy, dx};
    auto step = [](CandyIndex a, CandyIndex by, int k) { return cIndex(a.x + by.x * k, a.y + by.y * k); };
    std::array<CandyIndex, 3> plant{p, step(p, d, 1), step(p, d, 2)};
    for (CandyIndex c : plant) {
        if (!masked(c)) return false;
    }
    if (masked(step(p, d, -1))) {
        plant[0] = step(p, d, -1);  // A, gap, A, A
    } else if (masked(step(p, d, 3))) {
        plant[2] = step(p, d, 3);   // A, A, gap, A
    } else {
        bool found = false;
        for (size_t i = 0; i < 3 && !found; ++i) {
            if (masked(step(plant[i], e, -1))) {
                plant[i] = step(plant[i], e, -1);
                found = true;
            } else if (masked(step(plant[i], e, 1))) {
                plant[i] = step(plant[i], e, 1);
                found = true;
            }
        }
        if (!found) return false;
    }
    // Stored only on success, so a negative x in _plant[0] still means that no plant was found.
    _plant = plant;
    return true;
}

bool ResortPlanner::getMapDispelFlag() {
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            if (getMapDispelFlagByIndex(cIndex(x, y), 1, 0) || getMapDispelFlagByIndex(cIndex(x, y), 0, 1)) return true;
        }
    }
    return false;
}

void ResortPlanner::getColorCount() {
    for (ColourCount& c : _counts) {
        c.count = static_cast<int>(std::count_if(_poolOrder.begin(), _poolOrder.end(), [&](int piece) {
            return _pieces[static_cast<size_t>(piece)].colour == c.colour;
        }));
    }
}

void ResortPlanner::sortColorCount() {
    for (size_t i = 0; i < _counts.size(); ++i) {
        for (size_t j = i + 1; j < _counts.size(); ++j) {
            // With >= equal counts swap as well: when all six are equal, the starting order ends
            // up reversed, purple first and red last.
            if (_counts[j].count >= _counts[i].count) std::swap(_counts[i], _counts[j]);
        }
    }
}

long ResortPlanner::getCandyInArrayByColor(CandyColor colour) const {
    auto it = std::find_if(_poolOrder.begin(), _poolOrder.end(), [&](int piece) {
        return _pieces[static_cast<size_t>(piece)].colour == colour;
    });
    return it == _poolOrder.end() ? -1 : static_cast<long>(it - _poolOrder.begin());
}

int ResortPlanner::takeFirstOfColour(CandyColor colour) {
    const long slot = getCandyInArrayByColor(colour);
    if (slot < 0) return -1;
    const int piece = _poolOrder[static_cast<size_t>(slot)];
    _poolOrder.erase(_poolOrder.begin() + slot);
    return piece;
}

void ResortPlanner::placePiece(int piece, CandyIndex cell) {
    const PoolPiece& p = _pieces[static_cast<size_t>(piece)];
    _board.put(cell, p.colour, p.special);
    _pieceAt[static_cast<size_t>(cIndexCell(cell))] = piece;
    _destination[static_cast<size_t>(piece)] = cell;
}

void ResortPlanner::unplace(CandyIndex cell) {
    int& piece = _pieceAt[static_cast<size_t>(cIndexCell(cell))];
    if (piece < 0) return;
    _destination[static_cast<size_t>(piece)] = cIndex(-1, -1);
    // The piece rejoins at the end of the pool, so another waiting piece of its colour, if there
    // is one, is taken before it next time.
    _poolOrder.push_back(piece);
    piece = -1;
    _board.clear(cell);
}

bool ResortPlanner::setCandyCanDispel() {
    if (_plant[0].x < 0) return false;
    for (ColourCount& record : _counts) {
        // The counts are sorted, so no later colour has three either. The test also guards the
        // next line: takeFirstOfColour answers -1 for a missing colour and placePiece would use
        // that as an index, so the counts must match the pool.
        if (record.count <= 2) return false;
        for (CandyIndex cell : _plant) placePiece(takeFirstOfColour(record.colour), cell);
        record.count -= 3;
        const bool linesUp = std::any_of(_plant.begin(), _plant.end(),
                                         [&](CandyIndex cell) { return _board.runAt(cell).has_value(); });
        if (!linesUp) return true;
        for (CandyIndex cell : _plant) unplace(cell);
        record.count += 3;
    }
    return false;
}

bool ResortPlanner::placeChecked(int piece, CandyIndex cell) {
    placePiece(piece, cell);
    if (!_board.runAt(cell)) return true;
    // unplace would not do here: the callers remove the piece from _poolOrder only after success,
    // so pushing it back would list it twice.
    _pieceAt[static_cast<size_t>(cIndexCell(cell))] = -1;
    _destination[static_cast<size_t>(piece)] = cIndex(-1, -1);
    _board.clear(cell);
    return false;
}

// Moves the cell at `pos` on to its next colour. When all six have failed there, steps back to the
// previous cell the search filled, takes its piece back and moves that cell on instead. Answers true
// when `pos` stayed where it was.
bool ResortPlanner::backTrackingGetNextColor(int& pos) {
    bool stayed = true;
    while (true) {
        ++_steps;
        int& current = _currentColour[static_cast<size_t>(pos)];
        // A cell that started at 4 tries 4, 5, 0, 1, 2, 3; coming round to 4 means all six failed,
        // and leaves the cell ready for a fresh round.
        current = (current + 1) % 6;
        if (current != _firstColour[static_cast<size_t>(pos)]) return stayed;
        int back = pos - 1;
        // Planted cells hold a piece but have colour -1, because they were filled before the
        // search began, so stepping back passes over them and the plant survives.
        while (back >= 0 && !(_currentColour[static_cast<size_t>(back)] != -1 &&
                              _pieceAt[static_cast<size_t>(back)] >= 0)) {
            --back;
        }
        if (back < 0) {
            _exhausted = true;  // every arrangement has been tried
            return false;
        }
        pos = back;
        unplace(cellIndex(pos));
        stayed = false;
    }
}

// _steps and _exhausted are not reset here, so one planner serves one search.
bool ResortPlanner::backTrackingResort(const std::function<long()>& random) {
    for (int n = 0; n < kCellCount; ++n) {
        const bool open = _mask[static_cast<size_t>(n)] && !_board.at(cellIndex(n)).candy;
        // -1 marks a cell the search must leave alone, so `random` must not answer negative
        // numbers, whose sign % would keep.
        const int first = open ? static_cast<int>(random() % 6) : -1;
        _firstColour[static_cast<size_t>(n)] = _currentColour[static_cast<size_t>(n)] = first;
    }
    int pos = 0;
    while (pos < kCellCount && !_exhausted && _steps < kMaxSearchSteps) {
        ++_steps;
        const CandyIndex cell = cellIndex(pos);
        if (_currentColour[static_cast<size_t>(pos)] == -1 || _board.at(cell).candy) {
            ++pos;
            continue;
        }
        // The first pool piece of the cell's colour; a colour with none left is skipped.
        long slot = -1;
        while (slot < 0 && !_exhausted) {
            slot = getCandyInArrayByColor(static_cast<CandyColor>(_currentColour[static_cast<size_t>(pos)]));
            if (slot < 0 && !backTrackingGetNextColor(pos)) break;
        }
        // No slot here means the search stepped back or ran out; `cell` belongs to the old
        // position, so the outer loop works it out again.
        if (slot < 0) continue;
        const int piece = _poolOrder[static_cast<size_t>(slot)];
        if (placeChecked(piece, cell)) {
            _poolOrder.erase(_poolOrder.begin() + slot);
            ++pos;
        } else {
            backTrackingGetNextColor(pos);
        }
    }
    // The answer is also false when every cell is done but the pool held more pieces than there
    // were open cells.
    if (pos >= kCellCount && _poolOrder.empty()) return true;
    placeRemainder();
    return false;
}

// After the search gave up: each open cell takes the first pool piece that makes no match there, or
// the first piece at all.
void ResortPlanner::placeRemainder() {
    for (int n = 0; n < kCellCount && !_poolOrder.empty(); ++n) {
        const CandyIndex cell = cellIndex(n);
        if (!_mask[static_cast<size_t>(n)] || _board.at(cell).candy) continue;
        bool placed = false;
        for (size_t k = 0; k < _poolOrder.size() && !placed; ++k) {
            const int piece = _poolOrder[k];
            if (placeChecked(piece, cell)) {
                _poolOrder.erase(_poolOrder.begin() + static_cast<long>(k));
                placed = true;
            }
        }
        if (!placed) {
            // Accepts a match rather than leave the piece out; readyMatches then reports the cell.
            placePiece(_poolOrder.front(), cell);
            _poolOrder.erase(_poolOrder.begin());
        }
    }
}

std::vector<CandyIndex> ResortPlanner::readyMatches() const {
    std::vector<CandyIndex> cells;
    for (CandyIndex cell : _destination) {
        // A piece that was never placed still has (-1, -1) and is passed over.
        if (cIndexOnBoard(cell) && _board.runAt(cell)) cells.push_back(cell);
    }
    return cells;
}
