/*
 * Lists the swaps a board allows and plays one out on copies of the pieces and goal layers,
 * tallying what it would clear. A swap either fires a combination or clears the runs through its
 * two cells. Specials caught in a clear fire in turn: fire(), blasted() and takeCandy() call one
 * another until no further special is hit. The pieces left then fall and may line up again for a
 * few rounds. No random number is drawn, so the same board and swap give the same outcome.
 */
#include "PlayGame/CandyLogic/SwapOutlook.h"

#include "PlayGame/CandyLogic/CombinationRules.h"
#include "PlayGame/CandyLogic/FallPath.h"
#include "PlayGame/CandyLogic/MoveFinder.h"

#include <algorithm>
#include <optional>

namespace {

// Timed bombs and time candies pass this test too, but they end in the default case of fire(),
// which does nothing.
bool hasSpecialToFire(const SnapshotCell& c) {
    return c.candy && c.special != SpecialNone && c.special != SpecialIngredient && c.special != SpecialLicorice;
}

constexpr int kCascadeRounds = 3;

// The clear of one swap, cell by cell, on copies of the pieces and of the goal layers.
class Clear {
public:
    // _start is a reference, so the board must outlive this object. The tallies are never reset,
    // so one object serves one swap.
    explicit Clear(const GoalBoard& board) : _pieces(board.pieces), _goal(board), _start(board) {}

    SwapOutcome run(BoardSwap swap) {
        _pieces.swapPieces(swap.from, swap.to);
        // Read after the swap, so `first` is the candy that began in swap.to. Both are copies
        // because clearPair() empties the two cells before the effect asks for their colours.
        const SnapshotCell first = _pieces.at(swap.from);
        const SnapshotCell second = _pieces.at(swap.to);
        const CandyComType combination = swapCombination(first.special, second.special);
        if (combination != ComNormal && first.candy && second.candy) {
            _out.combination = combination;
            fireCombination(combination, swap, first, second);
        } else {
            matchAt(swap.to);
            matchAt(swap.from);
        }
        cascade();
        return _out;
    }

    // The board once the swap's clear and its cascades have settled: the pieces left (holes
    // where new ones would enter), the goal layers as the clear left them.
    GoalBoard board() const {
        // During the run only _pieces is kept up to date; _goal.pieces still shows the board
        // before the swap.
        GoalBoard after = _goal;
        after.pieces = _pieces;
        return after;
    }

private:
    // The runs through one swapped cell: every candy of the run is cleared as matched, and the
    // special the run earns takes the first birth cell that holds a plain candy.
    void matchAt(CandyIndex centre) {
        const std::optional<DispelRun> run = _pieces.runAt(centre);
        if (!run) return;
        const CandySpecial born = run->bornSpecial();
        std::optional<CandyIndex> host;
        if (born != SpecialNone) {
            // The host is picked, and the centre's colour read, before the loops below empty the
            // cells: a cleared cell could no longer pass this test.
            host = run->birthCell([this](CandyIndex i) {
                const SnapshotCell& c = _pieces.at(i);
                return c.exists && c.candy && c.special == SpecialNone;
            });
        }
        const CandyColor colour = _pieces.at(centre).colour;
        if (run->hasHorizontal()) {
            for (CandyIndex i : run->rowCells()) matched(i);
        }
        if (run->hasVertical()) {
            for (CandyIndex i : run->columnCells()) matched(i);
        }
        if (!host) return;
        if (born == SpecialColorful) {
            ++_out.colourBombsMade;
            _pieces.put(*host, ColorColorless, SpecialColorful);
        } else {
            if (born == SpecialBomb) ++_out.bombsMade;
            if (isStriped(born)) ++_out.stripedMade;
            _pieces.put(*host, colour, born);
        }
        _cleared[index(*host)] = false;  // the new special stands there
    }

    // A candy of a run: its jelly is hit even when it is locked; next to it cream, licorice and
    // chocolate are hit.
    void matched(CandyIndex i) {
        // A crossing lists its centre in both runs, and a special fired by an earlier candy may
        // already have emptied this cell. The flag keeps its jelly from being hit again.
        if (_cleared[index(i)]) return;
        hitJelly(i);
        if (!takeCandy(i)) return;
        for (CandyIndex n : MoveFinder::neighbours(i)) {
            if (GoalCell* g = _goal.cell(n)) {
                if (g->cream > 0) hitCream(*g);
                if (g->chocolate) hitChocolate(*g);
            }
            const SnapshotCell& c = _pieces.at(n);
            if (c.candy && c.special == SpecialLicorice && !_cleared[index(n)]) {
                ++_out.licorices;
                clearPiece(n);
            }
        }
    }

