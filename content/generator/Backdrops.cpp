/*
 * Paints candy-landscape backgrounds with cairo, from a colour theme and an optional trail of
 * points. drawBackdrop works from back to front: sky, light, clouds, far hill, lollipop trees,
 * near hill, trail, sprinkles, so each layer covers those before it. Its random placement comes
 * from one Dice seeded by the theme, so adding, removing or reordering a draw shifts everything
 * drawn after it. The trail takes no draws, so the sprinkles fall in the same places with or
 * without it.
 */
#include "Backdrops.h"

#include "CandyArt.h"

#include <cmath>

namespace contentgen {

Theme playTheme() {
    return {Rgba::hex(0xffc6e4), Rgba::hex(0xb8e8ff), Rgba::hex(0xc9b6ff), Rgba::hex(0xa0dcb4), Rgba::hex(0xff7eb6), 11};
}
Theme coverTheme() {
    return {Rgba::hex(0x7fd3ff), Rgba::hex(0xffe3f1), Rgba::hex(0xffb3d9), Rgba::hex(0x8ee08a), Rgba::hex(0xff5d8f), 21};
}
// Any page other than 1, 2 or 3 gets the last theme.
Theme mapTheme(int page) {
    switch (page) {
    case 1: return {Rgba::hex(0x8fe0ff), Rgba::hex(0xdff7c8), Rgba::hex(0x9fdc8a), Rgba::hex(0x5fc25a), Rgba::hex(0xff6f91), 41};
    case 2: return {Rgba::hex(0xffd7a8), Rgba::hex(0xfff1d6), Rgba::hex(0xf2b978), Rgba::hex(0xe39a55), Rgba::hex(0x2fb4c8), 42};
    case 3: return {Rgba::hex(0xffb8e1), Rgba::hex(0xffe9f5), Rgba::hex(0xf49ad0), Rgba::hex(0xd86fb8), Rgba::hex(0x7a5cff), 43};
    default: return {Rgba::hex(0x5a4aa8), Rgba::hex(0xb39ddb), Rgba::hex(0x7e6cc7), Rgba::hex(0x5b4b9e), Rgba::hex(0xffd54f), 44};
    }
}

namespace {

// The four circles form one path filled once, so the transparency does not build up where they
// overlap.
void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    cairo_new_path(cr);
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 0.5}, std::tuple{0.45, -0.2, 0.42}, std::tuple{0.9, 0.0, 0.45},
                             std::tuple{0.4, 0.15, 0.45}})
        circlePath(cr, x + dx * s, y + dy * s, r * s);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// The outline is the sum of two sine waves, about 785 and 299 pixels long, so the crests look
// uneven. They can rise up to 1.4 * amp above baseY: 56 pixels for an amp of 40. A single phase
// shifts both waves.
void hill(cairo_t* cr, int w, int h, double baseY, double amp, double phase, const Rgba& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 8) {
        double y = baseY + amp * std::sin(x * 0.008 + phase) + amp * 0.4 * std::sin(x * 0.021 + phase * 2);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, colour.lighter(0.15), colour.darker(0.1), baseY - amp, h);
    cairo_new_path(cr);
}

// The point (x, y) is neither the foot nor the centre: the stick runs from y - 0.1 s to y + 0.8 s,
// and the sweet is centred at y - 0.2 s. The stick is drawn first so that the sweet hides its top
// end.
void lollipopTree(cairo_t* cr, double x, double y, double s, const Rgba& colour) {
    cairo_rectangle(cr, x - s * 0.05, y - s * 0.1, s * 0.1, s * 0.9);
    cairo_set_source_rgb(cr, 1, 0.97, 0.92);
    cairo_fill(cr);
    PathFn top = [=](cairo_t* d) { circlePath(d, x, y - s * 0.2, s * 0.42); };
    PathFn swirl = [=](cairo_t* d) {
        cairo_new_path(d);
        for (int i = 0; i <= 80; ++i) {
            // The angle reaches 5 pi, two and a half turns, while the radius grows evenly from 0
            // to 0.4 s, just under the sweet's 0.42 s.
            double t = i / 80.0, a = t * 5 * M_PI, r = s * 0.4 * t;
            double px = x + r * std::cos(a), py = y - s * 0.2 + r * std::sin(a);
            if (i == 0) cairo_move_to(d, px, py);
            else cairo_line_to(d, px, py);
        }
        cairo_set_source_rgba(d, 1, 1, 1, 0.75);
        cairo_set_line_width(d, s * 0.08);
        cairo_stroke(d);
    };
    glossyFill(cr, top, colour, x - s * 0.42, y - s * 0.62, s * 0.84, s * 0.84, 3, swirl);
}

} // namespace

