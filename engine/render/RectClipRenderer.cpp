#include "render/RectClipRenderer.h"

#include <algorithm>
#include <bit>

namespace loom {

namespace {

// How far beyond its vertices a draw is taken to reach: more than the rounding of a
// rectangle's edge to pixels, so that no rectangle a draw could show in is left out.
constexpr float kReach = 1.0f;

} // namespace

RectClipRenderer::RectClipRenderer(Renderer& inner, const std::vector<Rect>& rects) : _inner(inner), _rects(rects) {
    if (rects.size() > 1 && rects.size() <= 64) makeBands();
}

void RectClipRenderer::makeBands() {
    _bandEdges.reserve(2 * _rects.size());
    for (const Rect& r : _rects) {
        if (!(r.maxY() > r.minY())) continue;
        _bandEdges.push_back(r.minY());
        _bandEdges.push_back(r.maxY());
    }
    std::sort(_bandEdges.begin(), _bandEdges.end());
    _bandEdges.erase(std::unique(_bandEdges.begin(), _bandEdges.end()), _bandEdges.end());
    const size_t bands = _bandEdges.empty() ? 0 : _bandEdges.size() - 1;
    _bandRects.assign(bands, 0);
    for (size_t i = 0; i < _rects.size(); ++i) {
        const Rect& r = _rects[i];
        const uint64_t bit = uint64_t{1} << i;
        if (!(r.maxY() > r.minY())) {
            _unbanded |= bit;
            continue;
        }
        for (size_t k = 0; k < bands; ++k)
            if (r.minY() <= _bandEdges[k] && r.maxY() >= _bandEdges[k + 1]) _bandRects[k] |= bit;
    }
    _banded = true;
}

uint64_t RectClipRenderer::rowsMayTouch(float y0, float y1) const {
    // Band k runs from edge k to edge k + 1; those with an edge above y0 and one below y1.
    const auto begin = _bandEdges.begin();
    const size_t above = static_cast<size_t>(std::upper_bound(begin, _bandEdges.end(), y0) - begin);
    const size_t below = static_cast<size_t>(std::lower_bound(begin, _bandEdges.end(), y1) - begin);
    uint64_t bits = _unbanded;
    for (size_t k = above == 0 ? 0 : above - 1; k < std::min(below, _bandRects.size()); ++k) bits |= _bandRects[k];
    return bits;
}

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
    if (_targetDepth > 0 || !vertices || vertexCount <= 0) {
        _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        return;
    }
    float x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].pos.x);
        x1 = std::max(x1, vertices[i].pos.x);
        y0 = std::min(y0, vertices[i].pos.y);
        y1 = std::max(y1, vertices[i].pos.y);
    }
    x0 -= kReach;
    y0 -= kReach;
    x1 += kReach;
    y1 += kReach;
    // Most draws lie inside the rectangle the draw before them used: then no other can show them.
    const size_t first = _pushed;
    if (first != kNone) {
        const Rect& r = _rects[first];
        if (r.minX() < x0 && r.maxX() > x1 && r.minY() < y0 && r.maxY() > y1) {
            _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
            return;
        }
    }
    // The rectangle already pushed first: a draw across two then ends on the other one.
    auto touches = [&](const Rect& r) { return r.minX() < x1 && r.maxX() > x0 && r.minY() < y1 && r.maxY() > y0; };
    if (first != kNone && touches(_rects[first]))
        _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
    if (!_banded) {
        for (size_t i = 0; i < _rects.size(); ++i) {
            if (i == first || !touches(_rects[i])) continue;
            use(i);
            _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        }
        return;
    }
    for (uint64_t bits = rowsMayTouch(y0, y1); bits != 0; bits &= bits - 1) {
        const size_t i = static_cast<size_t>(std::countr_zero(bits));
        if (i == first || !touches(_rects[i])) continue;
        use(i);
        _inner.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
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