    // A cell reached by a special: cream and chocolate absorb the hit, jelly takes a layer, an
    // ingredient stays, any other candy is cleared (and fires when it is special).
    void blasted(CandyIndex i) {
        GoalCell* g = _goal.cell(i);
        if (!g || !_pieces.at(i).exists) return;
        if (g->cream > 0) {
            hitCream(*g);
            return;
        }
        if (g->chocolate) {
            hitChocolate(*g);
            return;
        }
        // The jelly is hit before the candy is looked at, so a blast also takes a layer under an
        // empty cell or an ingredient.
        hitJelly(i);
        const SnapshotCell& c = _pieces.at(i);
        if (!c.candy || c.special == SpecialIngredient || _cleared[index(i)]) return;
        if (takeCandy(i)) {
            for (CandyIndex n : MoveFinder::neighbours(i)) {
                if (GoalCell* near = _goal.cell(n); near && near->chocolate) hitChocolate(*near);
            }
        }
    }

    // Clears the candy of a cell (a lock takes the hit instead); true when the candy went.
    bool takeCandy(CandyIndex i) {
        SnapshotCell* c = _pieces.cell(i);
        if (!c || !c->candy || _cleared[index(i)]) return false;
        // The first hit only opens the lock. The answer is false, so the callers leave the
        // neighbours alone, and a later hit can clear the candy.
        if (c->locked) {
            c->locked = false;
            ++_out.locksOpened;
            return false;
        }
        const SnapshotCell piece = *c;
        countCollected(piece);
        if (piece.special == SpecialExplosion) {
            ++_out.timedBombsDefused;
            const int turns = _goal.at(i).bombTurns;
            // Zero means no timed bomb counted yet, so the smallest count is kept: bombs with 5
            // and then 3 moves left give 3.
            if (turns > 0 && (_out.mostUrgentDefused == 0 || turns < _out.mostUrgentDefused)) {
                _out.mostUrgentDefused = turns;
            }
        }
        if (piece.special == SpecialMoreTime) ++_out.timeBonusCandies;
        ++_out.candiesCleared;
        // Rows count from the top, so low clears weigh more: three candies on row 8 add 24, three
        // on row 0 add nothing.
        _out.clearedDepth += i.y;
        clearPiece(i);
        // The cell is already empty and flagged here, so two stripes that point at each other
        // cannot fire each other without end.
        if (hasSpecialToFire(piece)) fire(i, piece);
        return true;
    }

    void clearPiece(CandyIndex i) {
        _cleared[index(i)] = true;
        _pieces.clear(i);
    }

    void fire(CandyIndex at, const SnapshotCell& piece) {
        switch (piece.special) {
        case SpecialHorizontal: ++_out.specialsFired; line(at, true); break;
        case SpecialVertical: ++_out.specialsFired; line(at, false); break;
        case SpecialBomb:
        case SpecialBombSecond:
            ++_out.specialsFired;
            // Nothing falls between the two blasts here, so the second meets what the first left,
            // such as a candy whose lock was just opened or a second jelly layer (2, then 1, then
            // 0).
            square(at, 1);
            square(at, 1);  // the second blast, once the board has settled
            break;
        case SpecialColorful: ++_out.specialsFired; colour(commonestColour()); break;
        default: break;
        }
    }

    void line(CandyIndex at, bool row) {
        for (int k = 0; k < kBoardSize; ++k) {
            const CandyIndex i = row ? cIndex(k, at.y) : cIndex(at.x, k);
            if (!cIndexEqual(i, at)) blasted(i);
        }
    }

