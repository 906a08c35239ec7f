/*
 * Paints panels, buttons, banners and icons with cairo, returning the larger pieces as new Canvas
 * pictures. An icon function paints on the context it is given and places its shapes at fractions
 * of the box side s, so the same function serves a button face, a standalone picture or part of an
 * item picture. Shapes are layered back to front: shadow or rim, then body, then marks. Colour,
 * line width and cap stay set on the context after an icon returns, so whatever draws next must
 * set its own; the fill rule and dash pattern are put back by the icons that change them.
 */
#include "UiArt.h"

#include "CandyArt.h"

#include <algorithm>
#include <cmath>

namespace contentgen {

// Each layer is inset further than the one before, so the order of the calls decides what stays
// visible. The fixed insets need w above 36 and h above 29, or the inner rectangles lose their
// positive size.
Canvas drawPanel(int w, int h, const Rgba& top, const Rgba& bottom, double radius) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double m = 4;
    // Outer shadow rim, body gradient, white inner edge, soft top highlight.
    roundedRect(cr, m, m + 2, w - 2 * m, h - 2 * m - 2, radius);
    cairo_set_source_rgba(cr, 0.45, 0.1, 0.25, 0.35);
    cairo_fill(cr);
    // The body ends 3 pixels above the shadow, which leaves a soft lip below it: with h = 200 the
    // shadow spans y 6 to 196 and the body 4 to 193.
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m - 3, radius);
    // The outline stroke below reuses this path, so the gradient fill has to leave it in place.
    fillVertical(cr, top, bottom, m, h - m);
    setColor(cr, bottom.darker(0.35));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Inset 9 pixels from the body on all four sides; taking the same 9 off the radius keeps the
    // two curves concentric, and the floor of 4 keeps small radii from reaching zero or below.
    roundedRect(cr, m + 9, m + 9, w - 2 * m - 18, h - 2 * m - 21, std::max(4.0, radius - 9));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The highlight takes a fifth of the height up to 40 pixels: h = 100 gives 20, while h = 300
    // gives 40 instead of 60.
    roundedRect(cr, m + 14, m + 12, w - 2 * m - 28, std::min(40.0, h * 0.2), std::max(4.0, radius - 14));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    return c;
}

// Outline and shadow grow with the text, and their floors take over below a size of about 16.7.
// Size 50 gives an outline of 4.5 and a shadow of 3; size 10 gives 1.5 and 1. The pill button and
// the badge start from this style and then clear the shadow.
TextStyle bannerStyle(double size, const Rgba& top, const Rgba& bottom, const Rgba& outline) {
    TextStyle t;
    t.size = size;
    t.bold = true;
    t.top = top;
    t.bottom = bottom;
    t.outline = outline;
    t.outlineWidth = std::max(1.5, size * 0.09);
    t.shadow = std::max(1.0, size * 0.06);
    return t;
}

// The state is folded into `base` before anything is drawn, so the rim, the face and the label
// outline all follow it.
Canvas drawPillButton(int w, int h, const Rgba& colour, const std::string& label, ButtonState state,
                      double labelSize) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Rgba base = colour;
    if (state == ButtonState::Disabled) base = Rgba::hex(0xa9a9b3);
    if (state == ButtonState::Pressed) base = base.darker(0.15);
    // Pressing moves the face and the label down 2 pixels while the rim stays put, so the picture
    // keeps its size and the button seems to sink.
    const double drop = state == ButtonState::Pressed ? 2 : 0, m = 3;
    // The rim has the height of the face but starts 5 pixels lower. With h = 80 it spans y 8 to 77
    // against a face of 3 to 72, a 5 pixel lip; pressed, the face spans 5 to 74 and the lip
    // shrinks to 3.
    roundedRect(cr, m, m + 5, w - 2 * m, h - 2 * m - 5, (h - 2 * m) / 2.0);
    setColor(cr, base.darker(0.45));
    cairo_fill(cr);
    PathFn body = [=](cairo_t* d) { roundedRect(d, m, m + drop, w - 2 * m, h - 2 * m - 5, (h - 2 * m - 5) / 2.0); };
    glossyFill(cr, body, base, m, m + drop, w - 2 * m, h - 2 * m - 5, 3);
    if (!label.empty()) {
        // Zero or a negative labelSize means automatic: 0.42 of the height, so 33.6 for h = 80.
        double size = labelSize > 0 ? labelSize : h * 0.42;
        TextStyle t = bannerStyle(size, Rgba::hex(0xffffff), Rgba::hex(0xfff2c4), base.darker(0.5));
        t.shadow = 0;
        // (h - 5) / 2 is the middle of the face, not of the picture, because the face stops short
        // of the bottom by the lip: 37.5 for h = 80.
        drawTextCentred(cr, label, w / 2.0, (h - 5) / 2.0 + drop, t);
    }
    return c;
}

