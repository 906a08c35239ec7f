/*
 * Checks how stencil shapes become clip rectangles and how a ClippingNode draws its subtree under
 * them. The geometry tests judge disjointCover and disjointComplement by area, overlap and probe
 * points, not by exact lists, so a different but valid split still passes. The node tests visit a
 * tree with a RecordingRenderer and read back its calls, each holding its vertices and the clips
 * in force. Boards written as text become squares and then a stencil, so expected areas can be
 * counted in cells. Calls pile up from visit to visit, so a test clears them before it counts
 * again.
 */
#include "RecordingRenderer.h"
#include "RenderTestSupport.h"

#include "render/ClippingNode.h"
#include "render/DrawNode.h"
#include "render/LayerColor.h"
#include "render/RectCover.h"

#include <algorithm>

using namespace loom;
using namespace loom::test;

namespace {

// A plain sum: ground shared by two rectangles counts twice. That is why comparing areas also
// shows up a cover that is not disjoint.
float area(const std::vector<Rect>& rects) {
    float a = 0;
    for (const Rect& r : rects) a += r.size.width * r.size.height;
    return a;
}

bool overlap(const Rect& a, const Rect& b) {
    // Rectangles that only share an edge give 0 here, and separate ones a negative number, so
    // neither counts. The 0.001 lets float rounding push neighbours slightly into each other.
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > 0.001f &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > 0.001f;
}

bool covers(const std::vector<Rect>& rects, Vec2 p) {
    return std::any_of(rects.begin(), rects.end(), [p](const Rect& r) {
        // Strict on all four sides, so a point on the seam between two rectangles is in neither.
        // Probe points must lie clear of the edges.
        return p.x > r.minX() && p.x < r.maxX() && p.y > r.minY() && p.y < r.maxY();
    });
}

// A board shape as text, top row first: '#' is a cell.
std::vector<Rect> boardSquares(const std::vector<std::string>& rows, float pitch, Vec2 origin) {
    // Row 0 is the top but y grows upwards, so the last row sits at origin.y. With two rows and
    // pitch 10, row 0 lands at y 10 and row 1 at y 0.
    std::vector<Rect> out;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#')
                out.emplace_back(origin.x + static_cast<float>(c) * pitch,
                                 origin.y + static_cast<float>(rows.size() - 1 - r) * pitch, pitch, pitch);
    return out;
}

TEST(RectCover, BoardOfSquaresBecomesFewDisjointRectanglesOfTheSameArea) {
    // maxRects is an upper limit. The cross needs 3: its full middle row, the arm above and the
    // arm below. The checker's 5 cells meet only at corners, so none can merge.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        size_t maxRects;
    } cases[] = {
        {"full 9 x 9", std::vector<std::string>(9, "#########"), 1},
        {"hole in the middle", {"#####", "#####", "##.##", "#####", "#####"}, 4},
        {"cross", {"..#..", "..#..", "#####", "..#..", "..#.."}, 3},
        {"two islands", {"##...", "##...", ".....", "...##", "...##"}, 2},
        {"checker", {"#.#", ".#.", "#.#"}, 5},
    };
    for (const Case& c : cases) {
        // Squares placed by float steps (76 units, odd origin) so edges are not exactly equal.
        std::vector<Rect> squares = boardSquares(c.rows, 76.0f, Vec2(18.3f, 301.7f));
        std::vector<Rect> cover = disjointCover(squares);
        EXPECT_LE(cover.size(), c.maxRects) << c.what;
        // One lost or doubled cell would shift the area by 76 x 76 = 5776, so a tolerance of 1
        // absorbs only rounding.
        EXPECT_NEAR(area(cover), area(squares), 1.0f) << c.what;
        for (size_t i = 0; i < cover.size(); ++i)
            for (size_t j = i + 1; j < cover.size(); ++j) EXPECT_FALSE(overlap(cover[i], cover[j])) << c.what;
        for (const Rect& s : squares) {
            // 38 is half the 76 pitch, which keeps the probe far from the edges.
            Vec2 centre(s.minX() + 38, s.minY() + 38);
            EXPECT_TRUE(covers(cover, centre)) << c.what;
        }
    }
}

