// Dialog panels, buttons, the shop, the bag, the sign-in and power dialogs, and the prop icons.
#include "CandyArt.h"
#include "Jobs.h"
#include "UiArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace contentgen {

namespace {

// A finished picture with its output path. Canvas is move-only, so a Named can be moved into a
// list but not copied.
struct Named {
    std::string path;
    Canvas canvas;
};

// The label is drawn first because its size decides the bubble's. The extra 70 units of width are
// 35 on each side; of the extra 44 in height, 20 go above the label and 24 below, on the side the
// shadow falls.
Canvas drawTips(const std::string& text, const Rgba& colour) {
    Canvas label = drawBanner(text, 44, Rgba::hex(0xffffff), Rgba::hex(0xfff3c8), colour.darker(0.45));
    Canvas c(label.width() + 70, label.height() + 44);
    PathFn bubble = [&](cairo_t* d) { roundedRect(d, 4, 4, c.width() - 8, c.height() - 8, 30); };
    softShadow(c.cr(), bubble, 0, 4, 0.3);
    glossyFill(c.cr(), bubble, colour, 4, 4, c.width() - 8, c.height() - 8, 3);
    c.paint(label, 35, 20);
    return c;
}

Canvas drawRibbon(const std::string& text, int w) {
    Canvas c(w, 96);
    cairo_t* cr = c.cr();
    polygonPath(cr, {{0, 24}, {48, 24}, {48, 84}, {0, 84}, {18, 54}});
    // Mirrors the left tail by turning each x into w - x, so the notch at 18 becomes w - 18. Both
    // tails reach 48 units in while the band starts at 26, and the band is drawn later so that it
    // covers their inner ends.
    polygonPath(cr, {{double(w), 24}, {w - 48.0, 24}, {w - 48.0, 84}, {double(w), 84}, {w - 18.0, 54}});
    setColor(cr, palette::berry());
    cairo_fill(cr);
    PathFn band = [=](cairo_t* d) { roundedRect(d, 26, 6, w - 52, 70, 16); };
    glossyFill(cr, band, palette::pink(), 26, 6, w - 52, 70, 3);
    TextStyle t = bannerStyle(44, Rgba::hex(0xffffff), Rgba::hex(0xfff0f6), palette::berry());
    t.shadow = 0;
    drawTextCentred(cr, text, w / 2.0, 40, t);
    return c;
}

Canvas drawCheckBox(bool on) {
    Canvas c(76, 76);
    cairo_t* cr = c.cr();
    PathFn box = [](cairo_t* d) { roundedRect(d, 6, 6, 64, 64, 16); };
    // Both states use the same box at the same place, so swapping the pictures changes only the
    // colour and the tick.
    glossyFill(cr, box, on ? palette::green() : Rgba::hex(0xd9cfe0), 6, 6, 64, 64, 3);
    if (on) iconTick(cr, 12, 10, 52);
    return c;
}

// The sign-in dialog places the stamp's centre 10 units left of and 40 below the corner of a
// day's item picture (96 x 96); the stamp is drawn off the picture's centre by as much, so that
// it lands over the lower right of the item.
Canvas drawStamp() {
    // From the lower left corner of the item, the picture's centre is at (-10, -40), so these
    // offsets bring the stamp to (56, 40) on the 96-unit item, right of the middle and below it.
    constexpr double kHalf = 120, kDx = 66, kDy = 80;  // to the stamp's centre, y up
    Canvas c(static_cast<int>(2 * kHalf), static_cast<int>(2 * kHalf));
    cairo_t* cr = c.cr();
    // Cairo's y grows downwards, so an offset upwards is subtracted: the centre is at (186, 40).
    // The outer ring reaches 34 + 2.5 units from there, up to y 3.5, so a larger radius or kDy
    // soon clips it at the top edge.
    const double x = kHalf + kDx, y = kHalf - kDy;
    circlePath(cr, x, y, 34);
    cairo_set_source_rgba(cr, 0.86, 0.12, 0.3, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The colour set for the outer ring still holds here, because a stroke clears the path but not
    // the source.
    circlePath(cr, x, y, 27);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    // Moving the origin to the stamp's centre first makes the text turn about that centre; it is
    // then drawn at 0, 0. The negative angle tilts it anticlockwise by about 20 degrees.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    TextStyle t;
    t.size = 19;
    t.top = t.bottom = Rgba::hex(0xdb1f4d);
    drawTextCentred(cr, "GOT IT", 0, 0, t);
    cairo_restore(cr);
    return c;
}

// The 4-unit inset on all sides leaves room inside the canvas for the outline and the shadow, so
// the visible card is 8 units smaller each way than w x h.
Canvas drawCard(int w, int h, const Rgba& colour) {
    Canvas c(w, h);
    PathFn card = [=](cairo_t* d) { roundedRect(d, 4, 4, w - 8, h - 8, 20); };
    softShadow(c.cr(), card, 0, 3, 0.25);
    glossyFill(c.cr(), card, colour, 4, 4, w - 8, h - 8, 3);
    return c;
}

Canvas drawListRow() {
    Canvas c(620, 130);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, 612, 122, 26);
    fillVertical(cr, Rgba::hex(0xfffaf3), Rgba::hex(0xffe3ef), 4, 126);
    cairo_set_source_rgb(cr, 0.95, 0.6, 0.75);
    cairo_set_line_width(cr, 3);
    // No path is built for this stroke: the outline depends on fillVertical() leaving the rounded
    // rectangle current.
    cairo_stroke(cr);
    // The disc's centre matches PropIconPosX and PropIconPosY (70, 65) in PropMarketData.xml; move
    // them together or the icon sits off its disc.
    circlePath(cr, 70, 65, 50);
    cairo_set_source_rgba(cr, 1, 0.85, 0.92, 1);
    cairo_fill(cr);
    return c;
}

Canvas drawPackage(int which) {
    Canvas c(560, 200);
    cairo_t* cr = c.cr();
    PathFn card = [](cairo_t* d) { roundedRect(d, 4, 4, 552, 192, 30); };
    softShadow(cr, card, 0, 4, 0.3);
    glossyFill(cr, card, which == 0 ? palette::orange() : Rgba::hex(0x8e5cf0), 4, 4, 552, 192, 3);
    // Item ids, with the meaning propNames gives them in the config files: the second pack holds
    // 4, 8, 9 and 11, the colour bomb, wrapped start, striped start and three more moves.
    const int items0[4] = {0, 1, 2, 3}, items1[4] = {4, 8, 9, 11};
    for (int i = 0; i < 4; ++i) {
        Canvas icon = drawPropIcon(which == 0 ? items0[i] : items1[i], 84);
        // Icons of 84 in steps of 92 leave gaps of 8. The fourth runs from x 300 to 384, just
        // short of the gift at 400, so a fifth would not fit.
        c.paint(icon, 24 + i * 92, 90);
    }
    iconGift(cr, 400, 36, 130);
    TextStyle t = bannerStyle(40, Rgba::hex(0xffffff), Rgba::hex(0xfff2c4), Rgba::hex(0x5a1a40));
    drawTextCentred(cr, which == 0 ? "Starter Pack" : "Mega Pack", 200, 46, t);
    return c;
}

Canvas drawSaleFlag() {
    Canvas c(110, 56);
    cairo_t* cr = c.cr();
    polygonPath(cr, {{4, 6}, {106, 6}, {94, 28}, {106, 50}, {4, 50}});
    setColor(cr, palette::red());
    cairo_fill(cr);
    TextStyle t = bannerStyle(28, Rgba::hex(0xffffff), Rgba::hex(0xfff2c4), Rgba::hex(0x8a1010));
    t.shadow = 0;
    // Centred at 50 rather than at the canvas middle of 55, because the notch cuts the right side
    // back to x 94.
    drawTextCentred(cr, "SALE", 50, 28, t);
    return c;
}

Canvas drawPowerBar() {
    Canvas c(330, 90);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 10, 322, 70, 35);
    cairo_set_source_rgba(cr, 0.3, 0.05, 0.2, 0.55);
    // Keeps the path so that the white outline below follows the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    iconLightning(cr, 10, 6, 78);
    return c;
}

