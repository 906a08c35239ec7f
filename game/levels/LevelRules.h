#pragma once
// The rules every level record keeps, checked in one place: at compile time by each level file (a
// record that breaks a rule does not compile), and at run time by the tests and the soak over the
// whole table (checkLevelTable returns one readable line per problem).
//
// The rules are those of the record format (ranges of the words, the portal list, the used cell bits,
// which mode may carry which bits) and those that keep a level playable: every column of the board is
// fed from a spawn cell, a gap or a portal; every spawn column of an ingredient level leads to an exit;
// blockers carry the blocked bit and nothing else that needs the cell; collect targets name colours in
// play; portals do not feed each other in a loop. A shipped level also keeps to the order of the
// tutorials: no level plays a mode before the level that teaches it.

#include <string>
#include <vector>

#include "levels/LevelData.h"

enum class LevelRule : int32_t {
    None,
    // record words
    NoCells,                     // word 0 points nowhere
    KeepInitialBoardNotFlag,     // word 1 is neither 0 nor 1 (value)
    UnknownMode,                 // word 4 outside 0..4 (value)
    MovesOutOfRange,             // word 2 outside 1..99 (value)
    ColoursOutOfRange,           // word 5 neither 0 nor 3..6 (value)
    StarScoresNotRising,         // words 6..8 not 0 < one < two < three (value = first star score)
    TimeLimitOutsideTimeMode,    // word 3 non-zero outside the time mode (value)
    TimeLimitNotAllowed,         // time mode with a limit other than 60, 90 or 120 (value)
    NegativeObstacleWord,        // one of words 9..13 below 0 (value = word number)
    BombCountdownOutOfRange,     // a level with timed bombs whose countdown is not 5..99 (value)
    // ingredients (ingredient mode)
    IngredientDensityNotPositive,
    IngredientsOnScreenNotPositive,
    IngredientCountNegative,
    NoIngredientRequired,
    TooManyIngredientSpawns,     // more than nine candy spawn cells without a lock (value = count)
    TooFewIngredientSpawns,      // fewer such cells than ingredients on screen (value = count)
    NoIngredientExit,
    IngredientPathMissesExit,    // ingredients from the spawn cell at (x, y) come to rest on no exit
    IngredientPathHitsFactory,   // ... or are stopped for good by a chocolate factory
    // collect targets (collect mode)
    NoCollectTarget,
    CollectKindUnknown,          // x = slot, value = kind
    CollectSlotHalfUsed,         // x = slot: a kind without a count or a count without a kind
    CollectColourNotInPlay,      // x = slot, value = kind
    // cells
    UnusedCellBit,               // (x, y), value = word
    JellyOutsideJellyMode,       // (x, y)
    NoJellyInJellyMode,
    BothJellyLayers,             // (x, y)
    ExitOutsideIngredientMode,   // (x, y)
    CreamLayersMixed,            // more than one cream bit (x, y)
    BlockerNotBlocked,           // chocolate, factory or cream without the blocked bit (x, y)
    BlockedWithoutBlocker,       // the blocked bit alone (x, y)
    ChocolateOnFactory,          // (x, y)
    BlockerHoldsPiece,           // a blocker with a candy, lock, licorice, bomb, spawn or exit (x, y)
    LockWithoutCandy,            // (x, y)
    LicoriceOnBomb,              // (x, y)
    GapMarkMismatch,             // gap mark without a gap bit, or a gap bit without the mark (x, y)
    GapBelowOverBoardCell,       // (x, y)
    GapAboveUnderBoardCell,      // (x, y)
    GapBelowUnpaired,            // the cell across the gap below lacks MapCellGapAbove (x, y)
    GapAboveUnpaired,            // the cell across the gap above lacks MapCellGapBelow (x, y)
    ColumnTopNotFed,             // top cell of a column part without spawn, gap or portal (x, y)
    ColumnTopBlocked,            // top cell of a column part is a blocker (x, y)
    // portals
    PortalCountOutOfRange,       // word 24 outside 0..18 (value)
    PortalListTooLong,           // more than 18 entries (value)
    PortalCountBeyondList,       // word 24 larger than the list (value)
    PortalOffBoard,              // an entry with a coordinate outside 0..8 (value = entry)
    PortalNotOnBoardCell,        // entrance or exit (x, y) is not a board cell (value = entry)
    PortalOnBlocker,             // entrance or exit (x, y) is a blocker (value = entry)
    PortalEntranceHasCellBelow,  // (x, y), value = entry
    PortalExitHasCellAbove,      // (x, y), value = entry
    PortalSameCell,              // entrance equals exit (value = entry)
    PortalSharedEntrance,        // (x, y), value = entry
    PortalSharedExit,            // (x, y), value = entry
    PortalLoop,                  // candies through this portal come back to it (value = entry)
    // order of the shipped levels
    ModeBeforeItsTeachingLevel,  // a level plays its mode before the level that teaches it (value = that level)
};