Canvas drawBackdrop(const Theme& theme, int w, int h, const std::vector<Point>& path) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, theme.skyTop, theme.skyBottom, 0, h);
    cairo_new_path(cr);
    Dice dice(theme.seed);
    // Soft light in the upper third.
    cairo_pattern_t* sun = cairo_pattern_create_radial(w * 0.7, h * 0.12, 0, w * 0.7, h * 0.12, w * 0.6);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 1, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 1, 0.95, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(sun);
    // The draws are made in named steps, last argument first: arguments have no order of their
    // own (GCC and clang differ), and this is the order the pictures were made in.
    for (int i = 0; i < 7; ++i) {
        const double alpha = dice.range(0.35, 0.7);
        const double s = dice.range(50, 110);
        const double y = dice.range(h * 0.04, h * 0.55);
        const double x = dice.range(-40, w);
        cloud(cr, x, y, s, alpha);
    }
    hill(cr, w, h, h * 0.62, 40, dice.range(0, 6), theme.hillFar);
    for (int i = 0; i < 5; ++i) {
        const double x = dice.range(20, w - 20);
        const Rgba colour = candyColour(dice.below(kCandyColours));
        const double s = dice.range(70, 110);
        const double y = h * 0.6 + dice.range(-10, 30);
        lollipopTree(cr, x, y, s, colour);
    }
    hill(cr, w, h, h * 0.8, 30, dice.range(0, 6), theme.hillNear);
    if (path.size() >= 2) {
        // A sugar-coated trail through the stage buttons.
        cairo_new_path(cr);
        cairo_move_to(cr, path[0].x, path[0].y);
        for (size_t i = 1; i < path.size(); ++i) {
            Point a = path[i - 1], b = path[i];
            // Both control points lie at mid height, one straight below or above each end, so the
            // curve leaves and arrives vertically and the pieces join smoothly. From (170, 130) to
            // (360, 210) they are (170, 170) and (360, 170).
            double my = (a.y + b.y) / 2;
            cairo_curve_to(cr, a.x, my, b.x, my, b.x, b.y);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 0.45, 0.25, 0.2, 0.25);
        cairo_set_line_width(cr, 46);
        // The same path is stroked three times, so the first two strokes must preserve it. The 36
        // wide band leaves 5 pixels of the 46 wide shadow showing on each side.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 0.96, 0.88);
        cairo_set_line_width(cr, 36);
        cairo_stroke_preserve(cr);
        setColor(cr, theme.accent.withAlpha(0.6));
        const double dash[2] = {14, 18};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // Unlike the path, the dash pattern is not used up by the stroke and would stay on the
        // context.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // Sprinkles over everything, sparse and soft.
    for (int i = 0; i < 90; ++i) {
        // Initialisers in one declaration run from left to right, so these draws have a fixed
        // order.
        double x = dice.range(0, w), y = dice.range(0, h), a = dice.range(0, M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // The path keeps its turned position after the restore. The rectangle is centred on the
        // origin, so it turns about its own middle.
        roundedRect(cr, -6, -2, 12, 4, 2);
        cairo_restore(cr);
        setColor(cr, candyColour(dice.below(kCandyColours)).withAlpha(0.35));
        cairo_fill(cr);
    }
    return c;
}

std::vector<Point> stageButtonPositions(int templateNumber) {
    // Zig-zag trails up the page; x within the 720 width, y from 100 to 1180.
    switch (templateNumber) {
    case 1: return {{170, 130}, {360, 210}, {560, 300}, {430, 430}, {220, 520}, {170, 680}, {380, 770}, {570, 900}, {400, 1060}};
    case 2: return {{250, 100}, {470, 170}, {600, 300}, {420, 400}, {200, 470}, {130, 620}, {330, 700}, {560, 790}, {500, 960}, {280, 1080}};
    case 3: return {{160, 160}, {400, 280}, {590, 420}, {400, 580}, {170, 720}, {300, 900}, {540, 1050}};
    default: return {{420, 120}, {600, 250}, {440, 370}, {220, 450}, {150, 620}, {360, 720}, {580, 830}, {460, 990}, {230, 1100}};
    }
}

} // namespace contentgen
