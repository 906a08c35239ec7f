/*
 * Paints the game's sprites with cairo: candies, special pieces, blockers, badges and effect
 * frames. A colour index selects both a colour from kColours and a silhouette from candyShapePath,
 * so the two must keep the same order. PathFn closures carry the drawing: shape closures only
 * append a path and leave painting to softShadow or glossyFill, while decoration closures passed
 * last to glossyFill set their own source and paint. Each public draw function builds its own
 * Canvas and returns it, with no mutable state shared between calls. Within a picture the order of
 * calls is the stacking order, as later paint covers earlier paint.
 */
#include "CandyArt.h"

#include "Text.h"

#include <cmath>

namespace contentgen {

namespace {

// One row of the colour table: a display name and a colour packed as 0xRRGGBB.
struct ColourInfo {
    const char* name;
    uint32_t rgb;
};

// The row number is the colour index used throughout. candyShapePath switches on the same number,
// so moving a row here gives a colour another silhouette: row 0 is the red heart, row 3 the orange
// clover.
constexpr ColourInfo kColours[kCandyColours] = {
    {"Red", 0xeb2f3c}, {"Blue", 0x2d86f5}, {"Green", 0x2fc24b},
    {"Orange", 0xff8a1a}, {"Yellow", 0xffcf1a}, {"Purple", 0xa24be6},
};

// Traces a four-lobed outline as a closed polygon. The radius is r * (0.80 + 0.16 * cos 4a), so it
// swings between 0.96r at 0, 90, 180 and 270 degrees and 0.64r halfway between them.
void cloverPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    const int steps = 120;
    // 120 steps make 3 degrees each. The last step, i = 120, lands on the starting point again
    // before the path is closed.
    for (int i = 0; i <= steps; ++i) {
        double a = i * 2 * M_PI / steps;
        double rr = r * (0.80 + 0.16 * std::cos(4 * a));
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Binds the colour and geometry by value, so the returned closure stays valid after the caller's
// variables are gone.
PathFn shapeOf(int colour, double cx, double cy, double r) {
    return [=](cairo_t* cr) { candyShapePath(cr, colour, cx, cy, r); };
}

// White bands across the candy; `vertical` turns them.
PathFn stripes(double cx, double cy, double r, bool vertical) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (vertical) cairo_rotate(cr, M_PI / 2);
        const double band = r * 0.2;
        // i takes the values -2, 0 and 2, which puts the band centres at -0.5r, 0 and 0.5r. Each
        // band is 0.2r thick and 3r long, so its ends lie beyond the 2r width of the candy's box.
        for (int i = -2; i <= 2; i += 2) {
            double y = i * band * 1.25;
            cairo_rectangle(cr, -r * 1.5, y - band / 2, r * 3, band);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
        cairo_fill(cr);
        // A thin coloured edge keeps the bands crisp on the light top of the candy.
        for (int i = -2; i <= 2; i += 2) {
            double y = i * band * 1.25;
            // cairo_fill emptied the path, so the same rectangles are added again for the stroke.
            // Both loops must use the same formula or the edges drift off the bands.
            cairo_rectangle(cr, -r * 1.5, y - band / 2, r * 3, band);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
}

// Common base for the plain, striped and timed candies: the shadow goes down first, then the body
// over it. A non-null tone replaces only the fill colour, while the silhouette still follows the
// colour index. The pointer is read during the call, so the address of a local is enough.
void drawShadowAndBody(cairo_t* cr, int colour, double cx, double cy, double r, const PathFn& decor = nullptr,
                       const Rgba* tone = nullptr) {
    PathFn shape = shapeOf(colour, cx, cy, r);
    softShadow(cr, shape, 0, r * 0.07, 0.28);
    Rgba base = tone ? *tone : candyColour(colour);
    // The outline width scales with the candy but has a floor of 1.5, which takes over once r
    // falls below about 16.7.
    glossyFill(cr, shape, base, cx - r, cy - r, 2 * r, 2 * r, std::max(1.5, r * 0.09), decor);
}

// cx and cy are the centre of the whole candy, not of the fan. side must be -1 or +1: it mirrors
// every horizontal offset, so one routine draws the left and the right end.
void twistedEnd(cairo_t* cr, double cx, double cy, double r, int side, const Rgba& c) {
    // A bow-tie end of a wrapper: a fan of three folds pointing outwards.
    double x0 = cx + side * r * 0.55, x1 = cx + side * r * 1.02;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy);
    cairo_line_to(cr, x1, cy - r * 0.62);
    cairo_curve_to(cr, x1 + side * r * 0.08, cy - r * 0.2, x1 + side * r * 0.08, cy + r * 0.2, x1, cy + r * 0.62);
    cairo_close_path(cr);
    // The gradient runs from the inner tip to the outer edge. As x1 lies to the left of x0 when
    // side is -1, the light end stays at the tip on both sides.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    Rgba a = c.lighter(0.25), b = c.darker(0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is set as source, so this drops
    // only the one from creation. Without it each call would leak a pattern.
    cairo_pattern_destroy(p);
    setColor(cr, c.darker(0.45));
    cairo_set_line_width(cr, std::max(1.2, r * 0.07));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Fold lines.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    // The outer ends sit at -0.48r, 0 and 0.48r from the middle, inside the fan's edge, which
    // reaches 0.62r up and down.
    for (double t : {-0.32, 0.0, 0.32}) {
        cairo_move_to(cr, x0 + side * r * 0.08, cy);
        cairo_line_to(cr, x1 - side * r * 0.02, cy + t * r * 1.5);
    }
    cairo_stroke(cr);
}

} // namespace

// The index is not checked, so colour must be from 0 to kCandyColours - 1. The same holds for
// candyColour.
const char* candyColourName(int colour) { return kColours[colour].name; }

Rgba candyColour(int colour) { return Rgba::hex(kColours[colour].rgb); }

// Only appends the outline to the current path: the caller picks the paint, and must clear the
// path first if anything is left in it. Each shape has its own scale on r, so r is a nominal size
// and not an exact bound; the diamond, for example, reaches 1.04r up and down but 0.86r sideways.
void candyShapePath(cairo_t* cr, int colour, double cx, double cy, double r) {
    switch (colour) {
    case 0: heartPath(cr, cx, cy + r * 0.02, r * 1.0); break;
    case 1: circlePath(cr, cx, cy, r * 0.93); break;
    case 2: roundedRect(cr, cx - r * 0.86, cy - r * 0.86, r * 1.72, r * 1.72, r * 0.36); break;
    case 3: cloverPath(cr, cx, cy, r * 1.06); break;
    case 4: roundedStarPath(cr, cx, cy + r * 0.08, r * 1.08, r * 0.56, 5, 0.26); break;
    // Takes index 5, the purple diamond, and also any value outside the table.
    default:
        smoothPolygonPath(cr, {{cx, cy - r * 1.04}, {cx + r * 0.86, cy}, {cx, cy + r * 1.04}, {cx - r * 0.86, cy}}, 0.22);
        break;
    }
}

// Draws one candy of the given kind on a square canvas. All kinds share the centre and radius
// below, so they line up when one replaces another. For size 76, cx is 38, cy is 37.24 and r is
// 31.92.
Canvas drawCandy(int colour, CandyKind kind, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0 - size * 0.01, r = size * 0.42;
    const Rgba base = candyColour(colour);
    switch (kind) {
    case CandyKind::Normal: {
        // The mint gets a ring so that round stays round and friendly at small sizes.
        PathFn decor = nullptr;
        // Left empty for the other colours, which means glossyFill gets no decoration.
        if (colour == 1)
            decor = [=](cairo_t* d) {
                circlePath(d, cx, cy, r * 0.55);
                cairo_set_source_rgba(d, 1, 1, 1, 0.28);
                cairo_set_line_width(d, r * 0.14);
                cairo_stroke(d);
            };
        drawShadowAndBody(cr, colour, cx, cy, r, decor);
        break;
    }
    case CandyKind::Horizontal:
    case CandyKind::Vertical:
        // The striped kinds differ only in the flag that turns the bands by 90 degrees.
        drawShadowAndBody(cr, colour, cx, cy, r, stripes(cx, cy, r, kind == CandyKind::Vertical));
        break;
    case CandyKind::Wrapped: {
        // Both ends must come before the body: their tips start 0.55r from the centre, and the
        // body, 0.66r to each side, covers them so that the wrapper looks like one piece.
        twistedEnd(cr, cx, cy, r, -1, base);
        twistedEnd(cr, cx, cy, r, +1, base);
        const double br = r * 0.66;
        PathFn body = [=](cairo_t* d) { roundedRect(d, cx - br, cy - br, 2 * br, 2 * br, br * 0.45); };
        softShadow(cr, body, 0, r * 0.06, 0.3);
        PathFn sheen = [=](cairo_t* d) {
            cairo_set_source_rgba(d, 1, 1, 1, 0.22);
            cairo_set_line_width(d, br * 0.16);
            // Three parallel diagonals from lower left to upper right, shifted sideways by -0.6, 0
            // and 0.6 of the body's half width.
            for (double o : {-0.6, 0.0, 0.6}) {
                cairo_move_to(d, cx - br + o * br, cy + br);
                cairo_line_to(d, cx + br + o * br, cy - br);
            }
            cairo_stroke(d);
        };
        glossyFill(cr, body, base, cx - br, cy - br, 2 * br, 2 * br, std::max(1.5, r * 0.09), sheen);
        // The colour's own silhouette pressed into the wrapper.
        cairo_new_path(cr);
        // candyShapePath adds to whatever path exists, which is why the path is cleared just
        // before. The fill then keeps the path so that the outline follows the same silhouette.
        candyShapePath(cr, colour, cx, cy + br * 0.04, br * 0.52);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.88);
        cairo_fill_preserve(cr);
        setColor(cr, base.darker(0.35));
        cairo_set_line_width(cr, std::max(1.0, r * 0.05));
        cairo_stroke(cr);
        break;
    }
    case CandyKind::TimedBomb: {
        // Fuse and spark first, behind the candy's top edge.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r * 0.35, cy - r * 0.7);
        cairo_curve_to(cr, cx + r * 0.55, cy - r * 1.05, cx + r * 0.85, cy - r * 0.95, cx + r * 0.9, cy - r * 1.12);
        cairo_set_source_rgb(cr, 0.35, 0.25, 0.2);
        cairo_set_line_width(cr, r * 0.12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        starPath(cr, cx + r * 0.92, cy - r * 1.14, r * 0.22, r * 0.09, 6, 0.2);
        cairo_set_source_rgb(cr, 1, 0.85, 0.2);
        cairo_fill(cr);
        // Slightly darker than the other kinds of the same colour. The silhouette is unchanged, as
        // drawShadowAndBody still gets the colour index.
        Rgba tone = base.darker(0.12);
        drawShadowAndBody(cr, colour, cx, cy, r, nullptr, &tone);
        // The plate for the countdown digits, centred where the digits go (36, 26 from the bottom left).
        const double px = size * 36.0 / 76.0, py = size - size * 26.0 / 76.0, pr = size * 13.5 / 76.0;
        circlePath(cr, px, py, pr);
        // The inner circle has radius 0 and sits half a radius from the centre, up and to the
        // left. It must stay inside the outer circle for the gradient to cover the whole plate.
        cairo_pattern_t* p = cairo_pattern_create_radial(px - pr * 0.3, py - pr * 0.4, 0, px, py, pr);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.9, 0.92);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, base.darker(0.5));
        cairo_set_line_width(cr, std::max(1.0, size * 2.0 / 76));
        cairo_stroke(cr);
        break;
    }
    }
    return c;
}

