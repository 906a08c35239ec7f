// Title, login, loading and stage-map pictures.
#include "Backdrops.h"
#include "CandyArt.h"
#include "Jobs.h"
#include "UiArt.h"

#include <cmath>
#include <string>

namespace contentgen {

namespace {

Canvas drawLogo() {
    Canvas c(640, 230);
    cairo_t* cr = c.cr();
    // Candies peeking around the title.
    const int colours[5] = {0, 4, 2, 5, 1};
    for (int i = 0; i < 5; ++i) {
        Canvas candy = drawCandy(colours[i], i % 2 ? CandyKind::Horizontal : CandyKind::Normal, 70);
        c.paint(candy, 40 + i * 130, i % 2 ? 6 : 150);
    }
    TextStyle t = bannerStyle(118, Rgba::hex(0xfff7b0), Rgba::hex(0xff6fa8), Rgba::hex(0x8e1b5c));
    // Both values count against the 616 pixels of room: 2 * 11 + 7 = 29, which leaves 587 for the
    // ink. The size falls from 118 in steps of 2 and stops at 40 even if the text is still wider.
    t.outlineWidth = 11;
    t.shadow = 7;
    // The outline and the shadow stand outside the glyphs' ink: shrink until all of it fits.
    const double room = c.width() - 24;
    while (t.size > 40 && measureText(cr, "Sugarloom", t).inkWidth + 2 * t.outlineWidth + t.shadow > room) t.size -= 2;
    drawTextCentred(cr, "Sugarloom", 320, 112, t);
    return c;
}

Canvas drawCover() {
    Canvas c = drawBackdrop(coverTheme(), 720, 1280);
    // Each candy takes its numbers from this one seeded sequence in a set order: colour, kind,
    // size, x, y. Adding, removing or swapping a draw changes the candies that follow as well.
    Dice dice(3);
    for (int i = 0; i < 14; ++i) {
        int colour = dice.below(kCandyColours);
        CandyKind kind = static_cast<CandyKind>(dice.below(4));
        int size = static_cast<int>(dice.range(70, 130));
        Canvas candy = drawCandy(colour, kind, size);
        double x = dice.range(-20, 660), y = dice.range(420, 1200);
        // A candy whose corner falls between (160, 520) and (460, 760) is moved right instead of
        // drawn again, which keeps the dice sequence in step: (200, 600) becomes (520, 600).
        if (x > 160 && x < 460 && y > 520 && y < 760) x += 320;  // keep the button's place clear
        c.paint(candy, x, y, 1.0, 0.95);
    }
    return c;
}

// Builds twelve wedges as one path and fills them in a single pass. Each starts 30 degrees after
// the last and is 15 degrees wide, so rays and gaps are equal.
Canvas drawRays(int size, const Rgba& colour) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0;
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Starting at the centre makes cairo_arc add the wedge's first straight side; closing the
        // path adds the second.
        cairo_move_to(cr, cx, cx);
        cairo_arc(cr, cx, cx, cx, a, a + M_PI / 12);
        cairo_close_path(cr);
    }
    // The fade reaches zero alpha at radius size / 2, where the arcs end, so the rays have no hard
    // rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cx, 0, cx, cx, cx);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c;
}

// The look indexes the colour table unchecked and must be 0, 1 or 2.
Canvas drawStageIcon(int look, bool pressed) {
    // look 0: passed, 1: open and not yet passed, 2: locked.
    Canvas c(90, 100);
    cairo_t* cr = c.cr();
    const Rgba colours[3] = {palette::pink(), palette::gold(), Rgba::hex(0xa8a4b8)};
    Rgba base = pressed ? colours[look].darker(0.15) : colours[look];
    // Centre (45, 52) and radius 38 give the box handed to glossyFill: 45 - 38 = 7, 52 - 38 = 14,
    // and 76 across. Change them together.
    PathFn disc = [](cairo_t* d) { circlePath(d, 45, 52, 38); };
    softShadow(cr, disc, 0, 4, 0.35);
    glossyFill(cr, disc, base, 7, 14, 76, 76, 4);
    circlePath(cr, 45, 52, 28);
    cairo_set_source_rgba(cr, 1, 1, 1, look == 2 ? 0.35 : 0.55);
    cairo_fill(cr);
    if (look == 2) {
        Canvas lock = drawLock(44);
        // Half of 44 is 22, so the corner (23, 30) centres the lock on the disc.
        c.paint(lock, 23, 30);
    }
    return c;
}

Canvas drawPin() {
    Canvas c(60, 76);
    cairo_t* cr = c.cr();
    PathFn pin = [](cairo_t* d) {
        cairo_new_sub_path(d);
        // Angles grow clockwise on screen, so the arc runs from 144 degrees at lower left over the
        // top to 36 degrees at lower right. The line makes the tip, and closing the path draws the
        // other flank.
        cairo_arc(d, 30, 28, 24, M_PI * 0.8, M_PI * 2.2);
        cairo_line_to(d, 30, 72);
        cairo_close_path(d);
    };
    softShadow(cr, pin, 0, 3, 0.3);
    glossyFill(cr, pin, Rgba::hex(0xff4f8b), 6, 4, 48, 68, 3);
    iconStar(cr, 15, 13, 30);
    return c;
}