// The candy is red on the left and blue on the right. The face is placed in fixed units for a 110
// candy, mirrored about x 55, so another size would need new coordinates.
Canvas drawSadCandy(bool right) {
    Canvas c = drawCandy(right ? 1 : 0, CandyKind::Normal, 110);
    cairo_t* cr = c.cr();
    // Closed, crying eyes and a wobbly mouth.
    cairo_set_source_rgb(cr, 0.25, 0.08, 0.1);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {40.0, 70.0}) {
        // cairo_arc draws a line from the current point if there is one; a new path keeps the
        // parts of the face apart.
        cairo_new_path(cr);
        // With y growing downwards, angles between pi and 2 pi run over the top of the circle, so
        // the closed eyes bow upwards. The mouth uses the same half, which turns it into a frown.
        cairo_arc(cr, x, 50, 7, M_PI * 1.1, M_PI * 1.9);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 55, 78, 10, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
    // The tears start 6 units below the eye centres and 2 units further out, at 38 and 72 against
    // 40 and 70.
    for (double x : {38.0, 72.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 56);
        cairo_curve_to(cr, x - 5, 64, x - 3, 70, x, 70);
        cairo_curve_to(cr, x + 3, 70, x + 5, 64, x, 56);
        cairo_set_source_rgb(cr, 0.55, 0.85, 1);
        cairo_fill(cr);
    }
    return c;
}