Canvas drawColourBomb(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0, r = size * 0.4;
    PathFn ball = [=](cairo_t* d) { circlePath(d, cx, cy, r); };
    softShadow(cr, ball, 0, r * 0.08, 0.3);
    Dice dice(77);
    // Captures by reference because drawing numbers changes dice. The closure must therefore not
    // outlive this function, and each run of it continues the number sequence instead of repeating
    // the same sprinkles.
    PathFn sprinkles = [&](cairo_t* d) {
        for (int i = 0; i < 26; ++i) {
            // The square root spreads the sprinkles evenly over the area: a draw of 0.25 gives
            // half the radius, and the inner half of the radius holds a quarter of the disc. The
            // factor 0.86 leaves room for a sprinkle's half length of 0.14r, so none passes the
            // ball's edge. Changing the order of the draws changes the picture.
            double a = dice.range(0, 2 * M_PI), rr = r * std::sqrt(dice.uniform()) * 0.86;
            double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            double rot = dice.range(0, M_PI);
            cairo_save(d);
            cairo_translate(d, x, y);
            cairo_rotate(d, rot);
            roundedRect(d, -r * 0.14, -r * 0.05, r * 0.28, r * 0.1, r * 0.05);
            // The path already added is not affected by the restore, so the sprinkle stays turned
            // and placed while the next one starts from the plain coordinates.
            cairo_restore(d);
            setColor(d, candyColour(i % kCandyColours).lighter(0.1));
            cairo_fill(d);
        }
    };
    glossyFill(cr, ball, Rgba::hex(0x6a3a22), cx - r, cy - r, 2 * r, 2 * r, std::max(1.5, r * 0.08), sprinkles);
    return c;
}

