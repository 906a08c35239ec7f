// The play screen's pictures outside the candy sheet: the board grid atlas, the background,
// banners, target icons, prop tools and HUD pieces.
#include "Backdrops.h"
#include "CandyArt.h"
#include "Jobs.h"
#include "UiArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace contentgen {

namespace {

// The neighbourhood table the board grid picks its border pieces from (rows of tile columns).
constexpr int kCross[12][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Indexed as [row][col]. Anything off the table reads as 0, so the neighbour search in
// drawGridAtlas can ask about column -1 or 12 at the edge tiles without a check of its own.
int crossAt(int col, int row) { return (col < 0 || row < 0 || col > 11 || row > 11) ? 0 : kCross[row][col]; }

// Each 38-pixel tile is drawn as the piece of the board's outline that a quarter cell with the
// same neighbourhood needs: the atlas is the table itself, painted as a board shape. Inside the
// shape is the cell backing; outside, within kBorder of it, the rim. Since the rim depends only
// on the eight neighbours, every tile fits wherever the table matches.
Canvas drawGridAtlas() {
    // 12 tiles of 38 pixels make a 456-pixel square. Two tiles side by side are 76 pixels, one
    // board cell, which is why a tile counts as a quarter cell.
    const int tile = 38, n = 12, size = tile * n;
    const double kBorder = 10.0;
    Canvas c(size, size);
    // The loops below write straight into the surface memory, so cairo's pending drawing has to be
    // finished first; markDirty() at the end tells cairo that the pixels have changed.
    c.flush();
    uint32_t* px = c.pixels();
    const int stride = c.strideWords();
    // Takes plain colour and alpha from 0 to 1 and stores them premultiplied, as ARGB32 requires.
    // For the alpha byte the colour is 1, so a = 0.62 gives lround(158.1) = 158. The clamp keeps
    // each channel in 8 bits, since a larger value would spill into its neighbour in the packed
    // word.
    auto put = [&](int x, int y, double r, double g, double b, double a) {
        auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v * a * 255), 0L, 255L)); };
        px[y * stride + x] = (ch(1.0) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Integer division finds the tile: x = 190 gives column 5, x = 265 gives column 6.
            // Distances are measured from the pixel's centre, hence the added 0.5.
            int col = x / tile, row = y / tile;
            double fx = x + 0.5, fy = y + 0.5;
            if (crossAt(col, row)) {
                // The cell backing: a deep, see-through blueberry. The full-cell tile (190, 190) also
                // carries a softly lighter inset square, so that the board reads as cells.
                double v = 0;
                // Columns and rows 5 and 6, the four tiles where the arms of the cross meet;
                // together they form one 76-pixel cell centred on (228, 228).
                if (x >= 190 && x < 266 && y >= 190 && y < 266) {
                    // Signed distance to a rounded square: a half side of 31 plus a corner radius
                    // of 6 reaches 37 pixels from the centre, one short of the cell's edge. On the
                    // middle row, the pixel centre 190.5 gives 6.5 - 6 = 0.5, so v = 0, and 191.5
                    // gives -0.5, so v = 1.
                    double qx = std::abs(fx - 228) - 31, qy = std::abs(fy - 228) - 31;
                    double sdf = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - 6;
                    v = std::clamp(0.5 - sdf, 0.0, 1.0);
                }
                // Inside the inset the colour gets lighter and the alpha drops from 0.62 to 0.54,
                // so more of the background shows through there.
                put(x, y, 0.17 + 0.1 * v, 0.21 + 0.12 * v, 0.47 + 0.12 * v, 0.62 - 0.08 * v);
                continue;
            }
            // Stands for "no board tile nearby". If the search finds none, the value stays far
            // beyond the rim and the pixel becomes transparent.
            double d = 1e9;
            // Looking one tile each way is enough because the rim ends 10.5 pixels out, well
            // inside a 38-pixel tile. A kBorder wider than a tile would need a wider search, and
            // the tiles would no longer depend on their eight neighbours alone.
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    if (!crossAt(col + dc, row + dr)) continue;
                    double x0 = (col + dc) * tile, y0 = (row + dr) * tile;
                    // Distance from the pixel to a tile's rectangle, axis by axis: 0 while the
                    // pixel lies within the tile's span, otherwise the gap to the nearer side.
                    // Joining both with hypot rounds the rim at outward corners.
                    double dx = std::max({x0 - fx, 0.0, fx - (x0 + tile)});
                    double dy = std::max({y0 - fy, 0.0, fy - (y0 + tile)});
                    d = std::min(d, std::hypot(dx, dy));
                }
            // The same limit at which the coverage below reaches 0, so the rim fades out without a
            // step.
            if (d >= kBorder + 0.5) {
                px[y * stride + x] = 0;
                continue;
            }
            // Full coverage up to 9.5 pixels from the board, then a one-pixel fade to nothing at
            // 10.5, which smooths the curved corners.
            double cover = std::clamp(kBorder + 0.5 - d, 0.0, 1.0);
            // May go slightly over 1 in the fading last half pixel, up to 1.05; the colours worked
            // out from it still stay within range.
            double t = d / kBorder;  // 0 at the board, 1 at the outer edge
            // White icing next to the board fading to a pink edge.
            double r = 1.0, g = 0.97 - 0.35 * t, b = 1.0 - 0.2 * t;
            put(x, y, r, g, b, cover * (0.95 - 0.15 * t));
        }
    c.markDirty();
    return c;
}