// Works like the pill button with circles. The rim reaches down to 0.94 * size + 3, so it fits
// inside the picture from a size of 50 upwards.
Canvas drawRoundButton(int size, const Rgba& colour, IconFn icon, ButtonState state) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    Rgba base = state == ButtonState::Disabled ? Rgba::hex(0xa9a9b3) : colour;
    if (state == ButtonState::Pressed) base = base.darker(0.15);
    const double drop = state == ButtonState::Pressed ? 2 : 0, r = size * 0.44;
    // The rim circle sits 3 pixels low, so the lip is 3 pixels normally and 1 when pressed.
    circlePath(cr, size / 2.0, size / 2.0 + 3, r);
    setColor(cr, base.darker(0.45));
    cairo_fill(cr);
    PathFn disc = [=](cairo_t* d) { circlePath(d, size / 2.0, size / 2.0 + drop, r); };
    glossyFill(cr, disc, base, size / 2.0 - r, size / 2.0 - r + drop, 2 * r, 2 * r, 3);
    // A null icon leaves a plain disc. The icon's box is centred across but slightly high, from
    // 0.20 to 0.76 of the size, and moves down with the pressed face.
    if (icon) icon(cr, size * 0.22, size * 0.2 + drop, size * 0.56);
    return c;
}

// The picture size depends on the ink box, so the text is measured first and the real canvas is
// made afterwards. The style must be final before measuring, since the padding uses its outline
// and shadow.
Canvas drawBanner(const std::string& text, double size, const Rgba& top, const Rgba& bottom, const Rgba& outline,
                  double outlineWidth) {
    TextStyle t = bannerStyle(size, top, bottom, outline);
    // Zero keeps the outline that bannerStyle derived from the size.
    if (outlineWidth > 0) t.outlineWidth = outlineWidth;
    // Measuring needs a cairo context but paints nothing that is kept, so a tiny throwaway canvas
    // will do.
    Canvas probe(4, 4);
    TextSize s = measureText(probe.cr(), text, t);
    // Room on every side for the outline and the shadow, plus 6 spare pixels that also absorb the
    // fractions cut off by the integer casts. Size 50 gives 9 + 3 + 6 = 18, so ink of 200.7 by
    // 40.2 makes a canvas of 236 by 76.
    const int pad = static_cast<int>(t.outlineWidth * 2 + t.shadow + 6);
    Canvas c(static_cast<int>(s.inkWidth) + 2 * pad, static_cast<int>(s.inkHeight) + 2 * pad);
    // Raised by half the shadow offset, so that text and shadow together look centred rather than
    // the text alone.
    drawTextCentred(c.cr(), text, c.width() / 2.0, c.height() / 2.0 - t.shadow / 2, t);
    return c;
}

// Calls the icon without a check, so unlike drawRoundButton it needs a non-null function.
Canvas drawIcon(IconFn icon, int size) {
    Canvas c(size, size);
    icon(c.cr(), 0, 0, size);
    return c;
}

// ---- icons ------------------------------------------------------------------------------------