// Draws the booster's icon on a card. Pressed only darkens the card, while Disabled greys it and
// also fades the icon to 0.45. The icon, 72 wide at x 16, is centred in 104; at y 14 it sits 2
// units above the middle.
Canvas drawBoosterButton(int item, ButtonState state) {
    Canvas c(104, 104);
    cairo_t* cr = c.cr();
    Rgba base = state == ButtonState::Disabled ? Rgba::hex(0xc4c0cc) : Rgba::hex(0xfff3e0);
    if (state == ButtonState::Pressed) base = base.darker(0.12);
    PathFn card = [](cairo_t* d) { roundedRect(d, 6, 6, 92, 92, 24); };
    softShadow(cr, card, 0, 3, 0.3);
    glossyFill(cr, card, base, 6, 6, 92, 92, 3);
    Canvas icon = drawPropIcon(item, 72);
    c.paint(icon, 16, 14, 1.0, state == ButtonState::Disabled ? 0.45 : 1.0);
    return c;
}

// Appends one button in three states: the bare name for normal, then "_down" for pressed and
// "_off" for disabled. The base is a path without its extension, so "common/btn_play" also gives
// common/btn_play_down.png.
void pill(std::vector<Named>& pics, const std::string& base, int w, int h, const Rgba& colour, const std::string& label) {
    pics.push_back({base + ".png", drawPillButton(w, h, colour, label, ButtonState::Normal)});
    pics.push_back({base + "_down.png", drawPillButton(w, h, colour, label, ButtonState::Pressed)});
    pics.push_back({base + "_off.png", drawPillButton(w, h, colour, label, ButtonState::Disabled)});
}

// Names its three files as pill() does, but with an icon in place of a label. Inside this
// namespace the name hides the maths function, so rounding a number here needs std::round.
void round(std::vector<Named>& pics, const std::string& base, int size, const Rgba& colour, IconFn icon) {
    pics.push_back({base + ".png", drawRoundButton(size, colour, icon, ButtonState::Normal)});
    pics.push_back({base + "_down.png", drawRoundButton(size, colour, icon, ButtonState::Pressed)});
    pics.push_back({base + "_off.png", drawRoundButton(size, colour, icon, ButtonState::Disabled)});
}

} // namespace

