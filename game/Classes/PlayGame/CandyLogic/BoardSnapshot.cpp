/*
 * Keeps the board as plain cells that can be edited and searched for runs. Reads go through at()
 * and writes through cell(), which both check the index, so the other methods accept positions off
 * the board. hasAnyRun tries runAt on one cell after another, and runAt hands extendsRun to
 * findDispelRun as the matching rule.
 */
#include "PlayGame/CandyLogic/BoardSnapshot.h"

namespace {
// at() returns a reference, so its off-board answer has to outlive the call.
const SnapshotCell kOffBoard{};
}

const SnapshotCell& BoardSnapshot::at(CandyIndex i) const {
    return cIndexOnBoard(i) ? _cells[static_cast<size_t>(cIndexCell(i))] : kOffBoard;
}

SnapshotCell* BoardSnapshot::cell(CandyIndex i) {
    return cIndexOnBoard(i) ? &_cells[static_cast<size_t>(cIndexCell(i))] : nullptr;
}

void BoardSnapshot::put(CandyIndex i, CandyColor colour, CandySpecial special) {
    if (SnapshotCell* c = cell(i)) {
        c->candy = true;
        c->colour = colour;
        c->special = special;
        c->resting = true;
    }
}

void BoardSnapshot::clear(CandyIndex i) {
    if (SnapshotCell* c = cell(i)) {
        c->candy = false;
        c->colour = ColorRed;
        c->special = SpecialNone;
        c->resting = true;
    }
}

// Both cells must be on the board, or nothing changes. exists is left out of the swap because it
// belongs to the position, not to the piece.
void BoardSnapshot::swapPieces(CandyIndex a, CandyIndex b) {
    SnapshotCell* ca = cell(a);
    SnapshotCell* cb = cell(b);
    if (!ca || !cb) return;
    std::swap(ca->candy, cb->candy);
    std::swap(ca->colour, cb->colour);
    std::swap(ca->special, cb->special);
    std::swap(ca->resting, cb->resting);
}

// A piece still in motion, or one marked SpecialBombSecond, does not extend a run even when its
// colour matches.
bool BoardSnapshot::extendsRun(CandyIndex i, CandyColor colour) const {
    const SnapshotCell& c = at(i);
    return c.candy && c.resting && c.colour == colour && c.special != SpecialBombSecond;
}

std::optional<DispelRun> BoardSnapshot::runAt(CandyIndex centre) const {
    const SnapshotCell& c = at(centre);
    if (!c.candy || !isOrdinaryColor(c.colour)) return std::nullopt;
    return findDispelRun(centre, [this, colour = c.colour](CandyIndex i) { return extendsRun(i, colour); });
}

bool BoardSnapshot::hasAnyRun() const {
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            if (runAt(cIndex(x, y))) return true;
        }
    }
    return false;
}

// One line per row, starting at y = 0. A piece overrides the '-' of an empty cell.
std::string BoardSnapshot::toText() const {
    static const char kLetters[] = "rbgoyp";
    std::string text;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const SnapshotCell& c = at(cIndex(x, y));
            char ch = '.';
            if (c.exists) ch = '-';
            if (c.candy) {
                if (c.special == SpecialColorful) ch = '*';
                else if (c.special == SpecialIngredient) ch = 'i';
                else if (c.special == SpecialLicorice) ch = 'l';
                else if (isOrdinaryColor(c.colour)) {
                    ch = kLetters[c.colour];
                    // Upper case marks a special piece: 'b' (98) - 97 + 65 gives 'B' (66).
                    if (c.special != SpecialNone) ch = static_cast<char>(ch - 'a' + 'A');
                } else {
                    ch = '?';
                }
            }
            text += ch;
        }
        text += '\n';
    }
    return text;
}