    void square(CandyIndex at, int reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) blasted(cIndex(at.x + dx, at.y + dy));
        }
    }

    void colour(CandyColor colour) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            const CandyIndex i = cIndex(cell % kBoardSize, cell / kBoardSize);
            const SnapshotCell& c = _pieces.at(i);
            if (c.candy && c.colour == colour && c.special != SpecialBombSecond) blasted(i);
        }
    }

    CandyColor commonestColour() const {
        std::array<int, 6> counts{};
        for (int cell = 0; cell < kCellCount; ++cell) {
            const SnapshotCell& c = _pieces.at(cIndex(cell % kBoardSize, cell / kBoardSize));
            if (c.candy && isOrdinaryColor(c.colour)) ++counts[static_cast<size_t>(c.colour)];
        }
        // max_element answers the first of equal counts, so a tie goes to the lower colour number:
        // 7 candies each of colours 1 and 4 choose 1. Clears made so far are already missing from
        // the counts.
        return static_cast<CandyColor>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    }

    void fireCombination(CandyComType type, BoardSwap swap, const SnapshotCell& first, const SnapshotCell& second) {
        countCollectedCombination(type);
        const CandyIndex centre = swap.to;
        const SnapshotCell& other = first.special == SpecialColorful ? second : first;
        switch (type) {
        case ComColorColor:
            clearPair(swap);
            for (int cell = 0; cell < kCellCount; ++cell) blasted(cIndex(cell % kBoardSize, cell / kBoardSize));
            break;
        case ComColorNormal:
            clearPair(swap);
            colour(other.colour);
            break;
        case ComColorStriped: {
            clearPair(swap);
            // Every candy of the stripe's colour turns striped and fires, across or down at random.
            const CandyColor striped = isStriped(first.special) ? first.colour : second.colour;
            // Stripes alternate in reading order, the first across and the next down, which keeps
            // the outcome repeatable. A candy swept away by an earlier stripe is skipped and uses
            // up no turn.
            int turn = 0;
            for (int cell = 0; cell < kCellCount; ++cell) {
                const CandyIndex i = cIndex(cell % kBoardSize, cell / kBoardSize);
                const SnapshotCell& c = _pieces.at(i);
                if (!c.candy || c.colour != striped) continue;
                _pieces.put(i, striped, (turn++ % 2 == 0) ? SpecialHorizontal : SpecialVertical);
                blasted(i);
            }
            break;
        }
        case ComColorBomb: {
            clearPair(swap);
            const CandyColor bombColour = first.special == SpecialBomb ? first.colour : second.colour;
            colour(bombColour);
            // Counted after the first sweep, so this is the commonest colour among the candies
            // that remain.
            colour(commonestColour());
            break;
        }
        case ComStripedStriped:
            clearPair(swap);
            line(centre, true);
            line(centre, false);
            break;
        case ComStripedBomb:
            clearPair(swap);
            // Three rows and three columns around the centre. Each line skips its own starting
            // cell, but a crossing line covers it, except at the centre, which clearPair() has
            // cleared. Lines off the board are ignored by blasted().
            for (int k = -1; k <= 1; ++k) {
                line(cIndex(centre.x, centre.y + k), true);
                line(cIndex(centre.x + k, centre.y), false);
            }
            break;
        case ComBombBomb:
            clearPair(swap);
            square(centre, 2);
            square(centre, 2);
            break;
        default: break;
        }
    }

    // The pair of a combination goes without firing its own effects again.
    void clearPair(BoardSwap swap) {
        // takeCandy() is bypassed because it would fire each special alone and count it towards
        // the collect goals for single candies.
        for (CandyIndex i : {swap.from, swap.to}) {
            hitJelly(i);
            ++_out.candiesCleared;
            ++_out.specialsFired;
            _out.clearedDepth += i.y;
            clearPiece(i);
        }
    }

    void hitJelly(CandyIndex i) {
        GoalCell* g = _goal.cell(i);
        if (!g || g->jelly == 0) return;
        --g->jelly;
        ++_out.jellyLayers;
    }

    void hitCream(GoalCell& g) {
        --g.cream;
        ++_out.creamLayers;
    }

    void hitChocolate(GoalCell& g) {
        g.chocolate = false;
        ++_out.chocolates;
    }

    void countCollected(const SnapshotCell& piece) {
        if (_goal.mode != ModeCollect) return;
        // A striped candy counts twice, as its colour and as a stripe: a red one serves both
        // CollectRed and CollectStriped. A wrapped or colour bomb counts only as its own kind.
        if (piece.special == SpecialNone || isStriped(piece.special) || piece.special == SpecialExplosion ||
            piece.special == SpecialMoreTime) {
            if (isOrdinaryColor(piece.colour)) collect(colourCollectKind(piece.colour));
        }
        if (isStriped(piece.special)) collect(CollectStriped);
        if (piece.special == SpecialBomb) collect(CollectBomb);
        if (piece.special == SpecialColorful) collect(CollectColorful);
    }

    void countCollectedCombination(CandyComType type) {
        if (_goal.mode != ModeCollect) return;
        switch (type) {
        case ComColorColor: collect(CollectColorColor); break;
        case ComColorStriped: collect(CollectColorStriped); break;
        case ComColorBomb: collect(CollectColorBomb); break;
        case ComStripedStriped: collect(CollectStripedStriped); break;
        case ComStripedBomb: collect(CollectStripedBomb); break;
        case ComBombBomb: collect(CollectBombBomb); break;
        default: break;
        }
    }

    static CandyCollectType colourCollectKind(CandyColor c) {
        switch (c) {
        case ColorRed: return CollectRed;
        case ColorBlue: return CollectBlue;
        case ColorGreen: return CollectGreen;
        case ColorOrange: return CollectOrange;
        case ColorYellow: return CollectYellow;
        case ColorPurple: return CollectPurple;
        default: return CollectNone;
        }
    }

    void collect(CandyCollectType kind) {
        for (CandyCollectSlot& slot : _goal.collect) {
            // A finished slot takes no more, so three red candies against 2 still missing add only
            // 2 to the progress.
            if (slot.kind != kind || slot.remaining <= 0) continue;
            --slot.remaining;
            ++_out.collectProgress;
        }
    }

    // What is left falls by the board's fall rule (FallPath), lowest piece first, so each comes
    // to rest on the ones below; nothing new enters, since that would come from the board's
    // random numbers. Ingredients count the rows they sink and the exits they reach. Answers
    // the cells that received a piece.
    std::vector<CandyIndex> settle() {
        const FallCellAt cellAt = [this](CandyIndex i) {
            FallCell f;
            const SnapshotCell& c = _pieces.at(i);
            const GoalCell& g = _start.at(i);
            if (!c.exists) return f;
            f.onBoard = true;
            // The lock is read from the working copy, so a lock opened by this swap frees its
            // piece. Cream and chocolate are read from the board before the swap, so a cell they
            // filled stays closed to falls even after they are gone.
            f.closed = c.locked || g.cream > 0 || g.chocolate;
            f.candy = c.candy;
            f.gapBelow = g.gapBelow;
            f.gapAbove = g.gapAbove;
            return f;
        };
        std::vector<CandyIndex> landed;
        // With candies on rows 5 and 6 above holes on rows 7 and 8, the lower one drops to 8 and
        // the upper one then to 7. Working from the top, the candy on row 5 would be stopped by
        // the one on row 6.
        for (int y = kBoardSize - 1; y >= 0; --y) {
            for (int x = 0; x < kBoardSize; ++x) {
                const CandyIndex at = cIndex(x, y);
                const SnapshotCell c = _pieces.at(at);
                if (!c.candy || c.locked || _start.at(at).chocolate || _start.at(at).cream > 0) continue;
                const int row = lowestFallRow(at, cellAt);
                if (row <= y) continue;
                const CandyIndex to = cIndex(x, row);
                _pieces.clear(at);
                _pieces.put(to, c.colour, c.special);
                landed.push_back(to);
                if (c.special != SpecialIngredient) continue;
                _out.ingredientSteps += row - y;
                if (_start.at(to).exit) ++_out.ingredientsOut;
            }
        }
        return landed;
    }

    // The runs the fallen pieces line up clear in turn, a few rounds deep.
    void cascade() {
        for (int round = 0; round < kCascadeRounds; ++round) {
            // The flags belong to cells, not pieces. Fallen pieces now stand in cells cleared
            // earlier, and old flags would make matched() pass over them.
            _cleared.fill(false);
            const std::vector<CandyIndex> landed = settle();
            const int before = _out.candiesCleared;
            for (CandyIndex at : landed) matchAt(at);
            _out.cascadeCandies += _out.candiesCleared - before;
            if (_out.candiesCleared == before) return;
        }
        // Reached only when the last allowed round still cleared something. The holes are closed
        // once more, but runs lined up by this fall stay on the board.
        _cleared.fill(false);
        settle();
    }

    static size_t index(CandyIndex i) { return static_cast<size_t>(cIndexCell(i)); }

    BoardSnapshot _pieces;
    GoalBoard _goal;
    const GoalBoard& _start;
    std::array<bool, kCellCount> _cleared{};
    SwapOutcome _out;
};

