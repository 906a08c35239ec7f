#pragma once
// A bitmap font in the common .fnt text format: line height, base, page pictures and one
// entry per glyph, plus kerning pairs. FontCache parses each file once and shares it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace loom {

struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page picture, top-left origin
    int xoffset = 0, yoffset = 0;             // from the pen to the glyph's top-left, y down
    int xadvance = 0;
    int page = 0;
};

class BMFontConfiguration {
public:
    // Parses the text of a .fnt file; `dir` is the folder the page file names are relative to.
    // Null (and one log line naming `what`) when it is not a font.
    static std::shared_ptr<const BMFontConfiguration> parse(const std::string& text, const std::string& dir,
                                                             const std::string& what);

    int lineHeight = 0;
    int base = 0;
    std::vector<std::string> pages;  // file names as found (relative to the .fnt folder joined)
    std::map<unsigned, BMFontGlyph> glyphs;
    std::map<std::pair<unsigned, unsigned>, int> kerning;

    const BMFontGlyph* glyph(unsigned id) const;
    int kerningAmount(unsigned first, unsigned second) const;
};

} // namespace loom
