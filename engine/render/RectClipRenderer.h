#pragma once
// Passes drawing on to another renderer, clipping each draw to those of a set of disjoint
// rectangles that its vertices touch: a clipped subtree is visited once, and a draw that lies
// in one rectangle is drawn once, under that rectangle alone. A draw across several is drawn
// once under each (the rectangles do not overlap, so every pixel still gets it once).
// The rectangle last used stays pushed on the inner renderer until a draw needs another one,
// or a clip or target of the subtree itself comes, so that neighbouring draws still batch.
// Drawing into a render target is passed on unclipped: its coordinates are the target's.
// The rectangles a draw touches are looked for among those of its rows (RectBands).
#include "core/Renderer.h"
#include "render/RectBands.h"

#include <cstddef>
#include <vector>

namespace loom {

class RectClipRenderer final : public Renderer {
public:
    // The rectangles as bands (RectBands), which must outlive this renderer.
    RectClipRenderer(Renderer& inner, const RectBands& bands) : _inner(inner), _bands(bands), _rects(bands.rects()) {}
    ~RectClipRenderer() override { release(); }
    RectClipRenderer(const RectClipRenderer&) = delete;
    RectClipRenderer& operator=(const RectClipRenderer&) = delete;

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) override;
    void pushClipRect(const Rect& rect) override;
    void popClipRect() override;
    bool beginTarget(Texture* target, Color4B clear, bool clearFirst) override;
    void endTarget() override;
    bool drawsPixels() const override { return _inner.drawsPixels(); }
    bool skipsDraws() const override { return _inner.skipsDraws(); }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // Calls draw under each of our rectangles the vertices may show in.
    template <typename Draw>
    void drawUnderRects(const Vertex* vertices, int vertexCount, const Draw& draw);
    // Leaves rectangle i (alone of ours) pushed on the inner renderer.
    void use(size_t i);
    // Takes our rectangle off the inner renderer's clip stack.
    void release();

    Renderer& _inner;
    const RectBands& _bands;
    const std::vector<Rect>& _rects;
    size_t _pushed = kNone;
    int _targetDepth = 0;
};

} // namespace loom
