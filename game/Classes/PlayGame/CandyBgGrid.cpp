/*
 * Builds the board's backing picture by walking the board and a one-cell ring around it, with a
 * full tile for a board cell and up to four quarter pieces for any other. For a quarter, the
 * neighbour flags are read from the map, narrowed to that quarter's side and matched against the
 * pattern table to choose an atlas tile. Flags and offsets are members shared by these steps, so
 * the steps must keep this order.
 */
#include "PlayGame/CandyBgGrid.h"

#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "core/Director.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

namespace {

// Where each atlas tile belongs: 1 marks the tiles of a full cell's neighbourhood, so that a
// tile's neighbours in this table describe the board around the quarter it is drawn for.
constexpr int kCrossPattern[CandyBgGrid::kPatternSize][CandyBgGrid::kPatternSize] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The full cell tile: the 2 x 2 tiles at the pattern's centre.
const loom::Rect kFullCellRect(190, 190, 76, 76);

// Null while there is no board; the helpers below then report no cells and the position (0, 0).
CandyManager* board() { return CandyManager::hasInstance() ? CandyManager::getInstance() : nullptr; }

bool isBoardCell(CandyIndex index) {
    CandyManager* mgr = board();
    return mgr && mgr->candyMapData && mgr->candyMapData->getMapCellStates(index, MapCellExist);
}

loom::Vec2 centreOf(CandyIndex index) {
    CandyManager* mgr = board();
    return mgr && mgr->candyShare ? mgr->candyShare->getPosByIndex(index) : loom::Vec2();
}

int32_t flag(CandyIndex index) { return isBoardCell(index) ? 1 : 0; }

}  // namespace

void CandyBgGrid::createBgGrid() {
    CandyManager* mgr = board();
    if (!mgr || !mgr->candyBaseLayer || !mgr->candyShare) return;
    // Puts the picture's top edge one margin above the origin: y0 + 720 = origin.y + 18.
    const float y0 = mgr->candyShare->getOrigin().y - kPictureSize + kMargin;

    loom::RenderTexture* target = loom::RenderTexture::create(static_cast<int>(kPictureSize), static_cast<int>(kPictureSize));
    if (!target) return;
    target->begin();
    // Tiles are placed in layer coordinates, so they are shifted by -y0 to fit the picture;
    // placing the sprite at y0 undoes the shift.
    createGridsVisit(0, -y0);
    target->end();

    loom::Sprite* grid = loom::Sprite::createWithTexture(target->getTexture());
    grid->setFlippedY(true);  // a render target is stored bottom row first
    grid->setAnchorPoint({0, 0});
    grid->setPosition(0, y0);
    // The old grid goes only now, so a failed render target leaves it in place. It must go before
    // addChild, because removal is by the tag both share.
    removeBgGrid();
    mgr->candyBaseLayer->addChild(grid, kGridZ, kGridTag);
}

void CandyBgGrid::removeBgGrid() {
    CandyManager* mgr = board();
    if (mgr && mgr->candyBaseLayer) mgr->candyBaseLayer->removeChildByTag(kGridTag);
}

void CandyBgGrid::createGridsVisit(float x, float y) {
    offsetX = x;
    offsetY = y;
    visited.clear();
    // The ring from -1 to kBoardSize gives the board's rim its outer border, which is drawn from
    // the empty cells beside it.
    for (int r = -1; r <= kBoardSize; ++r) {
        for (int c = -1; c <= kBoardSize; ++c) {
            CandyIndex cell = cIndex(c, r);
            if (isBoardCell(cell)) {
                createNormalGridCellVisit(cell);
            } else {
                createEmptyEdgeGridCellVisit(cell, true, false, false, false);
                createEmptyEdgeGridCellVisit(cell, false, true, false, false);
                createEmptyEdgeGridCellVisit(cell, false, false, true, false);
                createEmptyEdgeGridCellVisit(cell, false, false, false, true);
            }
        }
    }
}

void CandyBgGrid::createNormalGridCellVisit(CandyIndex index) {
    loom::Vec2 centre = centreOf(index);
    // With anchor (0, 0) the position is the tile's lower left corner, hence half a cell off the
    // centre on both axes.
    drawTile(kFullCellRect, loom::Vec2(centre.x - kHalfCell + offsetX, centre.y - kHalfCell + offsetY), loom::Vec2(0, 0));
}

void CandyBgGrid::createEmptyEdgeGridCellVisit(CandyIndex index, bool topLeft, bool bottomLeft, bool topRight,
                                               bool bottomRight) {
    if (topLeft) drawQuarter(index, TopLeft);
    if (bottomLeft) drawQuarter(index, BottomLeft);
    if (topRight) drawQuarter(index, TopRight);
    if (bottomRight) drawQuarter(index, BottomRight);
}

