// Character atlases (a row of equal cells from a first character on) and bitmap fonts in the
// common .fnt text format, rendered from DejaVu Sans Bold.
#include "Jobs.h"
#include "Paint.h"
#include "Text.h"
#include "UiArt.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace contentgen {

namespace {

// Cells hold consecutive character codes, so a sheet that starts at '/' with 11 cells gives '/'
// and then 0 to 9, because '/' is the code just before '0'.
struct AtlasSpec {
    const char* path;
    int glyphW, glyphH;
    char first;
    int count;
    uint32_t top, bottom, outline;
    const char* slotZero;  // what the first cell shows when it is not a digit ("" = the character itself)
};

// Measures "0" to settle one text size for the whole strip, then draws character after character
// into its own cell. The canvas is exactly count cells wide, with no gaps.
Canvas drawAtlas(const AtlasSpec& a) {
    Canvas c(a.glyphW * a.count, a.glyphH);
    TextStyle t;
    t.size = a.glyphH * 0.86;
    t.top = Rgba::hex(a.top);
    t.bottom = Rgba::hex(a.bottom);
    t.outline = Rgba::hex(a.outline);
    // The outline depends on the cell height alone and stays as it is while the text size shrinks
    // below. For a 29 x 35 cell the size starts at 30.1 and the outline is 2.45, so the ink of "0"
    // may be at most 23.1 wide and 29.1 high.
    t.outlineWidth = std::max(1.0, a.glyphH * 0.07);
    // Shrink the size until the widest digit fits its cell with its outline.
    for (;;) {
        TextSize s = measureText(c.cr(), "0", t);
        if (s.inkWidth + 2 * t.outlineWidth + 1 <= a.glyphW && s.inkHeight + 2 * t.outlineWidth + 1 <= a.glyphH) break;
        t.size -= 0.5;
    }
    for (int i = 0; i < a.count; ++i) {
        std::string ch(1, static_cast<char>(a.first + i));
        if (i == 0 && a.slotZero[0]) ch = a.slotZero;
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), i * a.glyphW, 0, a.glyphW, a.glyphH);
        // The clip keeps a wide sign or its outline out of the neighbouring cells, where it would
        // show up as part of another character.
        cairo_clip(c.cr());
        TextSize digit = measureText(c.cr(), "0", t);
        TextSize s = measureText(c.cr(), ch, t);
        // Every glyph shares the digits' baseline, so that mixed text lines up.
        double baseline = a.glyphH / 2.0 - digit.inkTop - digit.inkHeight / 2;
        // Centres the ink rather than the advance width: taking off inkLeft and half of inkWidth
        // puts the middle of the visible shape on the middle of the cell.
        drawTextAt(c.cr(), ch, i * a.glyphW + a.glyphW / 2.0 - s.inkLeft - s.inkWidth / 2, baseline, t);
        cairo_restore(c.cr());
    }
    return c;
}

struct FontSpec {
    std::string folder;  // holds font.fnt and font.png
    std::string chars;
    double size;
    Rgba top, bottom, outline;
};

// Works in two passes: the first lays the glyphs out in rows on a 512 wide page, the second draws
// them once the page height is known. The text file is then built from the same glyph list, so
// picture and metrics agree.
void writeBitmapFont(Output& out, const FontSpec& f) {
    Canvas probe(8, 8);
    TextStyle t;
    t.size = f.size;
    t.top = f.top;
    t.bottom = f.bottom;
    t.outline = f.outline;
    t.outlineWidth = std::max(1.5, f.size * 0.08);
    t.shadow = 0;
    TextSize m = measureText(probe.cr(), "Hg", t);
    // Room on each side for the outline plus one pixel. At size 44 the outline is 3.52, which
    // makes the pad 5.
    const int pad = static_cast<int>(std::ceil(t.outlineWidth)) + 1;
    const int lineHeight = static_cast<int>(std::ceil(m.ascent + m.descent)) + 2 * pad;
    const int base = static_cast<int>(std::ceil(m.ascent)) + pad;
    struct Glyph {
        int id, x, y, w, advance;
    };
    std::vector<Glyph> glyphs;
    const int pageW = 512;
    int x = 0, y = 0;
    // Characters are taken byte by byte and the byte becomes the glyph id, so chars must be plain
    // ASCII; a multi-byte UTF-8 character would be split.
    for (unsigned char ch : f.chars) {
        TextSize s = measureText(probe.cr(), std::string(1, static_cast<char>(ch)), t);
        int advance = static_cast<int>(std::lround(s.width));
        int w = std::max(1, advance + 2 * pad);
        // The gap of 2 between cells and rows matches the spacing=2,2 written to the file and
        // keeps smoothing from picking up a neighbour's edge.
        if (x + w > pageW) {
            x = 0;
            y += lineHeight + 2;
        }
        glyphs.push_back({ch, x, y, w, advance});
        x += w + 2;
    }
    // Doubles from 64 until the last row fits: rows that end at 150 give a page 256 high.
    int pageH = 64;
    while (pageH < y + lineHeight) pageH *= 2;
    Canvas page(pageW, pageH);
    // A space draws nothing but stays in the list, since its char line carries the advance.
    for (const Glyph& g : glyphs)
        if (g.id != ' ') drawTextAt(page.cr(), std::string(1, static_cast<char>(g.id)), g.x + pad, g.y + base, t);
    std::string fnt;
    char buf[256];
    std::snprintf(buf, sizeof buf, "info face=\"DejaVu Sans Bold\" size=%d bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n",
                  static_cast<int>(f.size));
    fnt += buf;
    std::snprintf(buf, sizeof buf, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight, base,
                  pageW, pageH);
    fnt += buf;
    fnt += "page id=0 file=\"font.png\"\n";
    fnt += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const Glyph& g : glyphs) {
        // The xoffset of -pad undoes the pad the glyph was drawn with, and xadvance leaves the pad
        // out, so outlines add nothing to the letter spacing.
        std::snprintf(buf, sizeof buf,
                      "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=0 xadvance=%d page=0 chnl=15\n", g.id,
                      g.x, g.y, g.w, lineHeight, -pad, g.advance);
        fnt += buf;
    }
    out.writeText(f.folder + "/font.fnt", fnt);
    out.writePng(f.folder + "/font.png", page);
    out.show("8 Fonts and atlases", f.folder + "/font.png", page);
}