// One broken rule with the cell or slot it concerns (-1 when none). A structural type, so that the
// compile-time check can name it in its diagnostic.
struct LevelProblem {
    LevelRule rule = LevelRule::None;
    int32_t x = -1;
    int32_t y = -1;
    int32_t value = 0;
};

// The problems of one record, in the order the checks find them. Holds the first kCapacity; `dropped`
// counts any beyond.
class LevelProblemList {
public:
    static constexpr int kCapacity = 48;

    constexpr void add(LevelRule rule, int32_t x = -1, int32_t y = -1, int32_t value = 0) {
        if (count_ < kCapacity) {
            items_[static_cast<std::size_t>(count_++)] = LevelProblem{rule, x, y, value};
        } else {
            ++dropped_;
        }
    }
    constexpr int size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr int dropped() const { return dropped_; }
    constexpr const LevelProblem& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    constexpr bool contains(LevelRule rule) const {
        for (int i = 0; i < count_; ++i) {
            if (items_[static_cast<std::size_t>(i)].rule == rule) return true;
        }
        return false;
    }

private:
    std::array<LevelProblem, kCapacity> items_{};
    int count_ = 0;
    int dropped_ = 0;
};

namespace level_rules_detail {

constexpr uint32_t cellAt(const CellWords& cells, int x, int y) {
    if (x < 0 || x >= kLevelBoardSize || y < 0 || y >= kLevelBoardSize) return 0;
    return cells[static_cast<std::size_t>(y * kLevelBoardSize + x)];
}

constexpr bool isBoardCell(const CellWords& cells, int x, int y) { return cellAt(cells, x, y) != 0; }

constexpr bool isBlocker(uint32_t w) {
    return cellHas(w, MapCellChocolate) || cellHas(w, MapCellChocolateFactory) || cellHas(w, MapCellCreamInit) ||
           cellHas(w, MapCellCream1) || cellHas(w, MapCellCream2) || cellHas(w, MapCellCream3) ||
           cellHas(w, MapCellCream4);
}

constexpr bool isBlockedCell(uint32_t w) { return cellHas(w, MapCellBlocked) || isBlocker(w); }

constexpr bool onBoardIndex(int v) { return v >= 0 && v < kLevelBoardSize; }

constexpr int effectiveBombTurns(const MapDataLevel& r) { return r.explosionTurns == 0 ? 15 : r.explosionTurns; }

constexpr int coloursInPlay(const MapDataLevel& r) { return r.numberOfColours == 0 ? 6 : r.numberOfColours; }

// Ordinary colour a colour collect kind asks for (CandyColor), -1 for the kinds that count specials.
constexpr int colourOfCollectKind(int kind) {
    switch (kind) {
    case 1: return 0;  // red
    case 2: return 1;  // blue
    case 3: return 4;  // yellow
    case 4: return 3;  // orange
    case 5: return 5;  // purple
    case 6: return 2;  // green
    default: return -1;
    }
}

// Active portals are the first portalNum entries of the list, as far as the list reaches.
constexpr int activePortalCount(const MapDataLevel& r) {
    int n = r.portalNum < 0 ? 0 : r.portalNum;
    int listed = static_cast<int>(r.portalPlace.size());
    if (n > listed) n = listed;
    if (n > kLevelMaxPortals) n = kLevelMaxPortals;
    return n;
}

constexpr bool portalOnBoard(const MapPortal& p) {
    return onBoardIndex(p.entranceX) && onBoardIndex(p.entranceY) && onBoardIndex(p.exitX) &&
           onBoardIndex(p.exitY);
}

// Index of the active portal whose entrance (or exit) is (x, y), -1 when none.
constexpr int portalWithEntrance(const MapDataLevel& r, int x, int y) {
    for (int i = 0; i < activePortalCount(r); ++i) {
        const MapPortal& p = r.portalPlace[static_cast<std::size_t>(i)];
        if (p.entranceX == x && p.entranceY == y) return i;
    }
    return -1;
}

constexpr int portalWithExit(const MapDataLevel& r, int x, int y) {
    for (int i = 0; i < activePortalCount(r); ++i) {
        const MapPortal& p = r.portalPlace[static_cast<std::size_t>(i)];
        if (p.exitX == x && p.exitY == y) return i;
    }
    return -1;
}

// First board cell below (x, y) a piece reaches by falling straight down, crossing non-board cells
// only from a MapCellGapBelow cell; y itself when the column ends there.
constexpr int nextCellDown(const CellWords& cells, int x, int y) {
    if (isBoardCell(cells, x, y + 1)) return y + 1;
    if (!cellHas(cellAt(cells, x, y), MapCellGapBelow)) return y;
    for (int k = y + 1; k < kLevelBoardSize; ++k) {
        if (isBoardCell(cells, x, k)) return k;
    }
    return y;
}

constexpr void checkWords(const MapDataLevel& r, LevelProblemList& out) {
    if (r.keepInitialBoard != 0 && r.keepInitialBoard != 1) out.add(LevelRule::KeepInitialBoardNotFlag, -1, -1, r.keepInitialBoard);
    if (r.gameMode < ModeScore || r.gameMode > ModeCollect) out.add(LevelRule::UnknownMode, -1, -1, r.gameMode);
    if (r.moveLimit < 1 || r.moveLimit > 99) out.add(LevelRule::MovesOutOfRange, -1, -1, r.moveLimit);
    if (r.numberOfColours != 0 && (r.numberOfColours < 3 || r.numberOfColours > 6)) {
        out.add(LevelRule::ColoursOutOfRange, -1, -1, r.numberOfColours);
    }
    const int32_t* s = r.starScoreNum;
    if (!(s[0] > 0 && s[0] < s[1] && s[1] < s[2])) out.add(LevelRule::StarScoresNotRising, -1, -1, s[0]);
    if (r.gameMode == ModeTime) {
        if (r.timeLimit != 60 && r.timeLimit != 90 && r.timeLimit != 120) {
            out.add(LevelRule::TimeLimitNotAllowed, -1, -1, r.timeLimit);
        }
    } else if (r.timeLimit != 0) {
        out.add(LevelRule::TimeLimitOutsideTimeMode, -1, -1, r.timeLimit);
    }
    const int32_t obstacleWords[5] = {r.licoriceMax, r.licoriceSpawn, r.explosionMax, r.explosionSpawn,
                                      r.explosionTurns};
    for (int i = 0; i < 5; ++i) {
        if (obstacleWords[i] < 0) out.add(LevelRule::NegativeObstacleWord, -1, -1, 9 + i);
    }
}

constexpr void checkCollect(const MapDataLevel& r, LevelProblemList& out) {
    if (r.gameMode != ModeCollect) return;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const MapCollect& c = r.collect[i];
        if (c.type < 0 || c.type > 15) {
            out.add(LevelRule::CollectKindUnknown, i, -1, c.type);
            continue;
        }
        if ((c.type == 0) != (c.num <= 0)) {
            out.add(LevelRule::CollectSlotHalfUsed, i, -1, c.num);
            continue;
        }
        if (c.type == 0) continue;
        any = true;
        int colour = colourOfCollectKind(c.type);
        if (colour >= coloursInPlay(r)) out.add(LevelRule::CollectColourNotInPlay, i, -1, c.type);
    }
    if (!any) out.add(LevelRule::NoCollectTarget);
}

