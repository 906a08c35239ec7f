#pragma once
// Turns a set of possibly overlapping axis-aligned rectangles into a small set of disjoint
// rectangles covering the same area (or, inverted, the rest of a bounding area): edges are
// collected into a grid, covered cells are merged into runs along x, and equal runs of
// neighbouring rows are merged along y. A board of squares becomes a handful of rectangles.
#include "core/Geometry.h"

#include <vector>

namespace loom {

// Edges closer than this are taken as one edge (squares placed by float arithmetic).
inline constexpr float kRectCoverSnap = 0.01f;

std::vector<Rect> disjointCover(const std::vector<Rect>& rects);
// The part of `bounds` that none of the rectangles covers, as disjoint rectangles.
std::vector<Rect> disjointComplement(const std::vector<Rect>& rects, const Rect& bounds);

} // namespace loom
