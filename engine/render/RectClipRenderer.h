#pragma once
// Passes drawing on to another renderer, clipping each draw to those of a set of disjoint
// rectangles that its vertices touch: a clipped subtree is visited once, and a draw that lies
// in one rectangle is drawn once, under that rectangle alone. A draw across several is drawn
// once under each (the rectangles do not overlap, so every pixel still gets it once).
// The rectangle last used stays pushed on the inner renderer until a draw needs another one,
// or a clip or target of the subtree itself comes, so that neighbouring draws still batch.
// Drawing into a render target is passed on unclipped: its coordinates are the target's.
#include "core/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace loom {

class RectClipRenderer final : public Renderer {
public:
    RectClipRenderer(Renderer& inner, const std::vector<Rect>& rects);
    ~RectClipRenderer() override { release(); }
    RectClipRenderer(const RectClipRenderer&) = delete;
    RectClipRenderer& operator=(const RectClipRenderer&) = delete;

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClipRect(const Rect& rect) override;
    void popClipRect() override;
    bool beginTarget(Texture* target, Color4B clear, bool clearFirst) override;
    void endTarget() override;
    bool drawsPixels() const override { return _inner.drawsPixels(); }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // Leaves rectangle i (alone of ours) pushed on the inner renderer.
    void use(size_t i);
    // Takes our rectangle off the inner renderer's clip stack.
    void release();
    // Sorts the rectangles into bands along y (see _bandEdges).
    void makeBands();
    // The rectangles that may overlap the rows y0 to y1, as bits by index (banded only).
    uint64_t rowsMayTouch(float y0, float y1) const;

    Renderer& _inner;
    const std::vector<Rect>& _rects;
    // The rectangles' top and bottom edges, sorted, cut the plane into bands; each band has the
    // bits of the rectangles across it. A draw is tested only against the rectangles of the bands
    // it overlaps (a board's rows hold a few each), in index order as if all were tested.
    // Up to 64 rectangles; beyond that every one is tested.
    bool _banded = false;
    std::vector<float> _bandEdges;
    std::vector<uint64_t> _bandRects;
    uint64_t _unbanded = 0;  // rectangles of no height (or not a number): always tested
    size_t _pushed = kNone;
    int _targetDepth = 0;
};

} // namespace loom