constexpr void checkCell(const MapDataLevel& r, const CellWords& cells, int x, int y, LevelProblemList& out) {
    uint32_t w = cellAt(cells, x, y);
    if (w == 0) return;
    if ((w & ~kLevelCellBits) != 0) out.add(LevelRule::UnusedCellBit, x, y, static_cast<int32_t>(w));
    bool jelly1 = cellHas(w, MapCellJelly1);
    bool jelly2 = cellHas(w, MapCellJelly2);
    if ((jelly1 || jelly2) && r.gameMode != ModeJelly) out.add(LevelRule::JellyOutsideJellyMode, x, y);
    if (jelly1 && jelly2) out.add(LevelRule::BothJellyLayers, x, y);
    if (cellHas(w, MapCellIngredientExit) && r.gameMode != ModeIngredients) {
        out.add(LevelRule::ExitOutsideIngredientMode, x, y);
    }
    int creamBits = 0;
    for (MapCellType b : {MapCellCreamInit, MapCellCream1, MapCellCream2, MapCellCream3, MapCellCream4}) {
        if (cellHas(w, b)) ++creamBits;
    }
    if (creamBits > 1) out.add(LevelRule::CreamLayersMixed, x, y);
    if (isBlocker(w) && !cellHas(w, MapCellBlocked)) out.add(LevelRule::BlockerNotBlocked, x, y);
    if (cellHas(w, MapCellBlocked) && !isBlocker(w)) out.add(LevelRule::BlockedWithoutBlocker, x, y);
    if (cellHas(w, MapCellChocolate) && cellHas(w, MapCellChocolateFactory)) out.add(LevelRule::ChocolateOnFactory, x, y);
    if (isBlockedCell(w)) {
        for (MapCellType b : {MapCellCandy, MapCellLock, MapCellLicorice, MapCellExplosion, MapCellProduce,
                              MapCellIngredientExit}) {
            if (cellHas(w, b)) {
                out.add(LevelRule::BlockerHoldsPiece, x, y);
                break;
            }
        }
    }
    if (cellHas(w, MapCellLock) && !cellHas(w, MapCellCandy)) out.add(LevelRule::LockWithoutCandy, x, y);
    if (cellHas(w, MapCellLicorice) && cellHas(w, MapCellExplosion)) out.add(LevelRule::LicoriceOnBomb, x, y);

    bool below = cellHas(w, MapCellGapBelow);
    bool above = cellHas(w, MapCellGapAbove);
    if (cellHas(w, MapCellGapMark) != (below || above)) out.add(LevelRule::GapMarkMismatch, x, y);
    if (below) {
        if (isBoardCell(cells, x, y + 1)) out.add(LevelRule::GapBelowOverBoardCell, x, y);
        int land = nextCellDown(cells, x, y);
        if (land > y + 1 && !cellHas(cellAt(cells, x, land), MapCellGapAbove)) out.add(LevelRule::GapBelowUnpaired, x, y);
    }
    if (above) {
        if (isBoardCell(cells, x, y - 1)) out.add(LevelRule::GapAboveUnderBoardCell, x, y);
        for (int k = y - 2; k >= 0; --k) {
            if (isBoardCell(cells, x, k)) {
                if (!cellHas(cellAt(cells, x, k), MapCellGapBelow)) out.add(LevelRule::GapAboveUnpaired, x, y);
                break;
            }
        }
    }
}