// Codes 32 to 126, from the space to '~'; 127 is a control character.
std::string printableAscii() {
    std::string s;
    for (int c = 32; c < 127; ++c) s += static_cast<char>(c);
    return s;
}

} // namespace

void makeGlyphs(Output& out) {
    // CommonNumLabel, ScoreNumLabel, MyCoinNum and PropCountLabel are described again by the Atlas
    // constants in Layouts.cpp. Change a cell size or first character in both places, or the
    // layouts will cut the sheet wrongly.
    const AtlasSpec atlases[] = {
        {"Image/NumLabel/CommonNumLabel.png", 29, 35, '0', 10, 0xffffff, 0xfff0a8, 0xb0245e, ""},
        {"Image/NumLabel/GamePropNum.png", 16, 18, '0', 10, 0xffffff, 0xffffff, 0x8a1010, ""},
        {"Image/NumLabel/PropIconNumLabel.png", 25, 30, '0', 10, 0xfff6a0, 0xffb020, 0x7a3600, ""},
        {"Image/NumLabel/PowerTimeLabel.png", 21, 28, '/', 11, 0xffffff, 0xe0f4ff, 0x5a1a40, ":"},
        {"Image/NumLabel/PropCountLabel.png", 20, 26, '/', 11, 0xffffff, 0xffffff, 0x5a1a40, "x"},
        {"Image/NumLabel/ScoreNumLabel.png", 24, 30, '0', 10, 0xffffff, 0xfff3c0, 0x8e1b5c, ""},
        {"game/MyCoinNum.png", 20, 21, '0', 10, 0xffffff, 0xfff3c0, 0x5a1a40, ""},
        // The coin digits after a "/": the HUD's remaining counts of a goal read "/12".
        {"game/MyCoinNumSlash.png", 20, 21, '/', 11, 0xffffff, 0xfff3c0, 0x5a1a40, ""},
        {"main/StageNumLabel.png", 25, 34, '0', 10, 0xffffff, 0xffffff, 0x8e1b5c, ""},
        {"bag/BuyCoinNumLabel.png", 32, 54, '/', 11, 0xffffff, 0xfff3c0, 0x8e1b5c, "x"},
    };
    for (const AtlasSpec& a : atlases) {
        Canvas c = drawAtlas(a);
        out.writePng(a.path, c);
        std::string name = a.path;
        out.show("8 Fonts and atlases", name.substr(name.find_last_of('/') + 1), c);
    }
    const char* digits = "0123456789+-";
    const uint32_t scoreColours[6][2] = {{0xffb3b8, 0xe82335}, {0xb8dcff, 0x1f6fe0}, {0xc4f7c9, 0x1fa83a},
                                         {0xffd9a8, 0xf0780a}, {0xfff6b0, 0xf2b705}, {0xe8c4ff, 0x8e32d8}};
    for (int i = 0; i < 6; ++i)
        writeBitmapFont(out, {"fonts/Score" + std::to_string(i), digits, 44, Rgba::hex(scoreColours[i][0]),
                              Rgba::hex(scoreColours[i][1]), Rgba::hex(0xffffff)});
    writeBitmapFont(out, {"fonts/CoinNum", "0123456789+-x$.,", 38, Rgba::hex(0xfff6a0), Rgba::hex(0xffa81c),
                          Rgba::hex(0x6b2d00)});
    writeBitmapFont(out, {"fonts/HanZi/BuyPropInfo", printableAscii(), 34, Rgba::hex(0xffffff), Rgba::hex(0xfff0f6),
                          Rgba::hex(0xa0185a)});
}

} // namespace contentgen