TEST(RectCover, OverlappingRectanglesAreCountedOnce) {
    std::vector<Rect> cover = disjointCover({Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), Rect(0, 0, 10, 10)});
    // 100 + 100 - 25 for the shared 5 x 5 corner; the repeated first square adds nothing.
    EXPECT_NEAR(area(cover), 175.0f, 0.01f);
    EXPECT_TRUE(covers(cover, Vec2(12, 12)));
    // Inside the bounding box of the squares but in neither of them, so a cover that just took the
    // box would fail.
    EXPECT_FALSE(covers(cover, Vec2(12, 2)));
    EXPECT_TRUE(disjointCover({}).empty());
    // A rectangle of zero width leaves no piece at all, not an empty one.
    EXPECT_TRUE(disjointCover({Rect(3, 3, 0, 5)}).empty());
}

TEST(RectCover, ComplementIsTheRestOfTheBounds) {
    // The second rectangle lies wholly outside the bounds and must take nothing away; only the 20
    // x 20 one does.
    std::vector<Rect> rest = disjointComplement({Rect(10, 10, 20, 20), Rect(-50, -50, 10, 10)}, Rect(0, 0, 40, 40));
    EXPECT_NEAR(area(rest), 1600.0f - 400.0f, 0.01f);
    EXPECT_FALSE(covers(rest, Vec2(20, 20)));
    EXPECT_TRUE(covers(rest, Vec2(5, 35)));
    for (const Rect& r : rest) EXPECT_TRUE(r.minX() >= 0 && r.maxX() <= 40 && r.minY() >= 0 && r.maxY() <= 40);
}

class ClippingNodeTest : public RenderTest {};

// Each square is drawn as its own rectangle, so any merging is left to the clipper.
DrawNode* squaresStencil(const std::vector<Rect>& squares) {
    DrawNode* d = DrawNode::create();
    for (const Rect& s : squares)
        d->drawSolidRect(s.origin, Vec2(s.maxX(), s.maxY()), Color4F{1, 1, 1, 1});
    return d;
}

TEST_F(ClippingNodeTest, ADrawAcrossMergedRectanglesIsDrawnUnderEachInScreenSpace) {
    DrawNode* stencil = squaresStencil(boardSquares({"##.", "###"}, 10, Vec2(0, 0)));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(100, 200);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 50, 50));

    RecordingRenderer r;
    clip->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 2u);  // a 30 x 10 bottom run and the 20 x 10 top run
    std::vector<Rect> used;
    for (const auto& call : r.calls) {
        ASSERT_EQ(call.clips.size(), 1u);
        used.push_back(call.clips[0]);
    }
    // Five cells of 10 x 10.
    EXPECT_NEAR(area(used), 500.0f, 0.01f);
    EXPECT_TRUE(covers(used, Vec2(125, 205)));   // bottom-right cell, moved with the node
    EXPECT_FALSE(covers(used, Vec2(125, 215)));  // the missing top-right cell
    EXPECT_TRUE(r.clips.empty());                // every push was popped

    // The stencil's own transform counts too.
    stencil->setScale(2);
    // Without this the calls of the first visit would be added into the scaled area.
    r.calls.clear();
    clip->visit(r, AffineTransform::identity());
    std::vector<Rect> scaled;
    for (const auto& call : r.calls) scaled.push_back(call.clips[0]);
    // Doubling both sides makes the area four times 500.
    EXPECT_NEAR(area(scaled), 2000.0f, 0.01f);
    // Less the node's (100, 200) this is (50, 10), which halves to (25, 5), the bottom-right cell.
    // Unscaled, the board would end at x 130.
    EXPECT_TRUE(covers(scaled, Vec2(150, 210)));
}