// which 0 gives the cherries; every other value gives the hazelnut.
Canvas drawIngredient(int which, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0, r = size * 0.42;
    if (which == 0) {
        // Two cherries on joined stems with a leaf.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, r * 0.1);
        cairo_set_source_rgb(cr, 0.36, 0.55, 0.16);
        // The stems are drawn before the fruit, so the cherries hide their lower ends. The left
        // stem starts at 0.12r below the centre, while its cherry's top edge is at -0.04r. Both
        // stems end at the same point, 0.86r above the centre.
        cairo_move_to(cr, cx - r * 0.42, cy + r * 0.12);
        cairo_curve_to(cr, cx - r * 0.35, cy - r * 0.4, cx - r * 0.05, cy - r * 0.7, cx + r * 0.15, cy - r * 0.86);
        cairo_move_to(cr, cx + r * 0.45, cy + r * 0.02);
        cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.4, cx + r * 0.25, cy - r * 0.7, cx + r * 0.15, cy - r * 0.86);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + r * 0.42, cy - r * 0.8);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, r * 0.38, r * 0.16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The leaf is a unit circle stretched into an ellipse. Restoring before the stroke keeps
        // the line an even 1.5 wide; under the scale it would be thick along one axis and thin
        // along the other.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.3, 0.75, 0.25);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.15, 0.45, 0.12);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const Rgba cherry = Rgba::hex(0xd3143a);
        for (auto [dx, dy] : {std::pair{-0.42, 0.42}, std::pair{0.45, 0.32}}) {
            // Worked out as plain doubles before the closure is made, since structured bindings
            // such as dx and dy cannot be captured by a lambda before C++20.
            double x = cx + r * dx, y = cy + r * dy, rr = r * 0.46;
            PathFn ball = [=](cairo_t* d) { circlePath(d, x, y, rr); };
            softShadow(cr, ball, 0, rr * 0.1, 0.3);
            glossyFill(cr, ball, cherry, x - rr, y - rr, 2 * rr, 2 * rr, 2.0);
        }
    } else {
        // A hazelnut: round nut, ribbed cap and a little stalk.
        const Rgba nut = Rgba::hex(0xc98a4b), cap = Rgba::hex(0x7a4a24);
        PathFn body = [=](cairo_t* d) {
            cairo_save(d);
            cairo_translate(d, cx, cy + r * 0.22);
            cairo_scale(d, r * 0.8, r * 0.72);
            cairo_new_sub_path(d);
            cairo_arc(d, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(d);
        };
        softShadow(cr, body, 0, r * 0.08, 0.3);
        // The box matches the ellipse: its centre is 0.22r below cy and its half height 0.72r, so
        // it runs from -0.5r to 0.94r, a height of 1.44r.
        glossyFill(cr, body, nut, cx - r * 0.8, cy - r * 0.5, r * 1.6, r * 1.44, 2.2);
        PathFn capPath = [=](cairo_t* d) {
            cairo_new_sub_path(d);
            cairo_move_to(d, cx - r * 0.92, cy - r * 0.05);
            cairo_curve_to(d, cx - r * 0.95, cy - r * 0.75, cx + r * 0.95, cy - r * 0.75, cx + r * 0.92, cy - r * 0.05);
            cairo_curve_to(d, cx + r * 0.5, cy + r * 0.12, cx - r * 0.5, cy + r * 0.12, cx - r * 0.92, cy - r * 0.05);
            cairo_close_path(d);
        };
        PathFn ribs = [=](cairo_t* d) {
            cairo_set_source_rgba(d, 0, 0, 0, 0.22);
            cairo_set_line_width(d, r * 0.06);
            // Seven ribs that lean together towards the top: the outer ones start 0.72r from the
            // middle and end 0.48r from it.
            for (int i = -3; i <= 3; ++i) {
                cairo_move_to(d, cx + i * r * 0.24, cy + r * 0.1);
                cairo_line_to(d, cx + i * r * 0.16, cy - r * 0.6);
            }
            cairo_stroke(d);
        };
        // Painted after the nut so that the cap covers its upper part. The curves peak near
        // -0.575r and dip to about 0.08r, which the box from -0.6r to 0.1r encloses.
        glossyFill(cr, capPath, cap, cx - r * 0.95, cy - r * 0.6, r * 1.9, r * 0.7, 2.2, ribs);
        cairo_set_source_rgb(cr, 0.35, 0.2, 0.1);
        cairo_set_line_width(cr, r * 0.14);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx, cy - r * 0.55);
        cairo_curve_to(cr, cx + r * 0.05, cy - r * 0.75, cx + r * 0.2, cy - r * 0.85, cx + r * 0.3, cy - r * 0.9);
        cairo_stroke(cr);
    }
    return c;
}

