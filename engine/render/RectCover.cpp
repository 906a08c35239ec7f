/*
 * Lays a grid through the edges of all rectangles, marks the cells they cover, and joins cells of
 * one state back into larger disjoint rectangles. Both entry points share makeGrid and mergeCells:
 * the cover gathers the marked cells, while the complement adds the bounds' edges to the grid,
 * gathers the unmarked cells and clips them to the bounds.
 */
#include "render/RectCover.h"

#include <algorithm>

namespace loom {

namespace {

// Sorted edge coordinates with near-equal ones merged.
std::vector<float> edges(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    std::vector<float> out;
    // Each value is measured against the last edge kept, not its predecessor: 0, 0.008 and 0.016
    // become 0 and 0.016.
    for (float x : v)
        if (out.empty() || x - out.back() > kRectCoverSnap) out.push_back(x);
    return out;
}

// The index of the edge nearest to x.
size_t edgeIndex(const std::vector<float>& e, float x) {
    // The lowest value of a cluster is the one kept, so the search starts one snap below x to find
    // the edge x was merged into.
    auto it = std::lower_bound(e.begin(), e.end(), x - kRectCoverSnap);
    return static_cast<size_t>(it - e.begin());
}

struct Grid {
    std::vector<float> xs, ys;
    std::vector<char> covered;  // (xs.size()-1) * (ys.size()-1), row-major by y
    // On an empty grid this would wrap around, so test xs first.
    size_t cols() const { return xs.size() - 1; }
    size_t rows() const { return ys.size() - 1; }
    char& at(size_t col, size_t row) { return covered[row * cols() + col]; }
};

Grid makeGrid(const std::vector<Rect>& rects, const Rect* bounds) {
    std::vector<float> xs, ys;
    for (const Rect& r : rects) {
        xs.insert(xs.end(), {r.minX(), r.maxX()});
        ys.insert(ys.end(), {r.minY(), r.maxY()});
    }
    if (bounds) {
        xs.insert(xs.end(), {bounds->minX(), bounds->maxX()});
        ys.insert(ys.end(), {bounds->minY(), bounds->maxY()});
    }
    Grid g{edges(std::move(xs)), edges(std::move(ys)), {}};
    // Fewer than two edges along either axis leave no cell. Both lists are cleared so that
    // xs.empty() alone tells of it.
    if (g.xs.size() < 2 || g.ys.size() < 2) {
        g.xs.clear();
        g.ys.clear();
        return g;
    }
    g.covered.assign(g.cols() * g.rows(), 0);
    for (const Rect& r : rects) {
        // Too thin to cover a cell, though its edges still cut the grid.
        if (r.size.width <= kRectCoverSnap || r.size.height <= kRectCoverSnap) continue;
        size_t c0 = edgeIndex(g.xs, r.minX()), c1 = edgeIndex(g.xs, r.maxX());
        size_t r0 = edgeIndex(g.ys, r.minY()), r1 = edgeIndex(g.ys, r.maxY());
        for (size_t row = r0; row < r1; ++row)
            for (size_t col = c0; col < c1; ++col) g.at(col, row) = 1;
    }
    return g;
}

// Merges the cells equal to `want` into runs per row, then stacks equal runs of adjacent rows.
std::vector<Rect> mergeCells(Grid& g, char want, const Rect* bounds) {
    std::vector<Rect> out;
    if (g.xs.empty()) return out;
    struct Run {
        size_t c0, c1, row0;
        bool alive;
    };
    // Runs that reached the previous row, each with the row it began in. A run is emitted only
    // once a row fails to repeat its exact columns. Example: 20 by 10 at the origin with 10 by 10
    // at (0, 10) gives columns 0 to 2, then 0 to 1, so two rectangles come out.
    std::vector<Run> open;
    auto emit = [&](const Run& run, size_t rowEnd) {
        Rect r(g.xs[run.c0], g.ys[run.row0], g.xs[run.c1] - g.xs[run.c0], g.ys[rowEnd] - g.ys[run.row0]);
        if (bounds) {
            // Cells outside the bounds (stencil parts beyond them) never count.
            float x0 = std::max(r.minX(), bounds->minX()), x1 = std::min(r.maxX(), bounds->maxX());
            float y0 = std::max(r.minY(), bounds->minY()), y1 = std::min(r.maxY(), bounds->maxY());
            if (x1 - x0 <= kRectCoverSnap || y1 - y0 <= kRectCoverSnap) return;
            r = Rect(x0, y0, x1 - x0, y1 - y0);
        }
        out.push_back(r);
    };
    for (size_t row = 0; row < g.rows(); ++row) {
        std::vector<std::pair<size_t, size_t>> runs;
        for (size_t col = 0; col < g.cols();) {
            if (g.at(col, row) != want) {
                ++col;
                continue;
            }
            size_t start = col;
            while (col < g.cols() && g.at(col, row) == want) ++col;
            runs.emplace_back(start, col);
        }
        for (Run& o : open) o.alive = false;
        std::vector<Run> next;
        for (const auto& run : runs) {
            const size_t c0 = run.first, c1 = run.second;
            auto it = std::find_if(open.begin(), open.end(), [c0, c1](const Run& o) { return o.c0 == c0 && o.c1 == c1; });
            if (it != open.end()) {
                it->alive = true;
                // The copy keeps its row0, which is how the rectangle grows in height.
                next.push_back(*it);
            } else {
                next.push_back({c0, c1, row, true});
            }
        }
        for (const Run& o : open)
            if (!o.alive) emit(o, row);
        open = std::move(next);
    }
    // Runs reaching the last row have no later row to close them.
    for (const Run& o : open) emit(o, g.rows());
    return out;
}

} // namespace

std::vector<Rect> disjointCover(const std::vector<Rect>& rects) {
    Grid g = makeGrid(rects, nullptr);
    return mergeCells(g, 1, nullptr);
}

std::vector<Rect> disjointComplement(const std::vector<Rect>& rects, const Rect& bounds) {
    // Without rectangles the grid is the single cell of the bounds, which comes back whole.
    Grid g = makeGrid(rects, &bounds);
    return mergeCells(g, 0, &bounds);
}

} // namespace loom