// Gathers the pictures in one list first; the loop at the end then writes each one and passes it
// on for the contact sheet. A picture needs only its entry in the list, and the order of the
// entries is the order of output.
void makeDialogPictures(Output& out) {
    std::vector<Named> pics;
    const Rgba panelTop = Rgba::hex(0xfff6fb), panelBottom = Rgba::hex(0xffcfe4);
    pics.push_back({"common/panel_big.png", drawPanel(620, 820, panelTop, panelBottom, 48)});
    pics.push_back({"common/panel_mid.png", drawPanel(600, 560, panelTop, panelBottom, 48)});
    pics.push_back({"common/panel_wide.png", drawPanel(660, 900, panelTop, panelBottom, 48)});
    pics.push_back({"common/tck_9g2.png", drawPanel(150, 150, panelTop, panelBottom, 40)});
    pics.push_back({"common/sign_bg.png", drawPanel(150, 150, Rgba::hex(0xfffbe8), Rgba::hex(0xffe1a8), 40)});
    pics.push_back({"common/inner_box.png", drawCard(200, 120, Rgba::hex(0xffe9f3))});
    // The type of the list is deduced, so every pair must hold the same two types; a std::string
    // among these literals would not compile.
    for (auto [name, text] : {std::pair{"title_level", "Level"}, std::pair{"title_paused", "Paused"},
                              std::pair{"title_win", "Level Clear!"}, std::pair{"title_lose", "Out of Moves"},
                              std::pair{"title_settings", "Settings"}, std::pair{"title_shop", "Candy Shop"},
                              std::pair{"title_bag", "My Bag"}, std::pair{"title_sign", "Daily Treats"},
                              std::pair{"title_power", "Energy"}, std::pair{"title_buy", "Buy Booster"}})
        pics.push_back({std::string("common/") + name + ".png", drawRibbon(text, 480)});
    pics.push_back({"common/title_blank.png", drawRibbon("", 480)});
    pics.push_back({"common/goal_box.png", drawCard(520, 180, Rgba::hex(0xffe9f3))});
    pics.push_back({"buyPropInfo/prop_bg.png", drawCard(160, 160, Rgba::hex(0xffe9f3))});
    // The pre-level boosters of the stage info dialog: colour bomb, striped, wrapped, +3 moves, +10 s.
    const int boosters[5] = {7, 9, 8, 11, 10};
    // Files are numbered by position, not by item id: booster1 is item 7 and booster2 is item 9.
    // Reordering the array changes which booster each file shows.
    for (int i = 0; i < 5; ++i) {
        std::string base = "stageInfo/booster" + std::to_string(i + 1);
        pics.push_back({base + ".png", drawBoosterButton(boosters[i], ButtonState::Normal)});
        pics.push_back({base + "_down.png", drawBoosterButton(boosters[i], ButtonState::Pressed)});
        pics.push_back({base + "_off.png", drawBoosterButton(boosters[i], ButtonState::Disabled)});
    }
    round(pics, "common/btn_close", 84, palette::red(), iconCross);
    round(pics, "common/btn_plus", 76, palette::green(), iconPlus);
    round(pics, "common/btn_minus", 76, palette::orange(), iconMinus);
    pill(pics, "common/btn_play", 300, 110, palette::green(), "Play");
    pill(pics, "common/btn_next", 260, 104, palette::green(), "Next");
    pill(pics, "common/btn_retry", 260, 104, palette::orange(), "Retry");
    pill(pics, "common/btn_resume", 320, 104, palette::green(), "Resume");
    pill(pics, "common/btn_replay", 320, 104, palette::orange(), "Restart");
    pill(pics, "common/btn_map", 320, 104, palette::blue(), "Map");
    pill(pics, "common/btn_share", 220, 96, Rgba::hex(0x3b66c4), "Share");
    pill(pics, "common/btn_collect", 280, 100, palette::green(), "Collect");
    pill(pics, "common/btn_buy", 260, 100, palette::green(), "Buy");
    pill(pics, "common/btn_refill", 230, 96, palette::green(), "Refill");
    pics.push_back({"common/ButtonB1.png", drawPillButton(170, 76, palette::green(), "", ButtonState::Normal)});
    pics.push_back({"common/ButtonB2.png", drawPillButton(170, 76, palette::green(), "", ButtonState::Pressed)});
    pics.push_back({"common/check_off.png", drawCheckBox(false)});
    pics.push_back({"common/check_on.png", drawCheckBox(true)});
    pics.push_back({"common/tick.png", drawIcon(iconTick, 40)});
    pics.push_back({"common/icon_music.png", drawRoundButton(80, Rgba::hex(0x8e7cf0), iconMusic, ButtonState::Normal)});
    pics.push_back({"common/icon_sound.png", drawRoundButton(80, Rgba::hex(0x8e7cf0), iconSound, ButtonState::Normal)});
    // Ids 0 to 14 cover the 15 names in propNames; a new item needs both bounds raised.
    for (int id = 0; id <= 14; ++id) pics.push_back({"common/game_dj_dj" + std::to_string(id) + ".png", drawPropIcon(id, 96)});

    // Shop.
    pics.push_back({"shop/ListItemBg.png", drawListRow()});
    // -1 marks the energy row, which shows a lightning bolt instead of an item. From row 1 on, the
    // row number equals the item id, in the same order as the row texts in PropMarketData.xml.
    const int rowItems[12] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int row = 0; row < 12; ++row) {
        // Starts blank so that the bolt can be drawn straight onto it; for the other rows the move
        // assignment frees this surface and takes over the icon's.
        Canvas icon(96, 96);
        if (rowItems[row] < 0) iconLightning(icon.cr(), 8, 8, 80);
        else icon = drawPropIcon(rowItems[row], 96);
        // icon is a named variable and Canvas can't be copied, so the move is required.
        pics.push_back({"shop/PropType" + std::to_string(row) + ".png", std::move(icon)});
    }
    // Item 12, the coins, is not in rowItems and gets its picture here.
    pics.push_back({"shop/PropType12.png", drawPropIcon(12, 96)});
    pics.push_back({"shop/FontSaleFlag.png", drawSaleFlag()});
    // The prices are painted into the pictures, dearest first: ButtonB1 shows $4.99 and ButtonB4
    // $0.99. A changed price needs the pictures made again.
    const char* prices[4] = {"$4.99", "$2.99", "$1.49", "$0.99"};
    for (int i = 0; i < 4; ++i)
        pics.push_back({"shop/ButtonB" + std::to_string(i + 1) + ".png",
                        drawPillButton(190, 80, palette::green(), prices[i], ButtonState::Normal, 34)});
    pics.push_back({"shop/Coin.png", drawIcon(iconCoin, 38)});
    pics.push_back({"shop/Package0.png", drawPackage(0)});
    pics.push_back({"shop/Package1.png", drawPackage(1)});
    pics.push_back({"shop/ShortTips0.png", drawTips("Not enough coins", palette::red())});
    pics.push_back({"shop/ShortTips1.png", drawTips("Purchases need the mobile app", palette::blue())});
    pics.push_back({"shop/ShortTips2.png", drawTips("Purchased!", palette::green())});
    pill(pics, "shop/tab_coins", 190, 80, palette::gold(), "Coins");
    pill(pics, "shop/tab_props", 190, 80, palette::pink(), "Boosters");
    pill(pics, "shop/tab_packs", 190, 80, Rgba::hex(0x8e5cf0), "Packs");
    pics.push_back({"buyPropInfo/ExchangeScucess.png", drawTips("Enjoy your booster!", palette::green())});
    pics.push_back({"buyPropInfo/count_bg.png", drawCard(150, 80, Rgba::hex(0xffffff))});
    pics.push_back({"buyScucess/tsk_wz2.png", drawRibbon("Not enough coins", 500)});
    pics.push_back({"buyScucess/title_thanks.png", drawRibbon("Thank you!", 460)});

    // Bag, sign-in, power, win and lose.
    pics.push_back({"bag/tck_bb_bg.png", drawCard(130, 150, Rgba::hex(0xfff0f6))});
    pics.push_back({"bag/scroll_bg.png", drawCard(600, 560, Rgba::hex(0xffe3ef))});
    pics.push_back({"sign/tck_qd_ylq.png", drawStamp()});
    pics.push_back({"sign/day_slot.png", drawCard(140, 170, Rgba::hex(0xfff7dc))});
    pics.push_back({"sign/day_slot_big.png", drawCard(290, 170, Rgba::hex(0xffe7a8))});
    pics.push_back({"buyPower/power_bg.png", drawPowerBar()});
    pics.push_back({"buyPower/power_full.png", drawBanner("Energy full!", 32, Rgba::hex(0xfff7a8), Rgba::hex(0xffb020), Rgba::hex(0x8a3b00))});
    pics.push_back({"buyPower/price_card.png", drawCard(130, 150, Rgba::hex(0xffe7a8))});
    // The lit and unlit stars are drawn at the same 120 size, so one can take the other's place
    // without shifting.
    pics.push_back({"win/LightStar.png", drawIcon(iconStar, 120)});
    pics.push_back({"win/LightStarBg.png", drawIcon(iconStarUnlit, 120)});
    pics.push_back({"win/score_bg.png", drawCard(380, 80, Rgba::hex(0xffffff))});
    pics.push_back({"win/reward_bg.png", drawCard(150, 110, Rgba::hex(0xfff7dc))});
    pics.push_back({"lose/ku_left.png", drawSadCandy(false)});
    pics.push_back({"lose/ku_right.png", drawSadCandy(true)});
    for (auto& p : pics) {
        out.writePng(p.path, p.canvas);
        // The name shown is the path after its last slash, so common/ButtonB1.png and
        // shop/ButtonB1.png appear under the same label. A path without a slash would be kept
        // whole, as npos + 1 is 0.
        out.show("7 Dialogs", p.path.substr(p.path.find_last_of('/') + 1), p.canvas);
    }
}

} // namespace contentgen
