#include "RecordingRenderer.h"

#include "render/RectClipRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace loom;
using namespace loom::test;

namespace {

// A box drawn, and the rectangles it is to go under.
struct Case {
    const char* what;
    Rect box;
    std::set<size_t> under;
};

// Draws a box as two triangles; returns the rectangles (by index) it was drawn under, one
// draw each.
std::set<size_t> drawnUnder(RectClipRenderer& clipped, RecordingRenderer& inner, const std::vector<Rect>& rects,
                            const Rect& box) {
    static const int kIndices[] = {0, 1, 2, 2, 1, 3};
    const Vertex quad[4] = {{Vec2(box.minX(), box.minY()), Color4B(), Vec2()},
                            {Vec2(box.maxX(), box.minY()), Color4B(), Vec2()},
                            {Vec2(box.minX(), box.maxY()), Color4B(), Vec2()},
                            {Vec2(box.maxX(), box.maxY()), Color4B(), Vec2()}};
    inner.calls.clear();
    clipped.drawTriangles(nullptr, quad, 4, kIndices, 6, BlendMode::Alpha);
    std::set<size_t> under;
    for (const auto& call : inner.calls) {
        EXPECT_EQ(call.clips.size(), 1u);
        if (call.clips.size() != 1) continue;
        size_t i = 0;
        while (i < rects.size() && !(rects[i] == call.clips[0])) ++i;
        EXPECT_LT(i, rects.size()) << "drawn under a rectangle of no one";
        EXPECT_TRUE(under.insert(i).second) << "drawn twice under rectangle " << i;
    }
    return under;
}

// A draw goes under every rectangle it overlaps and no other, wherever the rectangles lie:
// rectangles of different heights side by side, draws across several rows of them, in gaps,
// beyond every edge, and the same again after draws that left another rectangle pushed.
TEST(RectClipRenderer, ADrawGoesUnderEachRectangleItOverlapsAndNoOther) {
    //  y 30-40:  [0][ 4      ][3]
    //  y 20-30:  [0][2]  gap [3]
    //  y 10-20:  [0]   gap
    //  y  0-10:  [0][ 1         ]
    const std::vector<Rect> rects = {Rect(0, 0, 10, 40), Rect(10, 0, 30, 10), Rect(10, 20, 10, 10),
                                     Rect(30, 20, 10, 20), Rect(10, 30, 20, 10)};
    const Case cases[] = {
        {"inside the tall one", Rect(2, 2, 5, 5), {0}},
        {"across the tall one and the bottom row", Rect(5, 3, 10, 4), {0, 1}},
        {"in the gap between rows", Rect(14, 12, 12, 5), {}},
        {"up through every row", Rect(12, 3, 6, 34), {1, 2, 4}},
        {"across the top two on the right", Rect(25, 32, 10, 5), {3, 4}},
        {"over everything", Rect(-5, -5, 50, 50), {0, 1, 2, 3, 4}},
        {"below everything", Rect(0, -20, 40, 10), {}},
        {"right of everything", Rect(50, 0, 5, 40), {}},
        {"again inside the tall one", Rect(3, 25, 4, 4), {0}},
    };
    RecordingRenderer inner;
    const RectBands bands(rects);
    RectClipRenderer clipped(inner, bands);
    for (const Case& c : cases) EXPECT_EQ(drawnUnder(clipped, inner, rects, c.box), c.under) << c.what;
}

// Many rectangles (a long row of small squares): the same answer.
TEST(RectClipRenderer, ManyRectanglesStillEachOnce) {
    std::vector<Rect> squares;
    for (int i = 0; i < 70; ++i) squares.emplace_back(static_cast<float>(10 * i), 0, 5, 5);
    const Case cases[] = {
        {"the first", Rect(1, 1, 3, 3), {0}},
        {"three past the sixty-fourth", Rect(632, 1, 20, 3), {63, 64, 65}},
        {"the last", Rect(691, 1, 3, 3), {69}},
        {"between two", Rect(7, 1, 1, 3), {}},
    };
    RecordingRenderer inner;
    const RectBands bands(squares);
    RectClipRenderer clipped(inner, bands);
    for (const Case& c : cases) EXPECT_EQ(drawnUnder(clipped, inner, squares, c.box), c.under) << c.what;
}

} // namespace