// A board of squares with a hole: the subtree is visited once, and each piece is drawn under
// the rectangles it lies in and no others (none at all in the hole or outside the board).
TEST_F(ClippingNodeTest, EachPieceIsDrawnOnceUnderTheRectangleItLiesIn) {
    // Merged into four rectangles: the bottom row, the two cells either side of the hole, the top row.
    const std::vector<std::string> board = {"###", "#.#", "###"};
    ClippingNode* clip = ClippingNode::create(squaresStencil(boardSquares(board, 10, Vec2(0, 0))));
    ASSERT_EQ(clip->clipRects(AffineTransform::identity()).size(), 4u);
    struct Piece {
        const char* what;
        Rect at;
        // The number of merged rectangles the piece touches. The piece from y 5 to 15 crosses the
        // seam at y 10, so it is drawn under the bottom row and again under the middle-left cell.
        size_t draws;
    } pieces[] = {
        {"bottom-left cell", Rect(1, 1, 8, 8), 1},
        {"bottom-right cell", Rect(21, 1, 8, 8), 1},
        {"middle-left cell", Rect(1, 11, 8, 8), 1},
        {"top-middle cell", Rect(11, 21, 8, 8), 1},
        {"in the hole", Rect(12, 12, 6, 6), 0},
        {"outside the board", Rect(50, 50, 8, 8), 0},
        {"across the bottom and middle rows", Rect(1, 5, 8, 10), 2},
        {"again in the bottom-left cell", Rect(2, 2, 6, 6), 1},
    };
    std::vector<Color4B> colours;
    for (size_t i = 0; i < std::size(pieces); ++i) {
        // The red value, 1 to 8, serves as the piece's number: it ties a recorded call to its
        // piece and shows the order below.
        colours.emplace_back(static_cast<uint8_t>(i + 1), 0, 0, 255);
        LayerColor* piece = LayerColor::create(colours.back(), pieces[i].at.size.width, pieces[i].at.size.height);
        piece->setPosition(pieces[i].at.origin);
        clip->addChild(piece);
    }

    RecordingRenderer r;
    clip->visit(r, AffineTransform::identity());
    EXPECT_TRUE(r.clips.empty());  // every push was popped
    for (size_t i = 0; i < std::size(pieces); ++i) {
        size_t draws = 0;
        for (const auto& call : r.calls) {
            if (call.vertices.empty() || !(call.vertices[0].color == colours[i])) continue;
            ++draws;
            ASSERT_EQ(call.clips.size(), 1u) << pieces[i].what;
            const Rect& c = call.clips[0];
            const Rect& p = pieces[i].at;
            EXPECT_TRUE(c.minX() < p.maxX() && c.maxX() > p.minX() && c.minY() < p.maxY() && c.maxY() > p.minY())
                << pieces[i].what << ": drawn under a rectangle it does not touch";
        }
        // Counted per piece and not per call, so that a piece with no calls is checked against its
        // 0 as well.
        EXPECT_EQ(draws, pieces[i].draws) << pieces[i].what;
    }
    // In order: the pieces come out as they were added.
    for (size_t i = 1; i < r.calls.size(); ++i)
        EXPECT_LE(r.calls[i - 1].vertices[0].color.r, r.calls[i].vertices[0].color.r);
}