// A counter pill with its icon disc at the left end, or at the right end when `discRight`.
Canvas drawFrame(int w, int h, IconFn icon, const Rgba& colour, bool discRight = false) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double dx = discRight ? w - h : 0;
    // The pill's end under the disc is pulled in by 0.35 * h, and the other end stops 6 pixels
    // short of the edge. A 220 x 76 frame with its disc at the left has a pill from x 26.6 to 214.
    roundedRect(cr, discRight ? 6 : h * 0.35, 10, w - h * 0.35 - 6, h - 20, (h - 20) / 2.0);
    cairo_set_source_rgba(cr, 0.3, 0.05, 0.2, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    PathFn disc = [=](cairo_t* d) { circlePath(d, dx + h / 2.0, h / 2.0, h / 2.0 - 3); };
    glossyFill(cr, disc, colour, dx + 3, 3, h - 6, h - 6, 3);
    if (!discRight) icon(cr, h * 0.18, h * 0.18, h * 0.64);
    return c;
}

} // namespace

void makeScreenPictures(Output& out) {
    Canvas cover = drawCover();
    out.writeJpg("cover/coverUI_1/cover_bg.jpg", cover);
    out.show("5 Backgrounds", "cover_bg.jpg", cover);
    for (int page = 1; page <= 4; ++page) {
        // The trail enters below the bottom edge at y 1300 and leaves above the top at y -20. It
        // leaves at the x of the next page's first button, where that page's trail enters, so the
        // paths line up from map to map; page 4 leads back to page 1 (4 % 4 + 1 = 1).
        std::vector<Point> trail;
        auto buttons = stageButtonPositions(page);
        trail.push_back({buttons.front().x, 1300});
        // Button positions count y from the bottom and the picture counts it from the top: 200
        // becomes 1080.
        for (Point p : buttons) trail.push_back({p.x, 1280 - p.y});
        trail.push_back({stageButtonPositions(page % 4 + 1).front().x, -20});
        Canvas map = drawBackdrop(mapTheme(page), 720, 1280, trail);
        std::string name = "game_map" + std::to_string(page) + ".jpg";
        out.writeJpg("main/" + name, map);
        out.show("5 Backgrounds", name, map);
    }

    struct Named {
        std::string path;
        Canvas canvas;
    };
    std::vector<Named> pics;
    pics.push_back({"cover/coverUI_1/cover_logo.png", drawLogo()});
    pics.push_back({"cover/coverUI_1/StartButton.png", drawPillButton(300, 120, palette::green(), "Play", ButtonState::Normal)});
    pics.push_back({"cover/coverUI_1/light.png", drawRays(420, Rgba::hex(0xfff7c0))});
    pics.push_back({"facebook.png", drawPillButton(420, 100, Rgba::hex(0x3b66c4), "Log in to share", ButtonState::Normal, 36)});
    pics.push_back({"Guest.png", drawPillButton(360, 96, palette::orange(), "Play as guest", ButtonState::Normal, 34)});
    pics.push_back({"loading/loading_candy.png", drawCandy(4, CandyKind::Wrapped, 150)});
    pics.push_back({"main/StageIcon.png", drawStageIcon(0, false)});
    pics.push_back({"main/StageIcon_down.png", drawStageIcon(0, true)});
    pics.push_back({"main/StageCurrent.png", drawStageIcon(1, false)});
    pics.push_back({"main/StageCurrent_down.png", drawStageIcon(1, true)});
    pics.push_back({"main/StageUnactive.png", drawStageIcon(2, false)});
    pics.push_back({"main/Star.png", drawIcon(iconStar, 34)});
    pics.push_back({"main/star2.png", drawIcon(iconStarUnlit, 34)});
    pics.push_back({"main/xg_txk.png", drawPin()});
    pics.push_back({"main/xg_life.png", drawIcon(iconHeart, 64)});
    pics.push_back({"main/xg_lich.png", drawIcon(iconLightning, 64)});
    pics.push_back({"main/AImg/shine1.png", drawRays(170, Rgba::hex(0xfff3a0))});
    pics.push_back({"main/btnshart.png", drawRoundButton(96, palette::blue(), iconShare, ButtonState::Normal)});
    struct Round {
        const char* name;
        IconFn icon;
        Rgba colour;
    };
    const Round rounds[] = {{"btn_set", iconGear, Rgba::hex(0x8e7cf0)}, {"btn_bag", iconBag, palette::orange()},
                            {"btn_shop", iconCart, palette::green()},  {"btn_sign", iconCalendar, palette::pink()},
                            {"btn_video", iconVideo, palette::red()},   {"btn_gift", iconGift, palette::pink()}};
    for (const Round& r : rounds) {
        pics.push_back({std::string("main/") + r.name + ".png", drawRoundButton(96, r.colour, r.icon, ButtonState::Normal)});
        pics.push_back({std::string("main/") + r.name + "_down.png", drawRoundButton(96, r.colour, r.icon, ButtonState::Pressed)});
    }
    pics.push_back({"main/power_frame.png", drawFrame(240, 76, iconLightning, palette::orange(), true)});
    pics.push_back({"main/coin_frame.png", drawFrame(220, 76, iconCoin, palette::gold())});
    pics.push_back({"main/power_full.png", drawBanner("FULL", 26, Rgba::hex(0xfff7a8), Rgba::hex(0xffb020), Rgba::hex(0x8a3b00))});
    pics.push_back({"main/plus_small.png", drawRoundButton(40, palette::green(), iconPlus, ButtonState::Normal)});
    for (auto& p : pics) {
        out.writePng(p.path, p.canvas);
        // A path without a slash keeps its whole name, since npos + 1 wraps to 0: "facebook.png"
        // stays as it is, while "main/Star.png" is shown as "Star.png".
        out.show("6 Screens", p.path.substr(p.path.find_last_of('/') + 1), p.canvas);
    }
}

} // namespace contentgen