Canvas bannerPicture(const std::string& text, double size, uint32_t top, uint32_t bottom, uint32_t outline) {
    return drawBanner(text, size, Rgba::hex(top), Rgba::hex(bottom), Rgba::hex(outline));
}

// The clock face without its hand, which drawClockHand makes as a separate picture. The layers go
// from back to front: shadow, glossy rim, cream face, then the hour marks.
Canvas drawCountClock() {
    Canvas c(192, 192);
    cairo_t* cr = c.cr();
    PathFn rim = [](cairo_t* d) { circlePath(d, 96, 96, 88); };
    softShadow(cr, rim, 0, 4, 0.3);
    glossyFill(cr, rim, palette::pink(), 8, 8, 176, 176, 4);
    circlePath(cr, 96, 96, 70);
    cairo_set_source_rgb(cr, 1, 0.98, 0.95);
    cairo_fill(cr);
    // Twelve marks 30 degrees apart, from radius 58 to 66 so that they stay inside the face of
    // radius 70. Each move_to starts a separate piece of the same path, and the single stroke
    // after the loop draws them all.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 96 + 58 * std::cos(a), 96 + 58 * std::sin(a));
        cairo_line_to(cr, 96 + 66 * std::cos(a), 96 + 66 * std::sin(a));
    }
    cairo_set_source_rgb(cr, 0.75, 0.25, 0.45);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return c;
}

Canvas drawClockHand() {
    // Pivot at the right end (the game anchors it there), pointing left.
    Canvas c(64, 14);
    cairo_t* cr = c.cr();
    polygonPath(cr, {{2, 7}, {20, 2}, {60, 4}, {62, 7}, {60, 10}, {20, 12}});
    cairo_set_source_rgb(cr, 0.55, 0.12, 0.32);
    cairo_fill(cr);
    // The hub is painted after the hand so that it covers the pivot end. It spans x 52 to 62 and
    // must stay in line with the point the game turns the hand around.
    circlePath(cr, 57, 7, 5);
    cairo_set_source_rgb(cr, 1, 0.8, 0.2);
    cairo_fill(cr);
    return c;
}