// Is the top cell (x, y) of a column part fed: a spawn cell, a portal exit, or a gap cell with a
// board cell above the gap.
constexpr bool columnTopFed(const MapDataLevel& r, const CellWords& cells, int x, int y) {
    uint32_t w = cellAt(cells, x, y);
    if (cellHas(w, MapCellProduce) || portalWithExit(r, x, y) >= 0) return true;
    if (!cellHas(w, MapCellGapAbove)) return false;
    for (int k = y - 1; k >= 0; --k) {
        if (isBoardCell(cells, x, k)) return true;
    }
    return false;
}

constexpr void checkColumns(const MapDataLevel& r, const CellWords& cells, LevelProblemList& out) {
    for (int x = 0; x < kLevelBoardSize; ++x) {
        for (int y = 0; y < kLevelBoardSize; ++y) {
            if (!isBoardCell(cells, x, y) || isBoardCell(cells, x, y - 1)) continue;
            if (isBlockedCell(cellAt(cells, x, y))) {
                out.add(LevelRule::ColumnTopBlocked, x, y);
            } else if (!columnTopFed(r, cells, x, y)) {
                out.add(LevelRule::ColumnTopNotFed, x, y);
            }
        }
    }
}

constexpr void checkPortals(const MapDataLevel& r, const CellWords& cells, LevelProblemList& out) {
    int listed = static_cast<int>(r.portalPlace.size());
    if (r.portalNum < 0 || r.portalNum > kLevelMaxPortals) out.add(LevelRule::PortalCountOutOfRange, -1, -1, r.portalNum);
    if (listed > kLevelMaxPortals) out.add(LevelRule::PortalListTooLong, -1, -1, listed);
    if (r.portalNum > listed) out.add(LevelRule::PortalCountBeyondList, -1, -1, r.portalNum);
    for (int i = 0; i < listed; ++i) {
        if (!portalOnBoard(r.portalPlace[static_cast<std::size_t>(i)])) out.add(LevelRule::PortalOffBoard, -1, -1, i);
    }
    const int active = activePortalCount(r);
    for (int i = 0; i < active; ++i) {
        const MapPortal& p = r.portalPlace[static_cast<std::size_t>(i)];
        if (!portalOnBoard(p)) continue;
        const int ends[2][2] = {{p.entranceX, p.entranceY}, {p.exitX, p.exitY}};
        for (const auto& e : ends) {
            uint32_t w = cellAt(cells, e[0], e[1]);
            if (w == 0) out.add(LevelRule::PortalNotOnBoardCell, e[0], e[1], i);
            else if (isBlockedCell(w)) out.add(LevelRule::PortalOnBlocker, e[0], e[1], i);
        }
        if (isBoardCell(cells, p.entranceX, p.entranceY + 1)) {
            out.add(LevelRule::PortalEntranceHasCellBelow, p.entranceX, p.entranceY, i);
        }
        if (isBoardCell(cells, p.exitX, p.exitY - 1)) out.add(LevelRule::PortalExitHasCellAbove, p.exitX, p.exitY, i);
        if (p.entranceX == p.exitX && p.entranceY == p.exitY) out.add(LevelRule::PortalSameCell, p.exitX, p.exitY, i);
        if (portalWithEntrance(r, p.entranceX, p.entranceY) != i) {
            out.add(LevelRule::PortalSharedEntrance, p.entranceX, p.entranceY, i);
        }
        if (portalWithExit(r, p.exitX, p.exitY) != i) out.add(LevelRule::PortalSharedExit, p.exitX, p.exitY, i);
    }
    // Follow each portal: from its exit down the column to the bottom; if that is another entrance,
    // on through that portal. Coming back to the first portal means candies would circle for ever.
    for (int i = 0; i < active; ++i) {
        int at = i;
        for (int step = 0; step <= active; ++step) {
            const MapPortal& p = r.portalPlace[static_cast<std::size_t>(at)];
            if (!portalOnBoard(p)) break;
            int x = p.exitX;
            int y = p.exitY;
            for (int guard = 0; guard < kLevelBoardSize; ++guard) {
                int next = nextCellDown(cells, x, y);
                if (next == y) break;
                y = next;
            }
            at = portalWithEntrance(r, x, y);
            if (at < 0) break;
            if (at == i) {
                out.add(LevelRule::PortalLoop, -1, -1, i);
                break;
            }
        }
    }
}