Canvas drawLicorice(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0, r = size * 0.43;
    PathFn wheel = [=](cairo_t* d) { circlePath(d, cx, cy, r); };
    softShadow(cr, wheel, 0, r * 0.07, 0.35);
    PathFn spiral = [=](cairo_t* d) {
        cairo_new_path(d);
        for (int i = 0; i <= 200; ++i) {
            // Three full turns, as the angle reaches 6 pi, while the radius grows from 0.12r to
            // 0.97r. The turns are thus about 0.28r apart, well clear of the 0.09r line width.
            double t = i / 200.0, a = t * 6 * M_PI, rr = r * (0.12 + 0.85 * t);
            double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            if (i == 0) cairo_move_to(d, x, y);
            else cairo_line_to(d, x, y);
        }
        cairo_set_source_rgba(d, 0.55, 0.42, 0.6, 0.9);
        cairo_set_line_width(d, r * 0.09);
        cairo_stroke(d);
    };
    glossyFill(cr, wheel, Rgba::hex(0x2b2233), cx - r, cy - r, 2 * r, 2 * r, 2.5, spiral);
    // Covers the inner start of the spiral, which begins at 0.12r, so it has to be drawn last.
    circlePath(cr, cx, cy, r * 0.16);
    cairo_set_source_rgb(cr, 1, 0.45, 0.7);
    cairo_fill(cr);
    return c;
}