void iconStar(cairo_t* cr, double x, double y, double s) {
    // The centre lies a little below the middle of the box. iconStarUnlit repeats these numbers,
    // so a lit star can replace an unlit one without shifting; change both together.
    PathFn star = [=](cairo_t* d) { roundedStarPath(d, x + s / 2, y + s * 0.53, s * 0.48, s * 0.23, 5, 0.18); };
    softShadow(cr, star, 0, s * 0.03, 0.25);
    // The floor of 1.5 keeps the last argument from vanishing on small icons: s = 24 would
    // otherwise give 1.2. The other glossy icons use the same pattern.
    glossyFill(cr, star, palette::gold(), x, y, s, s, std::max(1.5, s * 0.05));
}

// Same outline as iconStar in a dull colour, and without the soft shadow.
void iconStarUnlit(cairo_t* cr, double x, double y, double s) {
    PathFn star = [=](cairo_t* d) { roundedStarPath(d, x + s / 2, y + s * 0.53, s * 0.48, s * 0.23, 5, 0.18); };
    glossyFill(cr, star, Rgba::hex(0x9a8aa8), x, y, s, s, std::max(1.5, s * 0.05));
}

void iconTick(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.15, y + s * 0.55);
    cairo_line_to(cr, x + s * 0.4, y + s * 0.8);
    cairo_line_to(cr, x + s * 0.88, y + s * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.08, 0.42, 0.1);
    cairo_set_line_width(cr, s * 0.22);
    // The path is kept so the same tick can be stroked again in a narrower, lighter line. The dark
    // stroke then shows as a rim of 0.05 s on either side, (0.22 - 0.12) / 2.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.92, 0.3);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

void iconCross(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.22, y + s * 0.22);
    cairo_line_to(cr, x + s * 0.78, y + s * 0.78);
    // A second move_to starts a separate bar, so both bars share one path and each stroke covers
    // the whole cross.
    cairo_move_to(cr, x + s * 0.78, y + s * 0.22);
    cairo_line_to(cr, x + s * 0.22, y + s * 0.78);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.4, 0.05, 0.05, 0.6);
    cairo_set_line_width(cr, s * 0.24);
    // Kept for the white stroke on top, which leaves a rim of 0.05 s.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
}

void iconCoin(cairo_t* cr, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.45;
    PathFn disc = [=](cairo_t* d) { circlePath(d, cx, cy, r); };
    glossyFill(cr, disc, Rgba::hex(0xffbf1f), x, y, s, s, std::max(1.5, s * 0.06));
    // An inner ring at 0.7 of the radius suggests a raised edge; its line never gets thinner than
    // one pixel.
    circlePath(cr, cx, cy, r * 0.7);
    cairo_set_source_rgba(cr, 0.75, 0.45, 0.0, 0.6);
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    // A candy mark stamped on the coin.
    candyShapePath(cr, 4, cx, cy + s * 0.02, r * 0.42);
    cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
    cairo_fill(cr);
}

void iconHeart(cairo_t* cr, double x, double y, double s) {
    PathFn heart = [=](cairo_t* d) { heartPath(d, x + s / 2, y + s * 0.5, s * 0.45); };
    // The shadow goes first so the glossy body covers all but its offset edge.
    softShadow(cr, heart, 0, s * 0.03, 0.25);
    glossyFill(cr, heart, Rgba::hex(0xff3d6e), x, y, s, s, std::max(1.5, s * 0.05));
}

void iconLightning(cairo_t* cr, double x, double y, double s) {
    PathFn bolt = [=](cairo_t* d) {
        // Six corners trace one closed zigzag; the two steps at heights 0.56 and 0.4 give the bolt
        // its kink.
        polygonPath(d, {{x + s * 0.58, y + s * 0.04}, {x + s * 0.2, y + s * 0.56}, {x + s * 0.46, y + s * 0.56},
                        {x + s * 0.36, y + s * 0.96}, {x + s * 0.8, y + s * 0.4}, {x + s * 0.54, y + s * 0.4}});
    };
    softShadow(cr, bolt, 0, s * 0.03, 0.25);
    glossyFill(cr, bolt, Rgba::hex(0xffd21f), x, y, s, s, std::max(1.5, s * 0.05));
}

