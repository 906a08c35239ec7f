#include "board/support/BoardFixture.h"

#include "PlayGame/CandyBgGrid.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "core/Director.h"
#include "platform/headless/SoftwareCanvas.h"
#include "render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace {

// A full board but for one hole in the middle.
constexpr const char* kHoleBoard = R"(
    r g b y o p r g b
    g b y o p r g b y
    b y o p r g b y o
    y o p r g b y o p
    o p r g . y o p r
    p r g b y o p r g
    r g b y o p r g b
    g b y o p r g b y
    b y o p r g b y o
)";

// Only the three top rows and the left three columns of the board exist: most of the lower
// right has no board cell near it.
constexpr const char* kCornerBoard = R"(
    r g b y o p r g b
    g b y o p r g b y
    - - - - - - - - -
    y o - . . . . . .
    o p - . . . . . .
    p r - . . . . . .
    r g - . . . . . .
    g b - . . . . . .
    b y - . . . . . .
)";

const char* quarterName(loom::Vec2 anchor) {
    if (anchor == loom::Vec2(1, 0)) return "top-left";
    if (anchor == loom::Vec2(1, 1)) return "bottom-left";
    if (anchor == loom::Vec2(0, 0)) return "top-right";
    if (anchor == loom::Vec2(0, 1)) return "bottom-right";
    return "?";
}

}  // namespace

class CandyBgGridTest : public BoardFixture {
protected:
    CandyBgGrid& grid() { return *mgr().candyBgGrid; }
    loom::Vec2 centre(int x, int y) { return mgr().candyShare->getPosByIndex(cIndex(x, y)); }

    // The border pieces drawn for one non-board cell: quarter name -> atlas tile "(col, row)".
    std::map<std::string, std::string> quartersOf(int x, int y) {
        std::map<std::string, std::string> out;
        for (const CandyBgGrid::Tile& tile : grid().getVisitedTiles()) {
            if (!(tile.position == centre(x, y)) || tile.atlasRect.size.width != 38) continue;
            std::string name = quarterName(tile.anchor);
            EXPECT_EQ(out.count(name), 0u) << name << " drawn twice";
            out[name] = "(" + std::to_string(static_cast<int>(tile.atlasRect.origin.x / 38)) + ", " +
                        std::to_string(static_cast<int>(tile.atlasRect.origin.y / 38)) + ")";
        }
        return out;
    }
};

TEST_F(CandyBgGridTest, AHoleInsideTheBoardGetsTheFourInnerCornerPieces) {
    startBoard(kHoleBoard);
    grid().createGridsVisit(0, 0);
    std::map<std::string, std::string> expected = {
        {"top-left", "(7, 7)"}, {"bottom-left", "(7, 4)"}, {"top-right", "(4, 7)"}, {"bottom-right", "(4, 4)"}};
    EXPECT_EQ(quartersOf(4, 4), expected);
}