// Has two looks: layers of 2 or more give a deeper pink, more opacity and an inner frame, and any
// lower value, zero included, gives the light one. The fill stays translucent in both.
Canvas drawJelly(int layers, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // The margin of 0.03 * size leaves room for the outer half of the outline, which is 0.0175 *
    // size.
    const double m = size * 0.03, s = size - 2 * m, rad = size * 0.16;
    const Rgba tint = layers >= 2 ? Rgba::hex(0xd9408f) : Rgba::hex(0xff8cc6);
    roundedRect(cr, m, m, s, s, rad);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, m + s);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.lighter(0.3).r, tint.lighter(0.3).g, tint.lighter(0.3).b,
                                      layers >= 2 ? 0.78 : 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, layers >= 2 ? 0.88 : 0.7);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, tint.darker(0.25).withAlpha(0.9));
    cairo_set_line_width(cr, size * 0.035);
    cairo_stroke(cr);
    if (layers >= 2) {
        roundedRect(cr, m + s * 0.12, m + s * 0.12, s * 0.76, s * 0.76, rad * 0.7);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, size * 0.03);
        cairo_stroke(cr);
    }
    // Wobbly highlights in two corners.
    cairo_save(cr);
    cairo_translate(cr, m + s * 0.24, m + s * 0.18);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, s * 0.14, s * 0.06);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    circlePath(cr, m + s * 0.84, m + s * 0.84, s * 0.035);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    return c;
}

