#pragma once
// The shape of one match seen from one centre candy, and the rules that follow from the shape alone:
// whether it holds a run, whether it lies inside another match, which special it earns, which cells
// may host that special, how many points it is worth and where its score label stands.
// Nothing here touches the board or a sprite, so the rules can be checked on plain grids.
#include "PlayGame/CandyTypes.h"

#include <functional>
#include <optional>
#include <vector>

struct DispelRun {
    int32_t x = 0;       // the centre candy
    int32_t y = 0;
    int32_t left = 0;    // first and last column of the run on row y
    int32_t right = 0;
    int32_t top = 0;     // first and last row of the run on column x
    int32_t bottom = 0;

    static DispelRun around(CandyIndex centre);

    CandyIndex centre() const { return cIndex(x, y); }
    int32_t hSpan() const { return right - left; }
    int32_t vSpan() const { return bottom - top; }
    bool hasHorizontal() const { return hSpan() >= 2; }
    bool hasVertical() const { return vSpan() >= 2; }
    bool hasRun() const { return hasHorizontal() || hasVertical(); }

    // Whether `inner` lies inside this match (same row: its row range within ours, other row: no
    // row run of its own; the same for columns).
    bool contains(const DispelRun& inner) const;

    // Candies counted for the score: the row run, plus the column run without the centre twice.
    int32_t length() const;

    // The special this shape earns: a colour bomb for five or more in a line, a wrapped bomb where a
    // row and a column cross, stripes across the line for four, nothing for three.
    CandySpecial bornSpecial() const;

    // Cells that may host the new special, in order of preference: the centre, then the column run top
    // to bottom, then the row run left to right.
    std::vector<CandyIndex> birthCells() const;
    // The first of the birth cells that `canHost` accepts (a plain candy on a board cell).
    std::optional<CandyIndex> birthCell(const std::function<bool(CandyIndex)>& canHost) const;

    // The cells a clear walks: the row run left to right, then the column run top to bottom. The
    // centre appears once per run it belongs to.
    std::vector<CandyIndex> rowCells() const;
    std::vector<CandyIndex> columnCells() const;

    // Cell and half-cell shift (right, down) of the score label: between the two middle cells of an
    // even line, on the centre of a crossing.
    CandyIndex labelCell() const;
    bool labelShiftRight() const;
    bool labelShiftDown() const;
};

// Score of one match of `length` candies at combo count `combo`, with the jelly layers and timed
// bombs it removed.
int32_t dispelPoints(int32_t length, int32_t combo, int32_t jellyLayers, int32_t timedBombs);

// Grows the two lines through `centre` while `extends` answers true for the next cell, collapses a
// line of two back to the centre, and answers the match, or nothing when neither line has three.
// `extends` is asked only for cells on the board.
std::optional<DispelRun> findDispelRun(CandyIndex centre, const std::function<bool(CandyIndex)>& extends);
