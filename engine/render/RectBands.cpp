/*
 * Cuts the y axis at the rectangles' top and bottom edges and stores a 64-bit mask of rectangles
 * per band, so a query only ORs the masks of the bands it crosses.
 */
#include "render/RectBands.h"

#include <algorithm>

namespace loom {

namespace {

bool hasHeight(const Rect& r) { return r.maxY() > r.minY(); }

} // namespace

RectBands::RectBands(std::vector<Rect> rects) : _rects(std::move(rects)) {
    // One bit per rectangle allows 64 at most. Beyond that mayOverlap returns 0, so callers must
    // check banded() first.
    if (_rects.size() > 64) return;
    for (const Rect& r : _rects) {
        if (!hasHeight(r)) continue;
        _edges.push_back(r.minY());
        _edges.push_back(r.maxY());
    }
    std::sort(_edges.begin(), _edges.end());
    _edges.erase(std::unique(_edges.begin(), _edges.end()), _edges.end());
    const size_t bands = _edges.empty() ? 0 : _edges.size() - 1;
    _bandRects.assign(bands, 0);
    for (size_t i = 0; i < _rects.size(); ++i) {
        const Rect& r = _rects[i];
        const uint64_t bit = uint64_t{1} << i;
        if (!hasHeight(r)) {
            _unbanded |= bit;
            continue;
        }
        for (size_t k = 0; k < bands; ++k)
            if (r.minY() <= _edges[k] && r.maxY() >= _edges[k + 1]) _bandRects[k] |= bit;
    }
    _banded = true;
}

uint64_t RectBands::mayOverlap(float y0, float y1) const {
    // The bands with an edge above y0 and one below y1.
    const auto begin = _edges.begin();
    // Touching an edge does not count: with edges 0, 10, 20, a query from 10 to 20 gives above = 2
    // and below = 2, hence band 1 alone.
    const size_t above = static_cast<size_t>(std::upper_bound(begin, _edges.end(), y0) - begin);
    const size_t below = static_cast<size_t>(std::lower_bound(begin, _edges.end(), y1) - begin);
    uint64_t bits = _unbanded;
    for (size_t k = above == 0 ? 0 : above - 1; k < std::min(below, _bandRects.size()); ++k) bits |= _bandRects[k];
    return bits;
}

} // namespace loom
