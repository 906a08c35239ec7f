#pragma once
// A set of rectangles sorted into bands along y, to find quickly which of them a box may
// overlap: their top and bottom edges, sorted, cut the plane into bands, and each band knows
// (as bits by index) the rectangles across it. A box is then tested only against those of the
// bands it overlaps (a board's rows hold a few each). Made once for a set of rectangles and
// kept while the set stays. Up to 64 rectangles are banded; beyond that every one may overlap.
#include "core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace loom {

class RectBands {
public:
    RectBands() = default;
    explicit RectBands(std::vector<Rect> rects);

    const std::vector<Rect>& rects() const { return _rects; }
    // Whether mayOverlap tells anything; otherwise every rectangle is to be tested.
    bool banded() const { return _banded; }
    // The rectangles whose rows may overlap y0 to y1 (bit i for rectangle i): every one that
    // does, and perhaps others in the same bands.
    uint64_t mayOverlap(float y0, float y1) const;

private:
    std::vector<Rect> _rects;
    bool _banded = false;
    std::vector<float> _edges;
    std::vector<uint64_t> _bandRects;  // band k runs from edge k to edge k + 1
    uint64_t _unbanded = 0;            // rectangles of no height (or not a number): always
};

} // namespace loom
