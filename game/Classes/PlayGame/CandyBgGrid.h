#pragma once
// The tiled backing under the board: a full square under every board cell and rounded border
// pieces around the board's shape, so that boards with holes and missing columns get a clean
// outline. The pieces are 38 x 38 tiles of one 12 x 12 atlas; the border piece of an empty
// cell's quarter is the atlas tile whose neighbourhood in the pattern table equals the
// quarter's neighbourhood on the board. Everything is drawn once into one texture, which
// becomes a single sprite on the board layer under the candies.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

#include <cstdint>
#include <vector>

class CandyBgGrid {
public:
    static constexpr int kGridTag = 1201;
    static constexpr int kGridZ = 1;
    static constexpr const char* kAtlasPicture = "Image/CandyGame/Candy/game_grid6.png";
    static constexpr int kPatternSize = 12;
    static constexpr float kTileSize = 38.0f;
    // The grid picture is a square of the board plus an 18-unit margin on every side.
    static constexpr float kPictureSize = 720.0f;
    static constexpr float kMargin = 18.0f;

    // One atlas piece as it is drawn: the rectangle of the atlas (pixels, top-left origin),
    // where its anchor lands, and the anchor.
    struct Tile {
        loom::Rect atlasRect;
        loom::Vec2 position;
        loom::Vec2 anchor;
    };

    CandyBgGrid() = default;
    CandyBgGrid(const CandyBgGrid&) = delete;
    CandyBgGrid& operator=(const CandyBgGrid&) = delete;

    // Draws the grid into a picture and puts it on the board layer (z 1, tag 1201), replacing
    // an older one.
    void createBgGrid();
    // Takes the grid sprite off the board layer.
    void removeBgGrid();
    // Draws every tile of the board and the ring around it into the current render target,
    // shifted by (x, y).
    void createGridsVisit(float x, float y);
    // The full tile under one board cell.
    void createNormalGridCellVisit(CandyIndex index);
    // The border pieces of a non-board cell's quarters, each flag for one quarter.
    void createEmptyEdgeGridCellVisit(CandyIndex index, bool topLeft, bool bottomLeft, bool topRight, bool bottomRight);
    // The atlas tile (column, row) whose neighbourhood in the pattern table equals the current
    // neighbour flags; the first in row order. False when none does.
    bool getCrossGridIndex(CandyIndex& index);
    // One entry of the pattern table (x column, y row); 0 outside it.
    int getCrossGridData(CandyIndex index) const;

    // The tiles the last createGridsVisit drew, in drawing order.
    const std::vector<Tile>& getVisitedTiles() const { return visited; }

private:
    enum Quarter { TopLeft, BottomLeft, TopRight, BottomRight };

    void readNeighbours(CandyIndex index);
    void viewFromQuarter(Quarter quarter);
    void drawQuarter(CandyIndex index, Quarter quarter);
    void drawTile(const loom::Rect& atlasRect, loom::Vec2 position, loom::Vec2 anchor);

    // Neighbour flags (0 or 1): above, below, left, right and the four diagonals.
    int32_t north = 0, south = 0, west = 0, east = 0;
    int32_t northWest = 0, northEast = 0, southWest = 0, southEast = 0;
    float offsetX = 0, offsetY = 0;
    std::vector<Tile> visited;
};