// Stacks one tier per layer from the bottom up, with at most four tiers. From 5 layers on, the
// picture keeps four tiers and four dots and adds the cherry. Values below 1 are drawn as one
// layer.
Canvas drawCream(int layers, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0;
    const Rgba cream = Rgba::hex(0xfff4e2), shade = Rgba::hex(0xf0bfcf);
    const int tiers = std::clamp(layers, 1, 4);
    // A plate of cream the size of the cell, then a tier of dollops per layer, narrower each time.
    double bottom = size * 0.9;
    // One tier is 0.42 of the size, while two or more share 0.72: with four layers each gets 0.18,
    // and h below becomes 0.225 of the size.
    double tierH = size * (tiers == 1 ? 0.42 : 0.72) / tiers;
    for (int t = 0; t < tiers; ++t) {
        double w = size * (0.9 - 0.16 * t), h = tierH * 1.25;
        double top = bottom - h;
        PathFn tier = [=](cairo_t* d) {
            cairo_new_sub_path(d);
            // Integer division: the two lower tiers get 5 bumps and the next two get 4, as the
            // tiers become narrower.
            const int bumps = 5 - t / 2;
            double x0 = cx - w / 2, x1 = cx + w / 2;
            cairo_move_to(d, x0, bottom - h * 0.35);
            for (int b = 0; b < bumps; ++b) {
                double a = x0 + (x1 - x0) * b / bumps, e = x0 + (x1 - x0) * (b + 1) / bumps;
                // The control points lie above top, but a curve reaches only part of the way to
                // them: the bumps peak about 0.09h below top.
                cairo_curve_to(d, a, top - h * 0.1, e, top - h * 0.1, e, bottom - h * 0.35);
            }
            cairo_curve_to(d, x1 + w * 0.03, bottom, x1 - w * 0.1, bottom + h * 0.08, cx, bottom + h * 0.06);
            cairo_curve_to(d, x0 + w * 0.1, bottom + h * 0.08, x0 - w * 0.03, bottom, x0, bottom - h * 0.35);
            cairo_close_path(d);
        };
        softShadow(cr, tier, 0, 2, 0.18);
        // The closure adds to the current path without clearing it, so leftovers would be filled
        // along with the tier.
        cairo_new_path(cr);
        tier(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.6, cream.r, cream.g, cream.b);
        cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, Rgba::hex(0xd89aac));
        cairo_set_line_width(cr, size * 0.025);
        cairo_stroke(cr);
        // The next tier starts 0.55h higher and overlaps this one by 0.45h, hiding its upper part.
        // With four layers bottom goes from 0.9 of the size to about 0.78, 0.65 and 0.53, and ends
        // at 0.405, which is the value the cherry is placed from.
        bottom = top + h * 0.45;
    }
    if (layers >= 5) {
        // The fallback look: a cherry on top.
        double y = bottom - size * 0.12, rr = size * 0.09;
        PathFn cherry = [=](cairo_t* d) { circlePath(d, cx, y, rr); };
        glossyFill(cr, cherry, Rgba::hex(0xd3143a), cx - rr, y - rr, 2 * rr, 2 * rr, 1.5);
    }
    // Layer count dots so that the layers stay readable whatever the picture shows.
    for (int i = 0; i < tiers; ++i) {
        // Centres the row whatever the count: two dots sit at -0.05 and 0.05 of the size from the
        // middle, three at -0.1, 0 and 0.1.
        double x = cx + (i - (tiers - 1) / 2.0) * size * 0.1;
        circlePath(cr, x, size * 0.93, size * 0.028);
        setColor(cr, Rgba::hex(0xc2557a));
        cairo_fill(cr);
    }
    return c;
}

Canvas drawLock(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const Rgba steel = Rgba::hex(0xc9d3de), dark = Rgba::hex(0x4d5b6b);
    // Two chains along the diagonals.
    for (int diag = 0; diag < 2; ++diag) {
        for (int i = 0; i < 7; ++i) {
            double t = (i + 0.5) / 7.0;
            double x = size * (0.06 + 0.88 * t), y = diag == 0 ? size * (0.06 + 0.88 * t) : size * (0.94 - 0.88 * t);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Odd links get a further quarter turn and a flatter ellipse, so neighbours lie
            // crosswise and read as a chain.
            cairo_rotate(cr, (diag == 0 ? M_PI / 4 : -M_PI / 4) + (i % 2 ? M_PI / 2 : 0));
            cairo_scale(cr, size * 0.075, size * (i % 2 ? 0.035 : 0.05));
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, dark);
            cairo_set_line_width(cr, size * 0.05);
            // The path is kept so that a narrower steel line can run over the dark one, leaving a
            // dark rim of 0.011 * size on each side. The shackle below is built the same way.
            cairo_stroke_preserve(cr);
            setColor(cr, steel);
            cairo_set_line_width(cr, size * 0.028);
            cairo_stroke(cr);
        }
    }
    // Padlock in the middle.
    const double w = size * 0.36, h = size * 0.28, x = size / 2.0 - w / 2, y = size * 0.5;
    cairo_new_path(cr);
    // Angles from pi to 2 pi trace the upper half, as y points down. The body is painted
    // afterwards and covers the open ends of the shackle.
    cairo_arc(cr, size / 2.0, y, w * 0.32, M_PI, 2 * M_PI);
    setColor(cr, dark);
    cairo_set_line_width(cr, size * 0.075);
    cairo_stroke_preserve(cr);
    setColor(cr, steel);
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
    PathFn body = [=](cairo_t* d) { roundedRect(d, x, y, w, h, size * 0.05); };
    glossyFill(cr, body, Rgba::hex(0xffc230), x, y, w, h, 2.0);
    circlePath(cr, size / 2.0, y + h * 0.42, size * 0.035);
    cairo_move_to(cr, size / 2.0, y + h * 0.45);
    cairo_line_to(cr, size / 2.0, y + h * 0.75);
    cairo_set_source_rgb(cr, 0.35, 0.22, 0.05);
    cairo_set_line_width(cr, size * 0.03);
    // The circle and the slot are one path. The stroke makes the slot visible, since a single line
    // encloses no area, and the fill then closes the middle of the circle.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    return c;
}

