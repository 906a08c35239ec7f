// The game's interface pieces, in one look: candy-pink panels with a white inner edge, glossy pill
// buttons, chunky outlined banner text, and the small icons (stars, coins, hearts, props).
#pragma once

#include "Canvas.h"
#include "Paint.h"
#include "Text.h"

#include <string>

namespace contentgen {

enum class ButtonState { Normal, Pressed, Disabled };

namespace palette {
inline Rgba pink() { return Rgba::hex(0xff7eb6); }
inline Rgba cream() { return Rgba::hex(0xfff3e0); }
inline Rgba berry() { return Rgba::hex(0xc2185b); }
inline Rgba green() { return Rgba::hex(0x43c74f); }
inline Rgba orange() { return Rgba::hex(0xff9f1c); }
inline Rgba blue() { return Rgba::hex(0x2f8cf0); }
inline Rgba red() { return Rgba::hex(0xf0443a); }
inline Rgba gold() { return Rgba::hex(0xffc629); }
inline Rgba brown() { return Rgba::hex(0x6b3a1f); }
} // namespace palette

// A dialog panel: rounded, soft gradient, white inner edge; nine-slice friendly (corners within
// `radius` + 8 pixels of each side).
Canvas drawPanel(int w, int h, const Rgba& top, const Rgba& bottom, double radius = 36);

// A pill button with an optional label; pressed is darker and sits lower, disabled is grey.
Canvas drawPillButton(int w, int h, const Rgba& colour, const std::string& label, ButtonState state,
                      double labelSize = 0);

// A round button with an icon drawn by `icon` into the box (x, y, size, size).
using IconFn = void (*)(cairo_t*, double x, double y, double size);
Canvas drawRoundButton(int size, const Rgba& colour, IconFn icon, ButtonState state);

// Big outlined text; the picture is as wide as the text needs.
Canvas drawBanner(const std::string& text, double size, const Rgba& top, const Rgba& bottom,
                  const Rgba& outline, double outlineWidth = 0);

TextStyle bannerStyle(double size, const Rgba& top, const Rgba& bottom, const Rgba& outline);

// Icons drawn into a box.
void iconStar(cairo_t* cr, double x, double y, double s);
void iconStarUnlit(cairo_t* cr, double x, double y, double s);
void iconTick(cairo_t* cr, double x, double y, double s);
void iconCross(cairo_t* cr, double x, double y, double s);
void iconCoin(cairo_t* cr, double x, double y, double s);
void iconHeart(cairo_t* cr, double x, double y, double s);
void iconLightning(cairo_t* cr, double x, double y, double s);
void iconClock(cairo_t* cr, double x, double y, double s);
void iconGear(cairo_t* cr, double x, double y, double s);
void iconBag(cairo_t* cr, double x, double y, double s);
void iconCart(cairo_t* cr, double x, double y, double s);
void iconCalendar(cairo_t* cr, double x, double y, double s);
void iconVideo(cairo_t* cr, double x, double y, double s);
void iconShare(cairo_t* cr, double x, double y, double s);
void iconPause(cairo_t* cr, double x, double y, double s);
void iconPlay(cairo_t* cr, double x, double y, double s);
void iconReplay(cairo_t* cr, double x, double y, double s);
void iconMap(cairo_t* cr, double x, double y, double s);
void iconMusic(cairo_t* cr, double x, double y, double s);
void iconSound(cairo_t* cr, double x, double y, double s);
void iconPlus(cairo_t* cr, double x, double y, double s);
void iconMinus(cairo_t* cr, double x, double y, double s);
void iconHammer(cairo_t* cr, double x, double y, double s);
void iconBrush(cairo_t* cr, double x, double y, double s);
void iconShuffle(cairo_t* cr, double x, double y, double s);
void iconGift(cairo_t* cr, double x, double y, double s);

Canvas drawIcon(IconFn icon, int size);

// The picture of an item id 0..14 (lives, boosters, coins, the regeneration upgrade).
Canvas drawPropIcon(int id, int size);

} // namespace contentgen