void iconClock(cairo_t* cr, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.44;
    PathFn disc = [=](cairo_t* d) { circlePath(d, cx, cy, r); };
    glossyFill(cr, disc, Rgba::hex(0x35b7ff), x, y, s, s, std::max(1.5, s * 0.05));
    // A white dial over the coloured disc leaves a coloured ring about a quarter of the radius
    // wide.
    circlePath(cr, cx, cy, r * 0.76);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.5, s * 0.07));
    // Both hands start at the centre and are stroked as one path: the first points straight up,
    // the second right and slightly down.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.55);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
    cairo_stroke(cr);
}

void iconGear(cairo_t* cr, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2;
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees alternate between the tip radius and the root radius,
        // which makes eight teeth.
        double a = i * M_PI / 8, r = (i % 2 == 0) ? s * 0.46 : s * 0.36;
        // Each tip or root covers 80% of its step, 9 degrees to either side. The remaining 4.5
        // degrees between neighbours become the sloping flank of a tooth.
        double a0 = a - M_PI / 16 * 0.8, a1 = a + M_PI / 16 * 0.8;
        // After cairo_new_path the first line_to acts as a move_to, so the loop needs no special
        // case for its first corner.
        cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
    cairo_close_path(cr);
    circlePath(cr, cx, cy, s * 0.15);
    // The hub circle lies in the same path as the teeth, and the even-odd rule turns it into a
    // real transparent hole whatever direction it was drawn in.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The fill rule belongs to the context, so it is reset to cairo's default for the shapes drawn
    // later; overlapping parts such as those in iconPlus would otherwise cut holes in each other.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void iconBag(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x + s * 0.14, y + s * 0.3, s * 0.72, s * 0.62, s * 0.14);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to 2 pi run over the top, giving an upright handle.
    // Its ends lie at 0.32, just inside the body that starts at 0.30, so no gap shows. The stroke
    // reuses the white set for the body.
    cairo_arc(cr, x + s / 2, y + s * 0.32, s * 0.2, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    roundedRect(cr, x + s * 0.38, y + s * 0.46, s * 0.24, s * 0.14, s * 0.05);
    cairo_set_source_rgb(cr, 0.9, 0.5, 0.2);
    cairo_fill(cr);
}

void iconCart(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    // One open line draws handle, basket and rim; it stops at 0.26, close to the sloping front
    // side, instead of being closed.
    cairo_move_to(cr, x + s * 0.05, y + s * 0.2);
    cairo_line_to(cr, x + s * 0.22, y + s * 0.2);
    cairo_line_to(cr, x + s * 0.32, y + s * 0.66);
    cairo_line_to(cr, x + s * 0.82, y + s * 0.66);
    cairo_line_to(cr, x + s * 0.92, y + s * 0.32);
    cairo_line_to(cr, x + s * 0.26, y + s * 0.32);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The two wheels are gathered in one path and filled with the white still set for the frame.
    circlePath(cr, x + s * 0.38, y + s * 0.84, s * 0.08);
    circlePath(cr, x + s * 0.76, y + s * 0.84, s * 0.08);
    cairo_fill(cr);
}

void iconCalendar(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x + s * 0.1, y + s * 0.16, s * 0.8, s * 0.74, s * 0.1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The coloured header covers the top of the white page, from 0.16 to 0.36.
    roundedRect(cr, x + s * 0.1, y + s * 0.16, s * 0.8, s * 0.2, s * 0.08);
    cairo_set_source_rgb(cr, 0.95, 0.3, 0.35);
    cairo_fill(cr);
    TextStyle t;
    t.size = s * 0.4;
    t.top = t.bottom = Rgba::hex(0xd8286a);
    // 0.63 is the middle of the free part of the page, between the header's end at 0.36 and the
    // bottom at 0.90.
    drawTextCentred(cr, "7", x + s / 2, y + s * 0.63, t);
}

void iconVideo(cairo_t* cr, double x, double y, double s) {
    roundedRect(cr, x + s * 0.08, y + s * 0.24, s * 0.6, s * 0.52, s * 0.1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The lens is a triangle whose tip touches the camera body at 0.68, so the two white shapes
    // read as one.
    polygonPath(cr, {{x + s * 0.68, y + s * 0.5}, {x + s * 0.94, y + s * 0.28}, {x + s * 0.94, y + s * 0.72}});
    cairo_fill(cr);
    polygonPath(cr, {{x + s * 0.3, y + s * 0.36}, {x + s * 0.5, y + s * 0.5}, {x + s * 0.3, y + s * 0.64}});
    cairo_set_source_rgb(cr, 0.95, 0.45, 0.2);
    cairo_fill(cr);
}

void iconShare(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.08);
    cairo_move_to(cr, x + s * 0.72, y + s * 0.22);
    cairo_line_to(cr, x + s * 0.28, y + s * 0.5);
    cairo_line_to(cr, x + s * 0.72, y + s * 0.78);
    cairo_stroke(cr);
    // These are the corners of the line above, repeated as fractions of s; move both together. The
    // dots come after the stroke so that they cover its ends and the bend.
    for (auto [px, py] : {std::pair{0.72, 0.22}, std::pair{0.28, 0.5}, std::pair{0.72, 0.78}}) {
        circlePath(cr, x + s * px, y + s * py, s * 0.14);
        cairo_fill(cr);
    }
}

void iconPause(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Both bars have the same width and leave equal margins, 0.24 on either side, so the pair is
    // centred.
    roundedRect(cr, x + s * 0.24, y + s * 0.18, s * 0.17, s * 0.64, s * 0.05);
    roundedRect(cr, x + s * 0.59, y + s * 0.18, s * 0.17, s * 0.64, s * 0.05);
    cairo_fill(cr);
}

void iconPlay(cairo_t* cr, double x, double y, double s) {
    // The triangle spans 0.28 to 0.86 across, right of the box's middle, because its weight lies
    // near the left edge; centred by its bounds it would look too far left.
    smoothPolygonPath(cr, {{x + s * 0.28, y + s * 0.14}, {x + s * 0.86, y + s * 0.5}, {x + s * 0.28, y + s * 0.86}}, 0.15);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void iconReplay(cairo_t* cr, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2;
    cairo_new_path(cr);
    // Sweeps 315 degrees, from -54 to 261, and leaves a gap of 45 degrees at the top for the
    // arrow.
    cairo_arc(cr, cx, cy, s * 0.32, -M_PI * 0.3, M_PI * 1.45);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    // The point where the arc starts; the arrowhead is built around it, so it follows any change
    // to the radius or the start angle, which must be changed here as well.
    double ax = cx + s * 0.32 * std::cos(-M_PI * 0.3), ay = cy + s * 0.32 * std::sin(-M_PI * 0.3);
    polygonPath(cr, {{ax - s * 0.2, ay - s * 0.08}, {ax + s * 0.14, ay - s * 0.16}, {ax + s * 0.04, ay + s * 0.18}});
    cairo_fill(cr);
}

void iconMap(cairo_t* cr, double x, double y, double s) {
    polygonPath(cr, {{x + s * 0.08, y + s * 0.2}, {x + s * 0.36, y + s * 0.12}, {x + s * 0.64, y + s * 0.22},
                     {x + s * 0.92, y + s * 0.14}, {x + s * 0.92, y + s * 0.8}, {x + s * 0.64, y + s * 0.88},
                     {x + s * 0.36, y + s * 0.78}, {x + s * 0.08, y + s * 0.86}});
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.35, 0.45);
    cairo_set_line_width(cr, s * 0.06);
    // Dash and gap scale with s, so the route shows the same number of dashes at any size.
    const double dash[2] = {s * 0.08, s * 0.06};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x + s * 0.18, y + s * 0.7);
    cairo_curve_to(cr, x + s * 0.4, y + s * 0.3, x + s * 0.6, y + s * 0.7, x + s * 0.82, y + s * 0.3);
    cairo_stroke(cr);
    // The dash pattern would stay on the context and break up later strokes, so solid lines are
    // restored.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void iconMusic(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    circlePath(cr, x + s * 0.3, y + s * 0.74, s * 0.14);
    circlePath(cr, x + s * 0.72, y + s * 0.66, s * 0.14);
    cairo_fill(cr);
    // One outline covers both stems and the slanted beam between them; the stems run down into the
    // heads filled above.
    polygonPath(cr, {{x + s * 0.38, y + s * 0.74}, {x + s * 0.44, y + s * 0.74}, {x + s * 0.44, y + s * 0.3},
                     {x + s * 0.86, y + s * 0.22}, {x + s * 0.86, y + s * 0.66}, {x + s * 0.8, y + s * 0.66},
                     {x + s * 0.8, y + s * 0.14}, {x + s * 0.38, y + s * 0.22}});
    cairo_fill(cr);
}

