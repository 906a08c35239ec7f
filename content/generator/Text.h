// Text drawn with the game's two typefaces (DejaVu Sans and DejaVu Sans Bold), loaded straight
// from their files so that the pictures do not depend on the machine's font configuration.
#pragma once

#include "Canvas.h"

#include <string>

namespace contentgen {

struct TextStyle {
    double size = 32;
    bool bold = true;
    Rgba top = Rgba::hex(0xffffff);     // fill at the top of the glyphs
    Rgba bottom = Rgba::hex(0xffffff);  // fill at the bottom (a vertical gradient)
    Rgba outline = Rgba::hex(0x000000, 0);
    double outlineWidth = 0;
    double shadow = 0;  // drop shadow offset in pixels, 0 for none
};

struct TextSize {
    double width = 0;    // advance of the whole string
    double ascent = 0;   // of the font at this size
    double descent = 0;
    double inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;  // ink box, relative to the origin
};

class Fonts {
public:
    // Reads the two faces from `folder` once per thread; false when a file is missing.
    static bool load(const std::string& folder);
    static cairo_font_face_t* face(bool bold);
    static const std::string& folder();
};

TextSize measureText(cairo_t* cr, const std::string& text, const TextStyle& style);

// Draws text with its horizontal centre at cx and the middle of its ink box at cy.
void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

// Draws text with its origin (left end of the baseline) at (x, baseline).
void drawTextAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style);

} // namespace contentgen