// Where does an ingredient from the spawn cell (x, y) come to rest: straight down, across gaps and
// through portals, to the bottom of the last column part. Reports the spawn cell when that is no exit
// or when a chocolate factory (which never goes away) stands in the way.
constexpr void checkIngredientPath(const MapDataLevel& r, const CellWords& cells, int x, int y,
                                   LevelProblemList& out) {
    int cx = x;
    int cy = y;
    for (int step = 0; step < kLevelCellCount + kLevelMaxPortals; ++step) {
        if (cellHas(cellAt(cells, cx, cy), MapCellChocolateFactory)) {
            out.add(LevelRule::IngredientPathHitsFactory, x, y);
            return;
        }
        int next = nextCellDown(cells, cx, cy);
        if (next != cy) {
            cy = next;
            continue;
        }
        if (cellHas(cellAt(cells, cx, cy), MapCellIngredientExit)) return;
        int portal = portalWithEntrance(r, cx, cy);
        if (portal < 0 || !portalOnBoard(r.portalPlace[static_cast<std::size_t>(portal)])) break;
        cx = r.portalPlace[static_cast<std::size_t>(portal)].exitX;
        cy = r.portalPlace[static_cast<std::size_t>(portal)].exitY;
    }
    out.add(LevelRule::IngredientPathMissesExit, x, y);
}

constexpr void checkIngredients(const MapDataLevel& r, const CellWords& cells, LevelProblemList& out) {
    if (r.gameMode != ModeIngredients) return;
    if (r.ingredientSpawnDensity <= 0) out.add(LevelRule::IngredientDensityNotPositive, -1, -1, r.ingredientSpawnDensity);
    if (r.numIngredientsOnScreen <= 0) out.add(LevelRule::IngredientsOnScreenNotPositive, -1, -1, r.numIngredientsOnScreen);
    if (r.numIngredient[0] < 0 || r.numIngredient[1] < 0) out.add(LevelRule::IngredientCountNegative);
    else if (r.numIngredient[0] + r.numIngredient[1] == 0) out.add(LevelRule::NoIngredientRequired);
    int candidates = 0;
    int exits = 0;
    for (uint32_t w : cells) {
        if (cellHas(w, MapCellCandy) && cellHas(w, MapCellProduce) && !cellHas(w, MapCellLock)) ++candidates;
        if (cellHas(w, MapCellIngredientExit)) ++exits;
    }
    if (candidates > 9) out.add(LevelRule::TooManyIngredientSpawns, -1, -1, candidates);
    if (candidates < r.numIngredientsOnScreen) out.add(LevelRule::TooFewIngredientSpawns, -1, -1, candidates);
    if (exits == 0) {
        out.add(LevelRule::NoIngredientExit);
        return;
    }
    for (int y = 0; y < kLevelBoardSize; ++y) {
        for (int x = 0; x < kLevelBoardSize; ++x) {
            if (cellHas(cellAt(cells, x, y), MapCellProduce)) checkIngredientPath(r, cells, x, y, out);
        }
    }
}

}  // namespace level_rules_detail

