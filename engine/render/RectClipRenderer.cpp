#include "render/RectClipRenderer.h"

#include <algorithm>
#include <bit>

namespace loom {

namespace {

// How far beyond its vertices a draw is taken to reach: more than the rounding of a
// rectangle's edge to pixels, so that no rectangle a draw could show in is left out.
constexpr float kReach = 1.0f;

} // namespace

void RectClipRenderer::beginFrame(Color4B clear) {
    release();
    _inner.beginFrame(clear);
}

void RectClipRenderer::endFrame() {
    release();
    _inner.endFrame();
}

void RectClipRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                     int indexCount, BlendMode blend) {
    drawUnderRects(vertices, vertexCount,
                   [&] { _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend); });
}

void RectClipRenderer::drawQuads(Texture* texture, const Vertex* vertices, int quadCount, BlendMode blend) {
    drawUnderRects(vertices, quadCount * 4, [&] { _inner.drawQuads(texture, vertices, quadCount, blend); });
}

template <typename Draw>
void RectClipRenderer::drawUnderRects(const Vertex* vertices, int vertexCount, const Draw& draw) {
    if (_targetDepth > 0 || !vertices || vertexCount <= 0) {
        draw();
        return;
    }
    // Lambdas below read these: plain locals, not a structured binding (clang 14 cannot capture one).
    const VertexBounds box = boundsOf(vertices, vertexCount);
    const float x0 = box.x0 - kReach, y0 = box.y0 - kReach, x1 = box.x1 + kReach, y1 = box.y1 + kReach;
    // Most draws lie inside the rectangle the draw before them used: then no other can show them.
    const size_t first = _pushed;
    if (first != kNone) {
        const Rect& r = _rects[first];
        if (r.minX() < x0 && r.maxX() > x1 && r.minY() < y0 && r.maxY() > y1) {
            draw();
            return;
        }
    }
    // The rectangle already pushed first: a draw across two then ends on the other one.
    auto touches = [&](const Rect& r) { return r.minX() < x1 && r.maxX() > x0 && r.minY() < y1 && r.maxY() > y0; };
    if (first != kNone && touches(_rects[first])) draw();
    // A draw is tested only against the rectangles of its rows, in index order as if all were.
    if (!_bands.banded()) {
        for (size_t i = 0; i < _rects.size(); ++i) {
            if (i == first || !touches(_rects[i])) continue;
            use(i);
            draw();
        }
        return;
    }
    for (uint64_t bits = _bands.mayOverlap(y0, y1); bits != 0; bits &= bits - 1) {
        const size_t i = static_cast<size_t>(std::countr_zero(bits));
        if (i == first || !touches(_rects[i])) continue;
        use(i);
        draw();
    }
}

void RectClipRenderer::pushClipRect(const Rect& rect) {
    release();
    _inner.pushClipRect(rect);
}

void RectClipRenderer::popClipRect() {
    release();
    _inner.popClipRect();
}

bool RectClipRenderer::beginTarget(Texture* target, Color4B clear, bool clearFirst) {
    release();
    const bool bound = _inner.beginTarget(target, clear, clearFirst);
    if (bound) ++_targetDepth;
    return bound;
}

void RectClipRenderer::endTarget() {
    release();
    if (_targetDepth > 0) --_targetDepth;
    _inner.endTarget();
}

void RectClipRenderer::use(size_t i) {
    if (_pushed == i) return;
    release();
    _inner.pushClipRect(_rects[i]);
    _pushed = i;
}

void RectClipRenderer::release() {
    if (_pushed == kNone) return;
    _inner.popClipRect();
    _pushed = kNone;
}

} // namespace loom