void iconSound(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    polygonPath(cr, {{x + s * 0.1, y + s * 0.38}, {x + s * 0.3, y + s * 0.38}, {x + s * 0.52, y + s * 0.18},
                     {x + s * 0.52, y + s * 0.82}, {x + s * 0.3, y + s * 0.62}, {x + s * 0.1, y + s * 0.62}});
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double r : {0.18, 0.32}) {
        // cairo_arc draws a line from the current point to the start of the arc, so each wave
        // begins with an empty path.
        cairo_new_path(cr);
        cairo_arc(cr, x + s * 0.52, y + s * 0.5, s * r, -M_PI / 4, M_PI / 4);
        cairo_stroke(cr);
    }
}

void iconPlus(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The two bars overlap in the middle and are filled together, which counts on the winding fill
    // rule to keep the crossing solid.
    roundedRect(cr, x + s * 0.4, y + s * 0.12, s * 0.2, s * 0.76, s * 0.06);
    roundedRect(cr, x + s * 0.12, y + s * 0.4, s * 0.76, s * 0.2, s * 0.06);
    cairo_fill(cr);
}

void iconMinus(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    roundedRect(cr, x + s * 0.12, y + s * 0.4, s * 0.76, s * 0.2, s * 0.06);
    cairo_fill(cr);
}

