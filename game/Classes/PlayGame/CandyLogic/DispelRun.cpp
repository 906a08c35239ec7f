/*
 * Finds the matched row and column through a cell and derives the special candy born, its cell,
 * the points and the label position. findDispelRun() builds the run that the other methods read.
 * Spans count steps, not cells: three in a row have a span of 2.
 */
#include "PlayGame/CandyLogic/DispelRun.h"

DispelRun DispelRun::around(CandyIndex centre) {
    DispelRun r;
    r.x = r.left = r.right = centre.x;
    r.y = r.top = r.bottom = centre.y;
    return r;
}

// The centres may differ along a shared line: a row from 2 to 5 contains one from 2 to 4 in the
// same row. An arm of the inner run that lies off this run's lines rules it out.
bool DispelRun::contains(const DispelRun& inner) const {
    const bool sameRow = y == inner.y;
    if (sameRow) {
        if (!(left <= inner.left && inner.right <= right)) return false;
    } else if (inner.hSpan() > 1) {
        return false;
    }
    if (x == inner.x) return top <= inner.top && inner.bottom <= bottom;
    if (inner.vSpan() > 1) return false;
    return sameRow;
}

int32_t DispelRun::length() const {
    int32_t n = hasHorizontal() ? hSpan() + 1 : 1;
    // The crossing cell is already counted, so a 3 by 3 cross gives 3 + 2 = 5.
    if (hasVertical()) n += vSpan();
    return n;
}

CandySpecial DispelRun::bornSpecial() const {
    const int32_t h = hSpan();
    const int32_t v = vSpan();
    // The order matters: five in a row crossed by three makes a colour bomb, and four crossed by
    // three a wrapped bomb, not a stripe.
    if (h > 3 || v > 3) return SpecialColorful;
    if (h >= 2 && v >= 2) return SpecialBomb;
    if (h > 2) return SpecialVertical;    // four in a row: the stripes run across it
    if (v > 2) return SpecialHorizontal;  // four in a column
    return SpecialNone;
}

std::vector<CandyIndex> DispelRun::birthCells() const {
    // The centre is preferred, then the column, then the row. It appears again within the arms,
    // which merely asks birthCell()'s test twice.
    std::vector<CandyIndex> cells{centre()};
    if (hasVertical()) {
        for (int32_t j = top; j <= bottom; ++j) cells.push_back(cIndex(x, j));
    }
    if (hasHorizontal()) {
        for (int32_t i = left; i <= right; ++i) cells.push_back(cIndex(i, y));
    }
    return cells;
}

std::optional<CandyIndex> DispelRun::birthCell(const std::function<bool(CandyIndex)>& canHost) const {
    for (CandyIndex cell : birthCells()) {
        if (canHost(cell)) return cell;
    }
    return std::nullopt;
}

std::vector<CandyIndex> DispelRun::rowCells() const {
    std::vector<CandyIndex> cells;
    if (hasHorizontal()) {
        for (int32_t i = left; i <= right; ++i) cells.push_back(cIndex(i, y));
    }
    return cells;
}

std::vector<CandyIndex> DispelRun::columnCells() const {
    std::vector<CandyIndex> cells;
    if (hasVertical()) {
        for (int32_t j = top; j <= bottom; ++j) cells.push_back(cIndex(x, j));
    }
    return cells;
}

CandyIndex DispelRun::labelCell() const {
    if (hasHorizontal() && hasVertical()) return centre();
    // Rounds down for an even number of cells: columns 2 to 5 give 3, and labelShiftRight() is
    // true because the middle lies between 3 and 4.
    return cIndex((left + right) / 2, (top + bottom) / 2);
}

bool DispelRun::labelShiftRight() const {
    return !(hasHorizontal() && hasVertical()) && hSpan() % 2 == 1;
}

bool DispelRun::labelShiftDown() const {
    return !(hasHorizontal() && hasVertical()) && vSpan() % 2 == 1;
}

int32_t dispelPoints(int32_t length, int32_t combo, int32_t jellyLayers, int32_t timedBombs) {
    // Three cells give 3 * 20 = 60, four give 4 * 30 = 120. The combo multiplies this part only:
    // four cells at combo 1 with one jelly layer make 240 + 1000 = 1240.
    return length * (10 * (length - 3) + 20) * (combo + 1) + 1000 * jellyLayers + 4000 * timedBombs;
}

std::optional<DispelRun> findDispelRun(CandyIndex centre, const std::function<bool(CandyIndex)>& extends) {
    DispelRun r = DispelRun::around(centre);
    while (r.left - 1 >= 0 && extends(cIndex(r.left - 1, r.y))) --r.left;
    while (r.right + 1 <= 8 && extends(cIndex(r.right + 1, r.y))) ++r.right;
    while (r.top - 1 >= 0 && extends(cIndex(r.x, r.top - 1))) --r.top;
    while (r.bottom + 1 <= 8 && extends(cIndex(r.x, r.bottom + 1))) ++r.bottom;
    // A mere pair is folded back to the centre, so it adds nothing to the length, the special or
    // the birth cells of a run in the other direction.
    if (r.hSpan() <= 1) r.left = r.right = r.x;
    if (r.vSpan() <= 1) r.top = r.bottom = r.y;
    if (!r.hasRun()) return std::nullopt;
    return r;
}