TEST_F(CandyBgGridTest, RingCellsAroundTheBoardGetOnlyTheQuartersThatFaceIt) {
    startBoard(kCornerBoard);
    grid().createGridsVisit(0, 0);
    struct Case {
        int x, y;
        std::map<std::string, std::string> quarters;
    };
    const Case cases[] = {
        // Diagonally above-left of (0, 0), with no other board neighbour.
        {-1, -1, {{"bottom-right", "(4, 0)"}}},
        // Above the top edge, with board cells below, below-left and below-right.
        {4, -1, {{"bottom-left", "(2, 4)"}, {"bottom-right", "(2, 4)"}}},
        // Cells with no board cell around them draw nothing at all.
        {6, 6, {}},
        {9, 9, {}},
        {9, 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quartersOf(c.x, c.y), c.quarters) << "cell (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(CandyBgGridTest, EveryBoardCellGetsOneFullTileAndNothingElseIsFull) {
    startBoard(kCornerBoard);
    grid().createGridsVisit(5, -7);
    int full = 0;
    for (const CandyBgGrid::Tile& tile : grid().getVisitedTiles()) {
        if (tile.atlasRect.size.width != 76) continue;
        ++full;
        EXPECT_EQ(tile.atlasRect.origin, loom::Vec2(190, 190));
        EXPECT_EQ(tile.anchor, loom::Vec2(0, 0));
    }
    // 3 whole rows, plus the three left columns of the six rows below.
    EXPECT_EQ(full, 27 + 18);
    // The drawing offset moves the full tile's corner with it.
    bool found = false;
    for (const CandyBgGrid::Tile& tile : grid().getVisitedTiles()) {
        found = found || (tile.atlasRect.size.width == 76 && tile.position == centre(2, 8) + loom::Vec2(5 - 38, -7 - 38));
    }
    EXPECT_TRUE(found);
}

TEST_F(CandyBgGridTest, ThePatternTableAnswersZeroOutsideItself) {
    startBoard(kHoleBoard);
    EXPECT_EQ(grid().getCrossGridData(cIndex(5, 1)), 1);
    EXPECT_EQ(grid().getCrossGridData(cIndex(1, 5)), 1);
    EXPECT_EQ(grid().getCrossGridData(cIndex(4, 4)), 0);
    for (CandyIndex outside : {cIndex(-1, 5), cIndex(5, -1), cIndex(12, 5), cIndex(5, 12)}) {
        EXPECT_EQ(grid().getCrossGridData(outside), 0) << outside.x << ", " << outside.y;
    }
}

TEST_F(CandyBgGridTest, TheBoardStartsWithOneGridSpriteUnderTheCandies) {
    startBoard(kHoleBoard);
    CandyBaseLayer* layer = mgr().candyBaseLayer.get();
    auto gridSprites = [&] {
        int n = 0;
        for (loom::Node* child : layer->getChildren()) n += child->getTag() == CandyBgGrid::kGridTag;
        return n;
    };
    ASSERT_EQ(gridSprites(), 1);
    loom::Node* sprite = layer->getChildByTag(CandyBgGrid::kGridTag);
    EXPECT_EQ(sprite->getLocalZOrder(), 1);
    EXPECT_LT(sprite->getLocalZOrder(), CandyBaseLayer::kClipperZ);
    EXPECT_EQ(sprite->getPosition(), loom::Vec2(0, mgr().candyShare->getOrigin().y - 720 + 18));
    EXPECT_EQ(sprite->getContentSize(), loom::Size(720, 720));

    grid().createBgGrid();
    EXPECT_EQ(gridSprites(), 1) << "a rebuilt grid replaces the old one";
    grid().removeBgGrid();
    EXPECT_EQ(gridSprites(), 0);
}

// Drawn for real: on screen the grid must cover the board cells and leave clear the places
// where no board is near, the right way up and at the right height.
TEST_F(CandyBgGridTest, TheGridSpriteCoversTheBoardCellsOnScreen) {
    startBoard(kCornerBoard);
    loom::SoftwareCanvas canvas(720, 1280);
    ASSERT_TRUE(canvas.isValid());
    loom::Director::getInstance().setRenderer(&canvas.renderer());
    grid().createBgGrid();
    loom::Director::getInstance().setRenderer(nullptr);

    loom::Node* sprite = mgr().candyBaseLayer->getChildByTag(CandyBgGrid::kGridTag);
    ASSERT_NE(sprite, nullptr);
    canvas.renderer().beginFrame(loom::Color4B(0, 0, 0, 255));
    sprite->visit(canvas.renderer(), loom::AffineTransform::identity());
    canvas.renderer().endFrame();
    auto drawnAt = [&](loom::Vec2 p) {
        loom::Color4B c = canvas.pixel(static_cast<int>(p.x), 1280 - 1 - static_cast<int>(p.y));
        return c.r + c.g + c.b > 0;
    };
    for (CandyIndex cell : {cIndex(0, 0), cIndex(8, 1), cIndex(1, 8), cIndex(2, 5)}) {
        EXPECT_TRUE(drawnAt(centre(cell.x, cell.y))) << "board cell " << cell.x << ", " << cell.y;
    }
    for (CandyIndex cell : {cIndex(7, 7), cIndex(6, 5), cIndex(8, 8)}) {
        EXPECT_FALSE(drawnAt(centre(cell.x, cell.y))) << "empty cell " << cell.x << ", " << cell.y;
    }
}