// A clip inside the clipped subtree (a nested clipper) narrows the outer rectangles and is
// taken off again before the outer one is: the stack stays balanced and every draw is inside both.
TEST_F(ClippingNodeTest, ANestedClipNarrowsTheOuterRectangles) {
    // The inner stencil spans x 5 to 25, so it leaves 5 to 10 of the first outer square and 20 to
    // 25 of the second, both 5 high.
    ClippingNode* outer = ClippingNode::create(squaresStencil({Rect(0, 0, 10, 10), Rect(20, 0, 10, 10)}));
    ClippingNode* inner = ClippingNode::create(squaresStencil({Rect(5, 0, 20, 5)}));
    inner->addChild(LayerColor::create(Color4B(1, 0, 0, 255), 30, 10));
    outer->addChild(LayerColor::create(Color4B(2, 0, 0, 255), 30, 10));
    outer->addChild(inner);
    outer->addChild(LayerColor::create(Color4B(3, 0, 0, 255), 30, 10));

    RecordingRenderer r;
    outer->visit(r, AffineTransform::identity());
    EXPECT_TRUE(r.clips.empty());
    std::vector<int> order;
    for (const auto& call : r.calls) {
        order.push_back(call.vertices[0].color.r);
        // Intersects the whole recorded stack, so the result is the area really left to draw in.
        // The max with 0 turns clips that do not meet into an empty rectangle instead of one with
        // negative sides.
        Rect clip = call.clips[0];
        for (const Rect& c : call.clips) {
            const float x0 = std::max(clip.minX(), c.minX()), x1 = std::min(clip.maxX(), c.maxX());
            const float y0 = std::max(clip.minY(), c.minY()), y1 = std::min(clip.maxY(), c.maxY());
            clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
        EXPECT_GT(clip.size.width, 0) << "colour " << order.back();
        if (order.back() == 1) {
            EXPECT_LE(clip.size.height, 5.0f);  // inside the inner stencil too
        }
    }
    // Two draws per layer, one for each outer square, kept together. Repeating the whole subtree
    // per square would give 2, 1, 3, 2, 1, 3 and break the layering.
    EXPECT_EQ(order, (std::vector<int>{2, 2, 1, 1, 3, 3}));
}

TEST_F(ClippingNodeTest, StencilChangesAreSeenAndOddShapesUseTheirBoundingBox) {
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 50, 50));
    RecordingRenderer r;
    clip->visit(r, AffineTransform::identity());
    EXPECT_TRUE(r.calls.empty());  // an empty stencil shows nothing

    Vec2 triangle[3] = {Vec2(0, 0), Vec2(20, 0), Vec2(0, 10)};
    stencil->drawPolygon(triangle, 3, Color4F{1, 1, 1, 1}, 0, Color4F{});
    // Same clipper, visited before while its stencil was empty: rectangles kept from that visit
    // would still show nothing.
    clip->visit(r, AffineTransform::identity());
    ASSERT_EQ(r.calls.size(), 1u);
    // The triangle's bounding box, twice its area. The border width is 0, so nothing widens it.
    EXPECT_EQ(r.calls[0].clips[0], Rect(0, 0, 20, 10));

    stencil->clear();
    r.calls.clear();
    clip->visit(r, AffineTransform::identity());
    EXPECT_TRUE(r.calls.empty());
}

TEST_F(ClippingNodeTest, InvertedShowsEverythingOutsideTheStencil) {
    ClippingNode* clip = ClippingNode::create(squaresStencil({Rect(10, 10, 20, 20)}));
    clip->setInverted(true);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 50, 50));
    std::vector<Rect> rects = clip->clipRects(AffineTransform::identity());
    EXPECT_FALSE(covers(rects, Vec2(20, 20)));
    EXPECT_TRUE(covers(rects, Vec2(5, 5)));
    // Far from both the stencil and the 50 x 50 child: the outside is not limited to the area
    // around them.
    EXPECT_TRUE(covers(rects, Vec2(1000, -1000)));
    ClippingNode* none = ClippingNode::create();
    none->setInverted(true);
    // With no stencil there is nothing to cut out, so the outside stays one whole rectangle.
    EXPECT_EQ(none->clipRects(AffineTransform::identity()).size(), 1u);
}

TEST_F(ClippingNodeTest, StencilFollowsTheClipperIntoTheRunningScene) {
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    Node* root = Node::create();
    root->addChild(clip);
    // The stencil was never added with addChild, so it can only start running if the clipper
    // passes the call on.
    root->onEnter();
    EXPECT_TRUE(stencil->isRunning());
    Node* other = Node::create();
    // Swapped while running: the old stencil must leave and the new one enter at once, as no
    // further onEnter will come from the root.
    clip->setStencil(other);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(other->isRunning());
    root->onExit();
    EXPECT_FALSE(other->isRunning());
}

} // namespace