// Two neighbours that fire a combination of their own when swapped.
bool firesTogether(const BoardSnapshot& board, CandyIndex a, CandyIndex b) {
    // specialSwap() expects the special candy in its first cell, so both orders are asked.
    const bool swappable = MoveFinder::specialSwap(board, a, b) || MoveFinder::specialSwap(board, b, a);
    return swappable && swapCombination(board.at(a).special, board.at(b).special) != ComNormal;
}

} // namespace

std::vector<BoardSwap> SwapOutlook::legalSwaps(const BoardSnapshot& board) {
    std::vector<BoardSwap> swaps;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const CandyIndex a = cIndex(x, y);
            for (const CandyIndex b : {cIndex(x + 1, y), cIndex(x, y + 1)}) {
                if (!cIndexOnBoard(b)) continue;
                const bool special = firesTogether(board, a, b);
                const bool plain = MoveFinder::plainSwap(board, b, a) || MoveFinder::plainSwap(board, a, b);
                if (!special && !plain) continue;
                swaps.push_back({a, b});
                // A combination fires around the cell the swap ends in, so each direction is a
                // move of its own: two striped candies at (3, 4) and (4, 4) clear row 4 with
                // column 4 one way, and with column 3 the other.
                if (special) swaps.push_back({b, a});
            }
        }
    }
    return swaps;
}

SwapOutcome SwapOutlook::of(const GoalBoard& board, BoardSwap swap) { return Clear(board).run(swap); }

SwapOutcome SwapOutlook::of(const GoalBoard& board, BoardSwap swap, GoalBoard& after) {
    Clear clear(board);
    const SwapOutcome outcome = clear.run(swap);
    // Written only after the run, which reads `board` by reference until then; an earlier write
    // would disturb the falls if a caller passed one object for both.
    after = clear.board();
    return outcome;
}