Canvas drawChocolate(int growth, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // Growth 1 gives 0.3 of the full side, 4 gives 0.65 and 7 gives all of it; values outside are
    // clamped. At size 100 these are sides of 28.8, 62.4 and 96. The block stays centred as it
    // grows.
    const double full = size * 0.96, s = full * (0.3 + 0.7 * (std::clamp(growth, 1, 7) - 1) / 6.0);
    const double x = (size - s) / 2, y = (size - s) / 2;
    const Rgba choc = Rgba::hex(0x7a4224);
    PathFn block = [=](cairo_t* d) { roundedRect(d, x, y, s, s, s * 0.14); };
    softShadow(cr, block, 0, 2, 0.3);
    PathFn squares = [=](cairo_t* d) {
        // Four sunken squares: light upper-left bevel, dark lower-right bevel.
        const double g = s * 0.08, q = (s - 3 * g) / 2;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                double qx = x + g + i * (q + g), qy = y + g + j * (q + g);
                roundedRect(d, qx, qy, q, q, q * 0.15);
                setColor(d, choc.lighter(0.08));
                cairo_fill_preserve(d);
                cairo_set_source_rgba(d, 0, 0, 0, 0.3);
                cairo_set_line_width(d, std::max(1.0, s * 0.03));
                cairo_stroke(d);
            }
    };
    glossyFill(cr, block, choc, x, y, s, s, std::max(1.5, s * 0.04), squares);
    return c;
}

Canvas drawTimeBadge(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0, r = size * 0.46;
    PathFn disc = [=](cairo_t* d) { circlePath(d, cx, cy, r); };
    glossyFill(cr, disc, Rgba::hex(0x35b7ff), cx - r, cy - r, 2 * r, 2 * r, std::max(1.5, size * 0.06));
    // The white disc leaves a blue ring of 0.22r showing round it.
    circlePath(cr, cx, cy, r * 0.78);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    TextStyle t;
    t.size = size * 0.5;
    t.top = Rgba::hex(0x1f78d1);
    t.bottom = Rgba::hex(0x0c4f99);
    drawTextCentred(cr, "+5", cx, cy + size * 0.02, t);
    return c;
}

} // namespace contentgen