// Every broken rule of one record.
constexpr LevelProblemList findLevelProblems(const MapDataLevel& r) {
    using namespace level_rules_detail;
    LevelProblemList out;
    if (r.cellState == nullptr) {
        out.add(LevelRule::NoCells);
        return out;
    }
    const CellWords& cells = *r.cellState;
    checkWords(r, out);
    checkCollect(r, out);
    bool anyJelly = false;
    bool anyBomb = false;
    for (int y = 0; y < kLevelBoardSize; ++y) {
        for (int x = 0; x < kLevelBoardSize; ++x) {
            checkCell(r, cells, x, y, out);
            uint32_t w = cellAt(cells, x, y);
            anyJelly = anyJelly || cellHas(w, MapCellJelly1) || cellHas(w, MapCellJelly2);
            anyBomb = anyBomb || cellHas(w, MapCellExplosion);
        }
    }
    if (r.gameMode == ModeJelly && !anyJelly) out.add(LevelRule::NoJellyInJellyMode);
    if ((anyBomb || r.explosionMax > 0 || r.explosionSpawn > 0) &&
        (effectiveBombTurns(r) < 5 || effectiveBombTurns(r) > 99)) {
        out.add(LevelRule::BombCountdownOutOfRange, -1, -1, r.explosionTurns);
    }
    checkPortals(r, cells, out);
    checkColumns(r, cells, out);
    checkIngredients(r, cells, out);
    return out;
}

constexpr LevelProblem firstLevelProblem(const MapDataLevel& r) {
    LevelProblemList list = findLevelProblems(r);
    return list.empty() ? LevelProblem{} : list[0];
}

// The shipped level that first plays a mode and teaches it; no level before it plays that mode, so a
// player meets every goal in its tutorial first. 0 for an unknown mode.
constexpr int teachingLevelOfMode(int32_t mode) {
    switch (mode) {
    case ModeCollect: return 1;
    case ModeScore: return 2;
    case ModeJelly: return 6;
    case ModeIngredients: return 11;
    case ModeTime: return 20;
    default: return 0;
    }
}

// The first broken rule of the record shipped as level `level`: the rules of every record, and that
// its mode is not played before the level that teaches it.
constexpr LevelProblem firstLevelProblem(const MapDataLevel& r, int level) {
    const int teaching = teachingLevelOfMode(r.gameMode);
    if (level < teaching) return LevelProblem{LevelRule::ModeBeforeItsTeachingLevel, -1, -1, teaching};
    return firstLevelProblem(r);
}

// Used by each level file as `static_assert(LevelFollowsRules<7, firstLevelProblem(MapDataLevel7, 7)>::value);`
// A broken rule stops the build, and the diagnostic shows the level and the problem (rule, cell, value).
template <int Level, LevelProblem Problem>
struct LevelFollowsRules {
    static_assert(Problem.rule == LevelRule::None,
                  "this level breaks a level rule; the template arguments name the level and the problem");
    static constexpr bool value = true;
};

// Problems that would make the loader or the board read out of bounds or build impossible pieces: a
// record with any of them is not accepted into a test slot.
bool isUnsafeLevelProblem(const MapDataLevel& record, const LevelProblem& problem);
bool isRecordSafeToLoad(const MapDataLevel& record);

// One readable line for a problem, e.g. "cell (3, 4): jelly outside the jelly mode".
std::string describeLevelProblem(const LevelProblem& problem);

// Lines "level N: ..." for every problem of one record.
std::vector<std::string> checkLevelRecord(int level, const MapDataLevel& record);

// The whole shipped table: slot 0 empty, slots 1..185 filled, every record's problems, and no level that
// plays its mode before the level teaching it.
std::vector<std::string> checkLevelTable();