void iconHammer(cairo_t* cr, double x, double y, double s) {
    // Head at the left, handle to the right (the game swings it about the handle's end).
    roundedRect(cr, x + s * 0.3, y + s * 0.44, s * 0.66, s * 0.12, s * 0.05);
    cairo_set_source_rgb(cr, 0.72, 0.45, 0.22);
    // The path is kept so the handle can be outlined after it is filled.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.22, 0.08);
    cairo_set_line_width(cr, std::max(1.0, s * 0.025));
    cairo_stroke(cr);
    // Drawn after the handle, whose left end at 0.30 is hidden under the head, which reaches to
    // 0.36.
    PathFn head = [=](cairo_t* d) { roundedRect(d, x + s * 0.04, y + s * 0.24, s * 0.32, s * 0.52, s * 0.1); };
    glossyFill(cr, head, Rgba::hex(0xff5a8a), x + s * 0.04, y + s * 0.24, s * 0.32, s * 0.52, std::max(1.5, s * 0.03));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    for (double t : {0.38, 0.5, 0.62}) {
        cairo_move_to(cr, x + s * 0.08, y + s * t);
        cairo_line_to(cr, x + s * 0.32, y + s * t);
    }
    cairo_stroke(cr);
}

void iconBrush(cairo_t* cr, double x, double y, double s) {
    // Bristles at the left carrying stripes of colour, handle to the right.
    roundedRect(cr, x + s * 0.42, y + s * 0.44, s * 0.54, s * 0.12, s * 0.05);
    cairo_set_source_rgb(cr, 0.3, 0.55, 0.95);
    cairo_fill(cr);
    // The metal collar overlaps both the handle's start at 0.42 and the bristles' end at 0.34,
    // hiding the joins.
    roundedRect(cr, x + s * 0.32, y + s * 0.38, s * 0.14, s * 0.24, s * 0.03);
    cairo_set_source_rgb(cr, 0.8, 0.82, 0.88);
    cairo_fill(cr);
    PathFn tuft = [=](cairo_t* d) {
        cairo_new_sub_path(d);
        cairo_move_to(d, x + s * 0.34, y + s * 0.36);
        cairo_curve_to(d, x + s * 0.12, y + s * 0.3, x + s * 0.02, y + s * 0.46, x + s * 0.04, y + s * 0.5);
        cairo_curve_to(d, x + s * 0.02, y + s * 0.54, x + s * 0.12, y + s * 0.7, x + s * 0.34, y + s * 0.64);
        cairo_close_path(d);
    };
    // Unlike the other path functions here, this one sets colours and fills by itself. The stripes
    // use candy colours 0, 2 and 4 and are plain rectangles, wider than the tuft.
    PathFn bands = [=](cairo_t* d) {
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(d, x, y + s * (0.3 + i * 0.13), s * 0.4, s * 0.07);
            setColor(d, candyColour(i * 2));
            cairo_fill(d);
        }
    };
    glossyFill(cr, tuft, Rgba::hex(0xfff2d0), x, y + s * 0.3, s * 0.36, s * 0.4, std::max(1.0, s * 0.02), bands);
}