namespace contentgen {

// Draws the frame twice: a wide yellow one that is blurred into a glow, and a thin white one on
// top. The glow needs its own canvas because blur is applied to a whole canvas and would soften
// the white line too.
Canvas drawSelectionMarker(int size) {
    Canvas glow(size, size);
    cairo_t* g = glow.cr();
    const double m = size * 0.1, s = size - 2 * m;
    roundedRect(g, m, m, s, s, size * 0.2);
    cairo_set_source_rgba(g, 1, 0.9, 0.3, 0.9);
    cairo_set_line_width(g, size * 0.09);
    cairo_stroke(g);
    blur(glow, 3);
    Canvas c(size, size);
    // The glow must go in first, or it would tint the white frame.
    c.paint(glow, 0, 0);
    cairo_t* cr = c.cr();
    roundedRect(cr, m, m, s, s, size * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, size * 0.045);
    cairo_stroke(cr);
    // Corner sparkles.
    for (auto [x, y] : {std::pair{m, m}, std::pair{size - m, size - m}}) {
        starPath(cr, x, y, size * 0.09, size * 0.03, 4, 0);
        cairo_set_source_rgb(cr, 1, 1, 0.85);
        cairo_fill(cr);
    }
    return c;
}

Canvas drawStripeArrow() {
    Canvas c(26, 20);
    cairo_t* cr = c.cr();
    polygonPath(cr, {{3, 6}, {13, 6}, {13, 2}, {23, 10}, {13, 18}, {13, 14}, {3, 14}});
    cairo_set_source_rgba(cr, 1, 0.85, 0.2, 0.9);
    cairo_set_line_width(cr, 3);
    // Round joins keep the 3-wide outline on the canvas: a pointed corner at (13, 2) would reach
    // past the top edge.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Filling after the stroke covers its inner half, so a yellow rim of 1.5 remains round the
    // white arrow.
    cairo_fill(cr);
    return c;
}

Canvas drawFactory(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size * 0.03, s = size - 2 * m;
    PathFn frame = [=](cairo_t* d) { roundedRect(d, m, m, s, s, s * 0.16); };
    PathFn rivets = [=](cairo_t* d) {
        // Fractions of the plate's side, mirrored about the middle, as 0.14 and 0.86 add up to 1.
        for (auto [x, y] : {std::pair{0.14, 0.14}, std::pair{0.86, 0.14}, std::pair{0.14, 0.86}, std::pair{0.86, 0.86}}) {
            circlePath(d, m + s * x, m + s * y, s * 0.045);
            cairo_set_source_rgba(d, 1, 1, 1, 0.7);
            cairo_fill(d);
        }
    };
    glossyFill(cr, frame, Rgba::hex(0x8e9aab), m, m, s, s, 2.5, rivets);
    // The chocolate well the rotor turns in.
    const double r = s * 0.34;
    circlePath(cr, size / 2.0, size / 2.0, r);
    // Inside 0.2r the first colour continues unchanged, so the middle of the well is evenly lit
    // and darkens towards the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(size / 2.0, size / 2.0, r * 0.2, size / 2.0, size / 2.0, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.3, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.15, 0.07);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 0.25, 0.28, 0.33);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

Canvas drawRotor(int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0, r = size * 0.46;
    // A pinwheel of four candy-coloured blades.
    const Rgba blades[4] = {Rgba::hex(0xff6fa8), Rgba::hex(0xffffff), Rgba::hex(0xff6fa8), Rgba::hex(0xffffff)};
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        // Each blade spans 72 of its 90 degrees, which leaves a gap of 18 before the next. The arc
        // begins where the line ended, so the outline has no break.
        cairo_arc(cr, cx, cy, r, a, a + M_PI / 2 * 0.8);
        cairo_close_path(cr);
        setColor(cr, blades[i]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.55, 0.2, 0.35);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Drawn after the blades to cover the point where they all meet.
    circlePath(cr, cx, cy, r * 0.2);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.5, 0.35, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

Canvas drawExitFlag() {
    Canvas c(96, 72);
    cairo_t* cr = c.cr();
    // Two arrows pointing down, the second 24 lower. Each is 16 thick vertically, which leaves 8
    // between them before the white rims are counted.
    for (int i = 0; i < 2; ++i) {
        double y = 8 + i * 24;
        polygonPath(cr, {{12, y}, {48, y + 22}, {84, y}, {84, y + 16}, {48, y + 38}, {12, y + 16}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        // The gradient is fixed to canvas coordinates, so each arrow needs its own, starting at
        // its own y.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 38);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.95, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.65, 0.15);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    return c;
}

// Draws one frame of a loop of 10. Frame 10 would equal frame 0: the pulse is back at its peak and
// each spark has moved a sixth of a turn, onto the starting place of the next one. Changing the
// number of frames means changing the divisor.
Canvas drawWarningFrame(int frame) {
    const int size = 76;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double t = frame / 10.0, pulse = 0.5 + 0.5 * std::cos(t * 2 * M_PI);
    const double cx = size / 2.0, cy = size / 2.0;
    // A red ring that breathes, and sparks running round it.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, size * 0.28, cx, cy, size * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.2, 0.1, 0);
    // The strongest point of the ring: alpha 0.8 in frame 0, down to 0.35 in frame 5. It lies
    // about 30.5 from the centre, close to the 30.4 at which the sparks circle.
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.25, 0.1, 0.35 + 0.45 * pulse);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.3, 0.1, 0);
    cairo_set_source(cr, p);
    // Paints the whole canvas, yet only the ring shows, as both end stops have alpha 0 and the
    // gradient continues them inwards and outwards.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 6; ++i) {
        double a = (i / 6.0 + t / 6.0) * 2 * M_PI;
        starPath(cr, cx + size * 0.4 * std::cos(a), cy + size * 0.4 * std::sin(a), 4 + 2 * pulse, 1.5, 4, a);
        cairo_set_source_rgba(cr, 1, 0.9, 0.3, 0.9);
        cairo_fill(cr);
    }
    return c;
}

// Draws the number centred at (10, 13), the middle of the 20 by 26 canvas. The value is turned
// into text as it stands, with no range check. The white outline sets the red digits off from what
// lies behind them.
Canvas drawCountdownDigit(int digit) {
    Canvas c(20, 26);
    TextStyle t;
    t.size = 24;
    t.top = Rgba::hex(0xd0241b);
    t.bottom = Rgba::hex(0x7a0f0a);
    t.outline = Rgba::hex(0xffffff);
    t.outlineWidth = 1.2;
    drawTextCentred(c.cr(), std::to_string(digit), 10, 13, t);
    return c;
}

} // namespace contentgen
