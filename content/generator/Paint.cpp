/*
 * Builds shapes as cairo paths and paints them with gradients, shadows and highlights. The path
 * builders only extend the context's current path, and the rounded ones compute corner points and
 * pass them to smoothPolygonPath. glossyFill and softShadow take a callback instead, because they
 * trace the same outline more than once; they restore the graphics state but leave the current
 * path empty. blur skips cairo's drawing calls and rewrites the canvas pixels in place. Dice
 * depends on nothing but its own state.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side so that opposite corners never overlap: a 100
    // by 20 box with radius 16 gets r = 10 and fully round ends.
    double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // cairo_arc joins each corner to the previous one with a straight line, so the four arcs alone
    // also produce the four sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so the step is half a point: 4 points give 8 vertices 45
        // degrees apart. Subtracting a quarter turn puts the first tip straight up, since y grows
        // downwards.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void roundedStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rounding) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    smoothPolygonPath(cr, pts, rounding);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    // s is the half width; the heart's point sits at cy + s, its lobes top at cy - 0.8 s.
    cairo_new_sub_path(cr);
    // The outline starts and ends at the bottom tip; the second and third curves meet in the notch
    // at cy - 0.5 s. With cy = 16 and s = 14 the tip is at 29.3 and the notch at 9.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.62, cx - s * 1.05, cy + s * 0.22, cx - s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.85, cx - s * 0.25, cy - s * 1.0, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 1.0, cx + s * 0.95, cy - s * 0.85, cx + s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.22, cx + s * 0.35, cy + s * 0.62, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& pts) {
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr, pts[i].x, pts[i].y);
        else cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

void smoothPolygonPath(cairo_t* cr, const std::vector<Point>& pts, double rounding) {
    // Each corner is replaced by a quadratic-like curve between points `rounding` of the way
    // along its two edges.
    const size_t n = pts.size();
    // Fewer than three points enclose no area, so the current path is left exactly as it was.
    if (n < 3) return;
    auto lerp = [](Point a, Point b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0, where the
        // previous corner is the last one.
        Point prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        // A rounding of 0.5 makes neighbouring curves meet at the middle of the edge, leaving no
        // straight part; larger values would make them cross.
        Point a = lerp(cur, prev, rounding), b = lerp(cur, next, rounding);
        if (i == 0) cairo_move_to(cr, a.x, a.y);
        else cairo_line_to(cr, a.x, a.y);
        // Moving the control points about two thirds of the way to the corner makes the cubic
        // match a quadratic curve whose single control point is the corner.
        Point c1 = lerp(a, cur, 0.66), c2 = lerp(b, cur, 0.66);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    }
    cairo_close_path(cr);
}

void regularPolygon(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation, double rounding) {
    std::vector<Point> pts;
    for (int i = 0; i < sides; ++i) {
        double a = rotation - M_PI / 2 + i * 2 * M_PI / sides;
        pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    if (rounding > 0) smoothPolygonPath(cr, pts, rounding);
    else polygonPath(cr, pts);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The path is kept so the caller can still stroke it, and the gradient stays set as the
    // source. Dropping the local reference afterwards is fine because the context holds its own.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void glossyFill(cairo_t* cr, const PathFn& path, const Rgba& base, double x, double y, double w, double h,
                double rimWidth, const PathFn& decor) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // Body: light top, saturated middle, deeper bottom.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    // The deep tone keeps the hue (yellow deepens to amber, not olive).
    Rgba deep{base.r * 0.62, base.g * 0.5, base.b * 0.55, 1};
    Rgba top = base.lighter(0.35), mid = base, bottom = base.mix(deep, 0.55);
    // The stops use alpha 1 whatever the alpha of base, so the body is opaque.
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.55, mid.r, mid.g, mid.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    // Inner glow from the centre gives a rounded, candy-like volume.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x + w * 0.45, y + h * 0.42, 0, x + w / 2, y + h / 2, w * 0.62);
    Rgba light = base.lighter(0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0, light.r, light.g, light.b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, light.r, light.g, light.b, 0.0);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);

    // cairo_restore brings back the clip but not the path, and decor replaces the path with its
    // own. The outline is therefore traced again for the rim, so path must give the same shape on
    // every call.
    if (decor) {
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        decor(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        path(cr);
    }

    // Rim.
    Rgba rim = base.darker(0.45);
    setColor(cr, rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the outline, so half of rimWidth lies outside the shape: 1.5 units
    // for the default of 3.
    cairo_stroke_preserve(cr);

    // Gloss: a white ellipse in the upper part, clipped to the shape.
    cairo_clip(cr);
    cairo_new_path(cr);
    // The scale turns a unit circle into an ellipse reaching from 0.11 h to 0.41 h. It is undone
    // before the fill so that the gradient below is measured in box coordinates. A zero w or h
    // would make the matrix singular and put the context into an error state.
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.42, y + h * 0.26);
    cairo_scale(cr, w * 0.30, h * 0.15);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y + h * 0.1, 0, y + h * 0.42);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double alpha) {
    cairo_save(cr);
    // Strokes of width 6, 4 and 2 reach 3, 2 and 1 units past the edge, so the outermost band gets
    // one layer and the innermost three, which makes the fade. Inside, the layers add up: alpha
    // 0.3 gives at least 1 - 0.9^3, about 0.27.
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        path(cr);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / 3);
        cairo_set_line_width(cr, i * 2.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void blur(Canvas& canvas, int radius) {
    if (radius <= 0) return;
    canvas.flush();
    const int w = canvas.width(), h = canvas.height(), stride = canvas.strideWords();
    uint32_t* px = canvas.pixels();
    // Channels are held as doubles so that nothing is rounded between the two passes. This buffer
    // is packed by width, while the canvas rows are stride words apart.
    std::vector<double> ch(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = px[y * stride + x];
            for (int c = 0; c < 4; ++c) ch[(static_cast<size_t>(y) * w + x) * 4 + c] = (v >> (c * 8)) & 0xff;
        }
    std::vector<double> tmp(ch.size());
    auto pass = [&](bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    double sum = 0;
                    int count = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        int xx = horizontal ? x + k : x, yy = horizontal ? y : y + k;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h) {
                            // Samples beyond the edge count as transparent black, so the divisor
                            // stays 2 * radius + 1 and the picture fades at its border. With
                            // radius 1, an edge pixel of 255 beside another 255 becomes 510 / 3 =
                            // 170.
                            ++count;
                            continue;
                        }
                        sum += ch[(static_cast<size_t>(yy) * w + xx) * 4 + c];
                        ++count;
                    }
                    tmp[(static_cast<size_t>(y) * w + x) * 4 + c] = sum / count;
                }
        ch.swap(tmp);
    };
    // A row pass followed by a column pass equals a square box average, at a cost that grows with
    // the radius rather than its square. The swap in pass makes the second read the first one's
    // result.
    pass(true);
    pass(false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) {
                auto b = static_cast<uint32_t>(std::clamp(std::lround(ch[(static_cast<size_t>(y) * w + x) * 4 + c]), 0L, 255L));
                v |= b << (c * 8);
            }
            px[y * stride + x] = v;
        }
    canvas.markDirty();
}

uint64_t Dice::next() {
    // splitmix64: tiny, fast and the same on every platform.
    uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    // Only the additive counter is stored; the mixing works on a copy, so changing any step
    // changes every picture drawn from a given seed.
    return z ^ (z >> 31);
}

// The top 53 bits are scaled by 2^-53, which a double holds exactly, so the largest result is just
// below 1.
double Dice::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

} // namespace contentgen
