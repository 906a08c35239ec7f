// Path builders and fills shared by all pictures: one look for the whole game (soft gradients,
// a darker rim, a white gloss) lives here so every picture draws it the same way.
#pragma once

#include "Canvas.h"

#include <functional>
#include <vector>

namespace contentgen {

struct Point {
    double x = 0, y = 0;
};

using PathFn = std::function<void(cairo_t*)>;

void setColor(cairo_t* cr, const Rgba& c);

// Paths (they add to the current path; callers fill or stroke).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void roundedStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rounding);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void polygonPath(cairo_t* cr, const std::vector<Point>& pts);
void smoothPolygonPath(cairo_t* cr, const std::vector<Point>& pts, double rounding);
void regularPolygon(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation, double rounding);
void circlePath(cairo_t* cr, double cx, double cy, double r);

// A glossy, rounded-looking fill of a closed shape inside the box (x, y, w, h): vertical light-to-base
// gradient, darker rim, soft inner shade at the bottom and a white gloss near the top.
// `decor` (optional) draws over the body, clipped to the shape, before the rim and the gloss.
void glossyFill(cairo_t* cr, const PathFn& path, const Rgba& base, double x, double y, double w, double h,
                double rimWidth = 3.0, const PathFn& decor = nullptr);

// A soft shadow under a shape (drawn offset and blurred by stacking).
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double alpha);

// Fills with a vertical gradient from top colour to bottom colour across [y0, y1].
void fillVertical(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1);

// Box blur of the whole canvas (alpha and colour), radius in pixels; used for glows.
void blur(Canvas& canvas, int radius);

// A small deterministic generator for scattered decoration (same seed, same picture).
class Dice {
public:
    explicit Dice(uint64_t seed) : _state(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    uint64_t next();
    double uniform();                          // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t _state;
};

} // namespace contentgen
