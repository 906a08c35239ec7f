#pragma once
// Gravity on the board: candies fall straight down into empty cells, cross the non-board cells of a
// gap, slide diagonally into holes that nothing above can reach, enter the board from spawn cells and
// travel from a portal's entrance to its exit. This class only decides where each candy goes; the
// fall itself (speed, bounce, sound) is the candy's own animation.
//
// Rows grow downwards (row 0 is the top), so "down" is y + 1. Every cell test goes through the board
// map, which answers false for an index off the board; the walks below rely on that.
#include "PlayGame/CandyTypes.h"
#include "core/RefVector.h"

#include <array>
#include <cstdint>

class CandyCell;

class CandyPlace {
public:
    // The level's portals, written by the level loader and kept between boards: entrance column and
    // row, exit column and row. What falls out of the bottom of the entrance re-enters the board from
    // above into the exit.
    static int32_t portalNum;
    static std::array<MapPortal, kLevelMaxPortals> portalPlace;

    CandyPlace();
    ~CandyPlace();
    CandyPlace(const CandyPlace&) = delete;
    CandyPlace& operator=(const CandyPlace&) = delete;

    // Once per frame, before match detection: repair, falls, portals, spawns, slides.
    void updateCandyPlace();
    void updateAvoidErrorPlace();
    void updateCandyDrop();
    void updateCandyPortals();
    void updateCandyProduce();
    void updateCandySlide();

    // The lowest row a fall starting at the index can reach in its column (the index itself is not
    // tested): lowestFallRow (FallPath.h) on the board map.
    int getMaxDownPos(CandyIndex index);
    // The highest row from which a fall could reach the index; candies do not stop this walk
    // (highestFeedRow).
    int getMinUpPos(CandyIndex index);
    // May the candy at the index fall now, and to which cell.
    bool getCandyDropEnable(CandyIndex index, CandyIndex& target);
    // The lowest row reachable below a spawn cell or portal exit, or -1 when nothing can come in.
    int getMaxDownPosFromFactory(CandyIndex index);
    // Must a new candy be brought into column x to fill the first hole at or above row y.
    bool getDropRequireSituation(int x, int y);
    // The candy that will fill an empty cell: the first one above it, or a new one from the spawn cell.
    CandyCell* getCandyOfProduce(CandyIndex index, int& spawnOffset);
    // The candy that will fill an empty cell below the exit of portal `portal`: the first one above it
    // in the exit's column, or a copy of the candy resting on the entrance.
    CandyCell* getCandyOfPortal(CandyIndex index, int portal);
    // Is the cell out of reach of every vertical fall (so that only a slide can fill it).
    bool getSlideRequireSituation(CandyIndex& index);
    // May the candy slide down-left (-1) or down-right (+1).
    bool getCandySlideEnable(CandyCell* candy, int direction);

    // The falling list, kept by the candies themselves.
    void addCandyToDropArray(CandyCell* candy);
    void removeCandyFromDropArray(CandyCell* candy);
    const loom::RefVector<CandyCell>& getDropArray() const { return _dropArray; }

    // At level start: the entrance and exit markers of every portal.
    void createPortalsLogos();

    // The portals of the current level that can be read safely: portalNum clamped to 0..18.
    static int activePortalCount();

private:
    // Off the board, a blocker or a lock: nothing falls into, out of or through the cell.
    bool isCellClosed(CandyIndex index) const;
    // On the board, free of candies, blockers and locks.
    bool isCellOpen(CandyIndex index) const;
    bool isCellOnBoard(CandyIndex index) const;
    bool cellHasBit(CandyIndex index, MapCellType bit) const;
    CandyCell* candyAt(CandyIndex index) const;

    // Fills the holes from row p up to row top of column x with candies brought by `next`.
    template <class Next>
    void fillColumn(int x, int p, int top, Next next);
    CandyCell* createProducedCandy(CandyIndex index);

    std::array<int32_t, kBoardSize> _spawnOffset{};
    // Retained, so that a candy that leaves the board without telling us is never read after it died.
    loom::RefVector<CandyCell> _dropArray;
};