// Each phase shifts the rainbow by three of the six colours, half a cycle, so phases 0 and 1 have
// different colours at every stop and can be told apart when alternated.
Canvas drawColourBeam(int phase) {
    Canvas c(200, 32);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 200, 0);
    // Thirteen stops run through the six colours twice and end on the one they began with: for
    // phase 0, i = 0 and i = 12 both give colour 0. The two ends of the beam therefore match.
    for (int i = 0; i <= 12; ++i) {
        Rgba col = candyColour((i + phase * 3) % kCandyColours).lighter(0.2);
        cairo_pattern_add_color_stop_rgba(p, i / 12.0, col.r, col.g, col.b, 0.95);
    }
    // The band fills y 8 to 24 of the 32-pixel height, leaving room above and below for sparkles
    // that stick out of it.
    roundedRect(cr, 0, 8, 200, 16, 8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern set as its source, so the one from the
    // create call has to be released here or it would leak.
    cairo_pattern_destroy(p);
    roundedRect(cr, 0, 13, 200, 6, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    // A fixed seed for each phase gives the same sparkles on every run. The ranges below keep a
    // star of radius 5 inside the picture: y 6 to 26 reaches from 1 to 31.
    Dice dice(100 + phase);
    for (int i = 0; i < 10; ++i) {
        // Drawn y first, the order the picture was made in (arguments have no order of their own).
        const double y = dice.range(6, 26);
        const double x = dice.range(5, 195);
        starPath(cr, x, y, 5, 2, 4, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
    return c;
}

Canvas drawStepBullet() {
    // A shooting star pointing up: the game anchors it at its top.
    Canvas c(40, 96);
    cairo_t* cr = c.cr();
    // The gradient runs upwards, from fully transparent at the tail's tip (y = 96) to nearly
    // opaque yellow beside the star.
    cairo_pattern_t* tail = cairo_pattern_create_linear(0, 96, 0, 14);
    cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.6, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(tail, 1, 1, 0.95, 0.6, 0.9);
    polygonPath(cr, {{20, 96}, {8, 22}, {32, 22}});
    cairo_set_source(cr, tail);
    cairo_fill(cr);
    cairo_pattern_destroy(tail);
    // Drawn last so that the star covers the blunt upper end of the tail at y = 22.
    iconStar(cr, 2, 0, 36);
    return c;
}

// Each picture is scaled to 62% of the icon whatever size it was drawn at. For size 60 each is
// 37.2 wide and the second starts at 21.6, so they overlap by 15.6 pixels with `b` on top. The
// scale comes from the width alone, so the inputs should be square.
Canvas drawPairIcon(const Canvas& a, const Canvas& b, int size) {
    Canvas c(size, size);
    c.paint(a, 0, 0, size * 0.62 / a.width());
    c.paint(b, size * 0.36, size * 0.36, size * 0.62 / b.width());
    return c;
}

Canvas drawCollectIcon(int type, int size) {
    // Collect kinds: 1 red, 2 blue, 3 yellow, 4 orange, 5 purple, 6 green, 7 wrapped, 8 striped,
    // 9 colour bomb, then the pairs of specials swapped together.
    static const int colourOf[7] = {0, 0, 1, 4, 3, 5, 2};
    // The collect numbers follow a different colour order from the candies: type 3 (yellow) looks
    // up candy colour 4, type 6 (green) colour 2. Entry 0 is only filler, and the range test keeps
    // the index inside the table.
    if (type >= 1 && type <= 6) return drawCandy(colourOf[type], CandyKind::Normal, size);
    // The pairs are drawn at board-cell size and then shrunk by drawPairIcon, while the single
    // icons are drawn directly at the requested size.
    const int big = 76;
    switch (type) {
    case 7: return drawCandy(3, CandyKind::Wrapped, size);
    case 8: return drawCandy(1, CandyKind::Horizontal, size);
    case 9: return drawColourBomb(size);
    case 10: return drawPairIcon(drawCandy(1, CandyKind::Horizontal, big), drawCandy(0, CandyKind::Vertical, big), size);
    case 11: return drawPairIcon(drawCandy(1, CandyKind::Horizontal, big), drawCandy(3, CandyKind::Wrapped, big), size);
    case 12: return drawPairIcon(drawColourBomb(big), drawCandy(2, CandyKind::Vertical, big), size);
    case 13: return drawPairIcon(drawColourBomb(big), drawColourBomb(big), size);
    case 14: return drawPairIcon(drawColourBomb(big), drawCandy(5, CandyKind::Wrapped, big), size);
    // Type 15, two wrapped candies, lands here, and so does any number outside 1 to 14. A new type
    // needs its own case or it will show this picture.
    default: return drawPairIcon(drawCandy(3, CandyKind::Wrapped, big), drawCandy(4, CandyKind::Wrapped, big), size);
    }
}

Canvas drawTargetRibbon() {
    Canvas c(190, 64);
    cairo_t* cr = c.cr();
    // The notched tails come first because the band, from x 16 to 174, has to cover their inner
    // ends at 26 and 164.
    polygonPath(cr, {{0, 12}, {26, 12}, {26, 56}, {0, 56}, {12, 34}});
    polygonPath(cr, {{190, 12}, {164, 12}, {164, 56}, {190, 56}, {178, 34}});
    setColor(cr, palette::berry());
    cairo_fill(cr);
    PathFn band = [](cairo_t* d) { roundedRect(d, 16, 4, 158, 46, 10); };
    glossyFill(cr, band, palette::pink(), 16, 4, 158, 46, 3);
    TextStyle t = bannerStyle(28, Rgba::hex(0xffffff), Rgba::hex(0xfff0f6), palette::berry());
    t.shadow = 0;
    // (95, 27) is the middle of the band, 16 + 158 / 2 and 4 + 46 / 2; move both together.
    drawTextCentred(cr, "Target", 95, 27, t);
    return c;
}

Canvas drawHudTop() {
    Canvas c(720, 250);
    cairo_t* cr = c.cr();
    // A candy-pink shelf across the top with a scalloped lower edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 720, 0);
    cairo_line_to(cr, 720, 214);
    // Scallops 60 pixels wide, laid from right to left to continue the outline from (720, 214).
    // The control points at 246 pull each curve down to 238 at its middle, so with half the
    // 4-pixel line it ends at 240, inside the 250-pixel picture. The pass with i = 0 lies wholly
    // beyond the left edge.
    for (int i = 12; i >= 0; --i) {
        double x0 = i * 60.0, x1 = x0 - 60.0;
        cairo_curve_to(cr, x0 - 8, 246, x1 + 8, 246, x1, 214);
    }
    cairo_close_path(cr);
    cairo_path_t* shelf = cairo_copy_path(cr);
    fillVertical(cr, Rgba::hex(0xff9ccb), Rgba::hex(0xff6faf), 0, 240);
    cairo_set_source_rgba(cr, 0.6, 0.1, 0.35, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shelf);
    cairo_path_destroy(shelf);
    cairo_new_path(cr);
    // The target band in the middle, a lighter tray.
    roundedRect(cr, 128, 88, 490, 70, 24);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Polka dots.
    Dice dice(5);
    // The seed is fixed, so the dots fall in the same places on every run. With y at most 80 and a
    // radius of at most 7 they end above the tray, which starts at 88.
    for (int i = 0; i < 40; ++i) {
        // Drawn radius first, the order the picture was made in (arguments have no order of their own).
        const double r = dice.range(3, 7);
        const double y = dice.range(5, 80);
        const double x = dice.range(0, 720);
        circlePath(cr, x, y, r);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
    }
    return c;
}

Canvas drawCounterBadge(bool time) {
    Canvas c(130, 130);
    cairo_t* cr = c.cr();
    PathFn disc = [](cairo_t* d) { circlePath(d, 65, 65, 60); };
    softShadow(cr, disc, 0, 3, 0.3);
    glossyFill(cr, disc, time ? palette::blue() : palette::orange(), 5, 5, 120, 120, 4);
    // Centred 5 pixels lower than the badge itself, which leaves a wider coloured crescent at the
    // top, from y 5 to 26, for the word drawn at y = 17.
    circlePath(cr, 65, 70, 44);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    TextStyle t = bannerStyle(18, Rgba::hex(0xffffff), Rgba::hex(0xffffff), Rgba::hex(time ? 0x0c4f99 : 0xa04a00));
    t.shadow = 0;
    drawTextCentred(cr, time ? "Time" : "Moves", 65, 17, t);
    return c;
}

Canvas drawBarBackground() {
    Canvas c(464, 40);
    cairo_t* cr = c.cr();
    // Inset by 2 pixels so that the outer half of the 3-pixel outline is not cut off. The radius
    // is half the height, which gives fully round ends.
    roundedRect(cr, 2, 2, 460, 36, 18);
    cairo_set_source_rgba(cr, 0.45, 0.08, 0.3, 0.7);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c;
}

Canvas drawBarFill() {
    // Smaller than the 464 x 40 frame from drawBarBackground by 24 and 18 pixels, which leaves 12
    // at each end and 9 above and below when centred in it. Resize the two together.
    Canvas c(440, 22);
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, 440, 22, 11);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 440, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.85, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.55, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.3, 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    roundedRect(cr, 6, 3, 428, 6, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    return c;
}

Canvas drawPropButton(int item, ButtonState state) {
    Canvas c(104, 104);
    cairo_t* cr = c.cr();
    Rgba base = state == ButtonState::Disabled ? Rgba::hex(0xb0b0bb) : Rgba::hex(0xfff3e0);
    if (state == ButtonState::Pressed) base = base.darker(0.12);
    // Pressing lowers the face by 2 pixels while the dark disc behind stays at y = 55, so the
    // visible lip shrinks from 4 pixels to 2 and the button seems to sink.
    double drop = state == ButtonState::Pressed ? 2 : 0;
    circlePath(cr, 52, 55, 46);
    cairo_set_source_rgba(cr, 0.55, 0.15, 0.35, 0.55);
    cairo_fill(cr);
    PathFn disc = [=](cairo_t* d) { circlePath(d, 52, 51 + drop, 46); };
    glossyFill(cr, disc, base, 6, 5 + drop, 92, 92, 4);
    Canvas icon = drawPropIcon(item, 70);
    // A 70-pixel icon at (17, 16) is centred on the face at (52, 51). It takes the same drop as
    // the face, and fades to 45% when the button is disabled.
    c.paint(icon, 17, 16 + drop, 1.0, state == ButtonState::Disabled ? 0.45 : 1.0);
    return c;
}

Canvas drawSmallBadge(const Rgba& colour, bool plus) {
    Canvas c(34, 34);
    cairo_t* cr = c.cr();
    PathFn disc = [](cairo_t* d) { circlePath(d, 17, 17, 15); };
    glossyFill(cr, disc, colour, 2, 2, 30, 30, 2);
    // Without the plus the disc stays blank, as used for the number background.
    if (plus) iconPlus(cr, 7, 7, 20);
    return c;
}

Canvas drawTipsBubble(const std::string& text) {
    // The label is drawn first because its size decides the bubble's: 30 pixels are added at each
    // side and 20 above and below, the same offsets at which it is painted afterwards.
    Canvas label = drawBanner(text, 40, Rgba::hex(0xffffff), Rgba::hex(0xfff0c8), palette::berry());
    Canvas c(label.width() + 60, label.height() + 40);
    PathFn bubble = [&](cairo_t* d) { roundedRect(d, 4, 4, c.width() - 8, c.height() - 8, 28); };
    glossyFill(c.cr(), bubble, palette::pink(), 4, 4, c.width() - 8, c.height() - 8, 3);
    c.paint(label, 30, 20);
    return c;
}

} // namespace

// Each picture goes through two steps, written under its path and then shown for the contact
// sheet. Only the Output is shared with the other jobs, and the sheet sorts what it is shown, so
// the order here does not affect it.
void makeBoardPictures(Output& out) {
    Canvas grid = drawGridAtlas();
    out.writePng("Image/CandyGame/Candy/game_grid6.png", grid);
    out.show("2 Board", "game_grid6.png", grid);

    Canvas bg = drawBackdrop(playTheme(), 720, 1280);
    out.writeJpg("Image/CandyGame/Background/Bg1.jpg", bg);
    out.show("5 Backgrounds", "Bg1.jpg", bg);

    const std::string others = "Image/CandyGame/Others/";
    // Canvas is move-only, so a Named can be moved but not copied. The lists are filled from
    // temporaries or with std::move, and are walked by reference.
    struct Named {
        std::string path;
        Canvas canvas;
    };
    std::vector<Named> banners;
    banners.push_back({others + "BonusTime.png", bannerPicture("Bonus Time!", 76, 0xfff38a, 0xffa41c, 0xb8323f)});
    banners.push_back({others + "GameResort.png", bannerPicture("Shuffle!", 76, 0xffffff, 0xb9e4ff, 0x2a62c9)});
    const char* praise[4] = {"Sweet!", "Tasty!", "Delicious!", "Sugar Rush!"};
    const uint32_t praiseTop[4] = {0xfff6a8, 0xffd1f0, 0xc9f7ff, 0xffffff};
    const uint32_t praiseBottom[4] = {0xffb22a, 0xff5fb0, 0x3bb3ff, 0xff8a3c};
    const uint32_t praiseLine[4] = {0xb84a14, 0x9c1d63, 0x1d4fa0, 0x8a1f9c};
    // The praise grows with the combo: text sizes 70, 74, 78 and 82, in files numbered from 1. The
    // four arrays are read side by side and must keep the same length.
    for (int i = 0; i < 4; ++i)
        banners.push_back({others + "comboPraise" + std::to_string(i + 1) + ".png",
                           bannerPicture(praise[i], 70 + i * 4, praiseTop[i], praiseBottom[i], praiseLine[i])});
    banners.push_back({others + "MoreFiveStep.png", bannerPicture("+5 Moves", 72, 0xe9ffd6, 0x43c74f, 0x1c6b2a)});
    banners.push_back({others + "More15Second.png", bannerPicture("+15 Seconds", 66, 0xd9f4ff, 0x2f8cf0, 0x123f8c)});
    for (int i = 0; i <= 3; ++i)
        banners.push_back({others + "CountTime" + std::to_string(i) + ".png",
                           bannerPicture(i == 0 ? "Go!" : std::to_string(i), 120, 0xffffff, 0xffd24a, 0xc2185b)});
    banners.push_back({"Image/CandyGame/Ui/PlayingUi/ChooseCandy.png", drawTipsBubble("Choose a candy")});
    for (auto& b : banners) {
        out.writePng(b.path, b.canvas);
        // The sheet label is the file name alone, the part after the last slash.
        out.show("3 Banners", b.path.substr(b.path.find_last_of('/') + 1), b.canvas);
    }

    std::vector<Named> pieces;
    pieces.push_back({others + "CountTimeClock.png", drawCountClock()});
    pieces.push_back({others + "CountTimeClockHand.png", drawClockHand()});
    pieces.push_back({others + "ColorfulLine1.png", drawColourBeam(0)});
    pieces.push_back({others + "ColorfulLine2.png", drawColourBeam(1)});
    pieces.push_back({others + "UserStepBullet.png", drawStepBullet()});
    pieces.push_back({others + "tck_tsk9g.png", drawPanel(150, 150, Rgba::hex(0xfff6fb), Rgba::hex(0xffd3e8), 40)});
    pieces.push_back({others + "CandyTargetTips.png", drawTargetRibbon()});
    pieces.push_back({others + "ChooseFlag.png", drawSelectionMarker()});
    const std::string collect = "Image/CandyGame/CollectType/";
    pieces.push_back({collect + "CollectJelly.png", drawJelly(2, 60)});
    pieces.push_back({collect + "CollectFruit1.png", drawIngredient(0, 60)});
    pieces.push_back({collect + "CollectFruit2.png", drawIngredient(1, 60)});
    // Covers 1 to 15, so the final pass relies on the default branch of drawCollectIcon.
    for (int t = 1; t <= 15; ++t)
        pieces.push_back({collect + "CollectType" + std::to_string(t) + ".png", drawCollectIcon(t, 60)});
    Canvas brush(110, 110), hammer(110, 110);
    iconBrush(brush.cr(), 0, 0, 110);
    iconHammer(hammer.cr(), 0, 0, 110);
    // These canvases are named variables, so they must be moved into the list; copying them would
    // not compile. They are empty afterwards and must not be drawn on again.
    pieces.push_back({"Image/CandyGame/PropAnimation/Brush/game_magic.png", std::move(brush)});
    pieces.push_back({"Image/CandyGame/PropAnimation/Lolly/game_hammer.png", std::move(hammer)});
    const std::string playing = "Image/CandyGame/Ui/PlayingUi/";
    pieces.push_back({playing + "Plus.png", drawSmallBadge(palette::green(), true)});
    pieces.push_back({playing + "PropNumBg.png", drawSmallBadge(palette::red(), false)});
    Canvas gray(48, 48);
    // One flat see-through colour over the whole picture, so it can be stretched to any size
    // without visible change.
    cairo_set_source_rgba(gray.cr(), 0.05, 0.0, 0.1, 0.6);
    cairo_paint(gray.cr());
    pieces.push_back({playing + "GrayLayer.png", std::move(gray)});
    pieces.push_back({"Image/Setting/Selected.png", drawIcon(iconTick, 48)});
    pieces.push_back({"game/game_time.png", drawCounterBadge(true)});
    pieces.push_back({"game/game_step.png", drawCounterBadge(false)});
    pieces.push_back({"game/hud_top.png", drawHudTop()});
    pieces.push_back({"game/hud_bar_bg.png", drawBarBackground()});
    pieces.push_back({"game/hud_bar.png", drawBarFill()});
    pieces.push_back({"game/hud_star.png", drawIcon(iconStar, 40)});
    pieces.push_back({"game/hud_coin.png", drawIcon(iconCoin, 34)});
    pieces.push_back({"game/hud_pause.png", drawRoundButton(80, palette::berry(), iconPause, ButtonState::Normal)});
    pieces.push_back({"game/hud_pause_down.png", drawRoundButton(80, palette::berry(), iconPause, ButtonState::Pressed)});
    // In-level boosters, in the order of the HUD's six buttons.
    const int hudItems[6] = {4, 3, 2, 1, 5, 6};
    // The file number follows the button's place while the icon follows the item: i = 0 writes
    // prop_btn1 with item 4. Reordering hudItems changes the icons but not the file names.
    for (int i = 0; i < 6; ++i) {
        std::string base = "game/prop_btn" + std::to_string(i + 1);
        pieces.push_back({base + ".png", drawPropButton(hudItems[i], ButtonState::Normal)});
        pieces.push_back({base + "_down.png", drawPropButton(hudItems[i], ButtonState::Pressed)});
        pieces.push_back({base + "_off.png", drawPropButton(hudItems[i], ButtonState::Disabled)});
    }
    for (auto& p : pieces) {
        out.writePng(p.path, p.canvas);
        out.show("4 Play screen", p.path.substr(p.path.find_last_of('/') + 1), p.canvas);
    }
}

} // namespace contentgen