void iconShuffle(cairo_t* cr, double x, double y, double s) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + s * 0.1, y + s * 0.3);
    // Each strand ends at 0.78, past the base of its arrowhead at 0.74, so line and head join
    // without a gap.
    cairo_curve_to(cr, x + s * 0.45, y + s * 0.3, x + s * 0.45, y + s * 0.7, x + s * 0.78, y + s * 0.7);
    cairo_move_to(cr, x + s * 0.1, y + s * 0.7);
    cairo_curve_to(cr, x + s * 0.45, y + s * 0.7, x + s * 0.45, y + s * 0.3, x + s * 0.78, y + s * 0.3);
    cairo_stroke(cr);
    for (double ty : {0.3, 0.7}) {
        polygonPath(cr, {{x + s * 0.74, y + s * (ty - 0.14)}, {x + s * 0.94, y + s * ty}, {x + s * 0.74, y + s * (ty + 0.14)}});
        cairo_fill(cr);
    }
}

void iconGift(cairo_t* cr, double x, double y, double s) {
    PathFn box = [=](cairo_t* d) { roundedRect(d, x + s * 0.14, y + s * 0.36, s * 0.72, s * 0.56, s * 0.08); };
    glossyFill(cr, box, Rgba::hex(0xa24be6), x, y + s * 0.36, s, s * 0.56, 2);
    cairo_set_source_rgb(cr, 1, 0.85, 0.25);
    cairo_rectangle(cr, x + s * 0.44, y + s * 0.36, s * 0.12, s * 0.56);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.08);
    cairo_new_path(cr);
    cairo_arc(cr, x + s * 0.38, y + s * 0.28, s * 0.1, 0, 2 * M_PI);
    // Without a new sub-path, cairo would draw a line from the end of the first loop to the start
    // of the second.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.62, y + s * 0.28, s * 0.1, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// ---- items ------------------------------------------------------------------------------------

namespace {

// Here s is the font size, not the side of a box, and the text is centred on (cx, cy). The outline
// is a darker shade of the given colour.
void badge(cairo_t* cr, const std::string& text, double cx, double cy, double s, const Rgba& colour) {
    TextStyle t = bannerStyle(s, Rgba::hex(0xffffff), Rgba::hex(0xfff2c4), colour.darker(0.45));
    t.shadow = 0;
    drawTextCentred(cr, text, cx, cy, t);
}

} // namespace