void CandyBgGrid::readNeighbours(CandyIndex index) {
    const int x = index.x, y = index.y;  // row 0 is the top row: "above" is y - 1
    north = flag(cIndex(x, y - 1));
    south = flag(cIndex(x, y + 1));
    west = flag(cIndex(x - 1, y));
    east = flag(cIndex(x + 1, y));
    northWest = flag(cIndex(x - 1, y - 1));
    northEast = flag(cIndex(x + 1, y - 1));
    southWest = flag(cIndex(x - 1, y + 1));
    southEast = flag(cIndex(x + 1, y + 1));
}

// A quarter sees only the board on its own side: the far side is cleared, and the sides it
// touches are carried round to the corner the piece is drawn from.
void CandyBgGrid::viewFromQuarter(Quarter quarter) {
    switch (quarter) {
    case TopLeft:
        // With board cells only above and above left, north, northEast and northWest end as 1 and
        // the rest as 0, which first matches tile (2, 7). If the cell above left is empty too,
        // northWest stays 0 and the match is tile (1, 7).
        northEast = north;
        east = 0;
        southWest = west;
        south = 0;
        southEast = 0;
        // Two sides meeting in an inner corner count the diagonal as filled even when that cell is
        // empty. The table has no tile with north and west set but northWest and east clear, so
        // the corner would otherwise stay undrawn.
        if (west && north) northWest = 1;
        break;
    case BottomLeft:
        northWest = west;
        north = 0;
        northEast = 0;
        east = 0;
        southEast = south;
        if (west && south) southWest = 1;
        break;
    case TopRight:
        northWest = north;
        west = 0;
        southWest = 0;
        south = 0;
        southEast = east;
        if (east && north) northEast = 1;
        break;
    case BottomRight:
        northWest = 0;
        north = 0;
        northEast = east;
        west = 0;
        southWest = south;
        if (east && south) southEast = 1;
        break;
    }
}

void CandyBgGrid::drawQuarter(CandyIndex index, Quarter quarter) {
    // Read afresh for each quarter, since viewFromQuarter overwrites flags the next quarter needs.
    readNeighbours(index);
    viewFromQuarter(quarter);
    // All-zero flags would match tile (0, 0), so a quarter with no board beside it must stop here
    // or it would get a piece.
    if (!(north || south || west || east || northWest || northEast || southWest || southEast)) return;
    CandyIndex tile{};
    if (!getCrossGridIndex(tile)) return;

    // In the order of Quarter. Each piece is placed at the cell's centre by the corner that
    // touches it: TopLeft's (1, 0) is its lower right corner, so the piece extends left and up.
    static constexpr loom::Vec2 kAnchors[] = {{1, 0}, {1, 1}, {0, 0}, {0, 1}};
    loom::Vec2 centre = centreOf(index);
    drawTile(loom::Rect(static_cast<float>(tile.x) * kTileSize, static_cast<float>(tile.y) * kTileSize, kTileSize, kTileSize),
             loom::Vec2(centre.x + offsetX, centre.y + offsetY), kAnchors[quarter]);
}

bool CandyBgGrid::getCrossGridIndex(CandyIndex& index) {
    for (int row = 0; row < kPatternSize; ++row) {
        for (int col = 0; col < kPatternSize; ++col) {
            auto at = [&](int dc, int dr) { return getCrossGridData(cIndex(col + dc, row + dr)); };
            if (at(0, -1) == north && at(0, 1) == south && at(-1, 0) == west && at(1, 0) == east &&
                at(-1, -1) == northWest && at(1, -1) == northEast && at(-1, 1) == southWest && at(1, 1) == southEast) {
                index = cIndex(col, row);
                return true;
            }
        }
    }
    return false;
}

int CandyBgGrid::getCrossGridData(CandyIndex index) const {
    // Counting the outside as empty lets tiles on the table's rim match as well.
    if (index.x < 0 || index.x >= kPatternSize || index.y < 0 || index.y >= kPatternSize) return 0;
    return kCrossPattern[index.y][index.x];
}

void CandyBgGrid::drawTile(const loom::Rect& atlasRect, loom::Vec2 position, loom::Vec2 anchor) {
    visited.push_back(Tile{atlasRect, position, anchor});
    // Without a drawing backend (headless without a picture) the choice is all there is.
    loom::Renderer* renderer = loom::Director::getInstance().getRenderer();
    loom::Texture* atlas = loom::TextureCache::getInstance().addImage(kAtlasPicture);
    if (!renderer || !atlas) return;
    loom::Sprite* piece = loom::Sprite::createWithTexture(atlas, atlasRect);
    piece->setAnchorPoint(anchor);
    piece->setPosition(position);
    // Drawn at once into whatever target the caller has begun; nothing keeps the sprite.
    piece->visit(*renderer, loom::AffineTransform::identity());
}