// Composes each item from the icons and candies above, with later parts on top. Positions are
// fractions of the size, so the layout holds at any resolution; the captions are part of the
// picture and have to be changed here.
Canvas drawPropIcon(int id, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double s = size;
    // Takes the centre of the candy rather than its corner, and halves the real picture size, so
    // rounding the scaled size down does not shift it.
    auto candy = [&](int colour, CandyKind kind, double scale, double cx, double cy) {
        Canvas p = drawCandy(colour, kind, static_cast<int>(s * scale));
        c.paint(p, cx - p.width() / 2.0, cy - p.height() / 2.0);
    };
    switch (id) {
    case 0: iconHeart(cr, s * 0.08, s * 0.08, s * 0.84); break;
    case 1:
        // The candy is placed up and left to leave the lower right corner to the badge: at size
        // 100 it is 70 pixels wide around (42, 45), and the caption sits around (70, 74).
        candy(2, CandyKind::Normal, 0.7, s * 0.42, s * 0.45);
        badge(cr, "+5", s * 0.7, s * 0.74, s * 0.34, palette::green());
        break;
    case 2: iconBrush(cr, s * 0.04, s * 0.04, s * 0.92); break;
    case 3: iconHammer(cr, s * 0.04, s * 0.04, s * 0.92); break;
    case 4: {
        // 0.05 on either side of 0.9 centres the picture.
        Canvas b = drawColourBomb(static_cast<int>(s * 0.9));
        c.paint(b, s * 0.05, s * 0.05);
        break;
    }
    case 5:
        iconClock(cr, s * 0.08, s * 0.06, s * 0.72);
        badge(cr, "+15", s * 0.64, s * 0.76, s * 0.3, palette::blue());
        break;
    case 6:
        candy(0, CandyKind::Normal, 0.42, s * 0.3, s * 0.3);
        candy(1, CandyKind::Normal, 0.42, s * 0.7, s * 0.3);
        candy(4, CandyKind::Normal, 0.42, s * 0.3, s * 0.7);
        candy(5, CandyKind::Normal, 0.42, s * 0.7, s * 0.7);
        {
            // The arrows are drawn on a transparent canvas of their own and laid over the four
            // candies, so their line settings do not reach `cr`.
            Canvas ring(size, size);
            iconShuffle(ring.cr(), s * 0.2, s * 0.25, s * 0.6);
            c.paint(ring, 0, 0);
        }
        break;
    case 7: {
        Canvas b = drawColourBomb(static_cast<int>(s * 0.8));
        c.paint(b, s * 0.04, s * 0.04);
        iconPlay(cr, s * 0.56, s * 0.56, s * 0.4);
        break;
    }
    case 8:
        candy(3, CandyKind::Wrapped, 0.92, s / 2, s / 2);
        break;
    case 9:
        candy(1, CandyKind::Horizontal, 0.86, s / 2, s / 2);
        break;
    case 10:
        iconClock(cr, s * 0.08, s * 0.06, s * 0.72);
        badge(cr, "+10", s * 0.64, s * 0.76, s * 0.3, palette::blue());
        break;
    case 11:
        candy(5, CandyKind::Normal, 0.7, s * 0.42, s * 0.45);
        badge(cr, "+3", s * 0.7, s * 0.74, s * 0.34, palette::green());
        break;
    case 12:
        // Three coins of equal size overlap as a pile; the last one drawn lies in front.
        iconCoin(cr, s * 0.3, s * 0.08, s * 0.6);
        iconCoin(cr, s * 0.08, s * 0.32, s * 0.6);
        iconCoin(cr, s * 0.34, s * 0.36, s * 0.6);
        break;
    case 13:
        iconLightning(cr, s * 0.02, s * 0.02, s * 0.7);
        iconClock(cr, s * 0.46, s * 0.46, s * 0.5);
        break;
    // Id 14 and any id outside the table get the gift, so an unknown id still yields a picture.
    default: iconGift(cr, s * 0.06, s * 0.06, s * 0.88); break;
    }
    return c;
}

} // namespace contentgen
