/*
 * Turns a string into textured quads. Changes of font, text, alignment or box end in layout(),
 * which rebuilds the quads, the texture pages and the content size; changes of colour or opacity
 * only mark the vertices stale. TrueType text becomes one picture on one quad, while bitmap fonts
 * and atlases give a quad per visible character. The next draw() that has something to show builds
 * vertices for each page and passes them to the renderer. Quads refer to pages by index, so the
 * two must be rebuilt together.
 */
#include "render/Label.h"

#include "core/Log.h"
#include "core/NumberCast.h"
#include "render/FontCache.h"
#include "render/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace loom {

namespace {

// Splits UTF-8 text into code points (bad bytes are taken as they are).
std::vector<unsigned> codePoints(const std::string& s) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text falls back to its lead byte alone, so the loop
        // below never reads past the end.
        if (i + static_cast<size_t>(extra) >= s.size() + (extra ? 0 : 1)) extra = 0;
        // The mask drops the lead byte's length bits, then each further byte adds six bits: 0xC3
        // 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        unsigned cp = extra == 0 ? c : (c & (0x3Fu >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Gives at least one line, and a closing '\n' adds an empty one ("a\n" gives "a" and ""), so blank
// lines keep their height in the layout.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> lines(1);
    for (char c : s) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Offset from the box's left edge, negative when a centred or right-aligned line is wider than the
// box. Centring rounds down to a whole pixel: a 45 px line in a box of 100 starts at 27.
float alignShift(TextHAlignment a, float box, float line) {
    switch (a) {
    case TextHAlignment::Left: return 0;
    case TextHAlignment::Center: return std::floor((box - line) / 2);
    case TextHAlignment::Right: return box - line;
    }
    return 0;
}

// Greedy word wrap of one line at `width` pixels.
std::vector<std::string> wrapLine(TTF_Font* font, const std::string& line, int width) {
    std::vector<std::string> out;
    std::string current;
    size_t i = 0;
    // With `<=`, an empty line or one ending in a space gets a last pass with an empty word; i
    // then becomes size + 1 and ends the loop.
    while (i <= line.size()) {
        size_t sp = line.find(' ', i);
        if (sp == std::string::npos) sp = line.size();
        std::string word = line.substr(i, sp - i);
        std::string trial = current.empty() ? word : current + " " + word;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, trial.c_str(), &w, &h);
        // A word wider than the box is not broken: while `current` is empty it is taken whole, and
        // layoutTTF() cuts it at the box's edge.
        if (w > width && !current.empty()) {
            out.push_back(current);
            current = word;
        } else {
            current = trial;
        }
        i = sp + 1;
    }
    out.push_back(current);
    return out;
}

} // namespace

Label::Label() = default;
Label::~Label() = default;

namespace {

// A size from a file, kept within [0, largest]; says so once when it was not.
float withinLimit(float value, float largest, const char* what) {
    if (std::isfinite(value) && value >= 0 && value <= largest) return value;
    // NaN, infinities and negative values become 0; a finite value past the limit becomes the
    // limit, so 600 with a largest of 512 gives 512.
    const float kept = std::isfinite(value) && value > 0 ? largest : 0;
    log("Label: %s %g is outside 0..%g; %g is used", what, static_cast<double>(value), static_cast<double>(largest),
        static_cast<double>(kept));
    return kept;
}

Size boxWithinLimit(Size box) {
    const auto side = static_cast<float>(Label::kMaxTextureSide);
    return Size(withinLimit(box.width, side, "text box width"), withinLimit(box.height, side, "text box height"));
}

} // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& ttfFile, float fontSize, Size dimensions,
                            TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    // The fields are set directly, not through the setters, so that setTTFConfig() lays the text
    // out once with all of them in place.
    label->_dimensions = boxWithinLimit(dimensions);
    label->_hAlign = hAlign;
    label->_vAlign = vAlign;
    label->_text = text;
    label->setTTFConfig(ttfFile, fontSize);
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign) {
    Label* label = create();
    label->_hAlign = hAlign;
    label->_text = text;
    label->setBMFontFilePath(fntFile);
    return label;
}

Label* Label::createWithCharMap(const std::string& pngFile, int itemWidth, int itemHeight, int startChar) {
    Label* label = create();
    label->setCharMap(pngFile, itemWidth, itemHeight, startChar);
    return label;
}

bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}


bool Label::setTTFConfig(const std::string& ttfFile, float fontSize) {
    // Until the new face is found the label counts as having no font, so a failure leaves it empty
    // instead of showing the old one.
    _kind = Kind::None;
    _fontFile = ttfFile;
    _fontSize = withinLimit(fontSize, kMaxFontSize, "font size");
    // The face is only checked here, not kept: layoutTTF() and getLineHeight() ask the cache
    // again, since its purge() closes faces.
    if (!FontCache::getInstance().ttfFont(ttfFile, roundToInt(_fontSize))) {
        layout();
        return false;
    }
    _kind = Kind::TTF;
    layout();
    return true;
}

bool Label::setBMFontFilePath(const std::string& fntFile) {
    _kind = Kind::None;
    _pages.clear();
    _fnt = FontCache::getInstance().bmFont(fntFile);
    if (_fnt) {
        // Pages keep the font's order, as a glyph's page number indexes _pages. One page that
        // fails drops them all, and the kind stays None.
        for (const std::string& page : _fnt->pages) {
            Texture* t = page.empty() ? nullptr : TextureCache::getInstance().addImage(page);
            if (!t) {
                if (page.empty()) log("Label: %s names no page picture", fntFile.c_str());
                _pages.clear();
                break;
            }
            _pages.emplace_back(t);
        }
        if (!_pages.empty()) _kind = Kind::BMFont;
    }
    layout();
    return _kind == Kind::BMFont;
}

bool Label::setCharMap(const std::string& pngFile, int itemWidth, int itemHeight, int startChar) {
    return setCharMap(TextureCache::getInstance().addImage(pngFile), itemWidth, itemHeight, startChar);
}

bool Label::setCharMap(Texture* texture, int itemWidth, int itemHeight, int startChar) {
    _kind = Kind::None;
    _pages.clear();
    _fnt.reset();
    // At least one whole glyph must fit, which gives layoutGlyphs() a column and a row and keeps
    // it from dividing by zero.
    if (texture && itemWidth > 0 && itemHeight > 0 && texture->getPixelsWide() >= itemWidth &&
        texture->getPixelsHigh() >= itemHeight) {
        _pages.emplace_back(texture);
        _itemWidth = itemWidth;
        _itemHeight = itemHeight;
        _startChar = startChar;
        _kind = Kind::CharMap;
    } else if (texture) {
        log("Label: glyphs of %d x %d do not fit the character atlas", itemWidth, itemHeight);
    }
    layout();
    return _kind == Kind::CharMap;
}

void Label::setString(const std::string& text) {
    // An unchanged text skips the layout, which for TrueType would render a new texture.
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setTextColor(Color4B color) {
    _textColor = color;
    _verticesDirty = true;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlign = h;
    _vAlign = v;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    _hAlign = h;
    layout();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    _vAlign = v;
    layout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = boxWithinLimit(Size(width, height));
    layout();
}

float Label::getLineHeight() const {
    switch (_kind) {
    case Kind::TTF: {
        TTF_Font* f = FontCache::getInstance().ttfFont(_fontFile, roundToInt(_fontSize));
        return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0;
    }
    case Kind::BMFont: return static_cast<float>(_fnt->lineHeight);
    case Kind::CharMap: return static_cast<float>(_itemHeight);
    case Kind::None: break;
    }
    return 0;
}

void Label::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    _verticesDirty = true;
}

void Label::updateDisplayedColor(Color3B parentColor) {
    Node::updateDisplayedColor(parentColor);
    _verticesDirty = true;
}

// Must run after any change that moves or replaces glyphs. The old quads go first, as they index
// pages that the branches below may drop. Without a font the content size is the requested box.
void Label::layout() {
    _glyphs.clear();
    _verticesDirty = true;
    if (_kind == Kind::TTF) {
        layoutTTF();
    } else if (_kind == Kind::BMFont || _kind == Kind::CharMap) {
        layoutGlyphs();
    } else {
        if (_kind == Kind::None) _pages.clear();
        setContentSize(_dimensions);
    }
}

// Renders each line to a surface of its own, sizes the box from them, then copies them into one
// picture. The surfaces belong to this method, which frees them at its end.
void Label::layoutTTF() {
    _pages.clear();
    TTF_Font* font = FontCache::getInstance().ttfFont(_fontFile, roundToInt(_fontSize));
    if (!font) return;
    std::vector<std::string> lines;
    for (const std::string& l : splitLines(_text)) {
        if (_dimensions.width > 0) {
            for (std::string& w : wrapLine(font, l, truncToInt(_dimensions.width))) lines.push_back(std::move(w));
        } else {
            lines.push_back(l);
        }
    }
    const int lineSkip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> rendered;
    int textW = 0;
    for (const std::string& l : lines) {
        SDL_Surface* s = nullptr;
        // An empty line has no surface but keeps its slot in `rendered`, since the index there
        // gives a line's vertical place.
        if (!l.empty()) {
            SDL_Surface* raw = TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
            if (raw) {
                // RGBA32 means the bytes R, G, B, A in that order on any machine, four per pixel,
                // as the copy below expects.
                s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(raw);
            }
        }
        if (s) textW = std::max(textW, s->w);
        rendered.push_back(s);
    }
    const int textH = lineSkip * static_cast<int>(lines.size());
    // A text longer or taller than the largest picture is cut at its edge.
    const int boxW = std::min(_dimensions.width > 0 ? truncToInt(_dimensions.width) : textW, kMaxTextureSide);
    const int boxH = std::min(_dimensions.height > 0 ? truncToInt(_dimensions.height) : textH, kMaxTextureSide);
    setContentSize(Size(static_cast<float>(boxW), static_cast<float>(boxH)));
    if (boxW > 0 && boxH > 0 && textW > 0) {
        // One picture of the box; lines are copied in at their aligned places.
        std::vector<uint8_t> px(static_cast<size_t>(boxW) * static_cast<size_t>(boxH) * 4, 0);
        // Three lines of 20 in a box of 100 start at 20 when centred and at 40 at the bottom.
        // `top` is negative when the lines are taller than the box; rows that fall outside are
        // skipped.
        float top = 0;
        if (_vAlign == TextVAlignment::Center) top = std::floor(static_cast<float>(boxH - textH) / 2);
        if (_vAlign == TextVAlignment::Bottom) top = static_cast<float>(boxH - textH);
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            const int x0 = static_cast<int>(alignShift(_hAlign, static_cast<float>(boxW), static_cast<float>(s->w)));
            const int y0 = static_cast<int>(top) + static_cast<int>(i) * lineSkip;
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                const int dy = y0 + y;
                if (dy < 0 || dy >= boxH) continue;
                for (int x = 0; x < s->w; ++x) {
                    const int dx = x0 + x;
                    if (dx < 0 || dx >= boxW) continue;
                    const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch) + static_cast<size_t>(x) * 4;
                    std::memcpy(px.data() + (static_cast<size_t>(dy) * static_cast<size_t>(boxW) + static_cast<size_t>(dx)) * 4, src, 4);
                }
            }
            SDL_UnlockSurface(s);
        }
        _pages.emplace_back(Texture::createWithPixels(boxW, boxH, std::move(px)));
        _glyphs.push_back({0, Rect(0, 0, static_cast<float>(boxW), static_cast<float>(boxH)),
                           Rect(0, 0, static_cast<float>(boxW), static_cast<float>(boxH))});
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
}

// Works in two passes. The first moves a pen along each line from x = 0 and records the line
// widths; only then are the widest line and the box known, so the second aligns the lines and
// turns y up.
void Label::layoutGlyphs() {
    struct Placed {
        Glyph glyph;
        size_t line;
        float topDown;  // top edge, y down from the text's top
    };
    std::vector<Placed> placed;
    std::vector<float> lineWidths(1, 0.0f);
    const float lineHeight = getLineHeight();
    float pen = 0;
    unsigned prev = 0;
    // Bitmap fonts are looked up by code point, an atlas by single byte. The cast keeps bytes from
    // 0x80 up from becoming huge values where char is signed.
    const std::vector<unsigned> chars = _kind == Kind::BMFont ? codePoints(_text) : [this] {
        std::vector<unsigned> bytes;
        for (char c : _text) bytes.push_back(static_cast<unsigned char>(c));
        return bytes;
    }();
    const Texture* atlas = _kind == Kind::CharMap ? _pages[0].get() : nullptr;
    const int cols = atlas ? atlas->getPixelsWide() / _itemWidth : 0;
    const int rows = atlas ? atlas->getPixelsHigh() / _itemHeight : 0;
    for (unsigned c : chars) {
        const size_t line = lineWidths.size() - 1;
        if (c == '\n') {
            lineWidths.push_back(0);
            pen = 0;
            // Keeps the first character of a line from being kerned against the last one of the
            // line before.
            prev = 0;
            continue;
        }
        if (_kind == Kind::BMFont) {
            const BMFontGlyph* g = _fnt->glyph(c);
            if (!g) continue;  // a character the font lacks takes no room
            pen += static_cast<float>(_fnt->kerningAmount(prev, c));
            // A glyph without area, or on a page that is not there, gets no quad but still
            // advances the pen.
            if (g->width > 0 && g->height > 0 && g->page >= 0 && static_cast<size_t>(g->page) < _pages.size()) {
                Glyph q{g->page,
                        Rect(pen + static_cast<float>(g->xoffset), 0, static_cast<float>(g->width), static_cast<float>(g->height)),
                        Rect(static_cast<float>(g->x), static_cast<float>(g->y), static_cast<float>(g->width),
                             static_cast<float>(g->height))};
                placed.push_back({q, line, static_cast<float>(line) * lineHeight + static_cast<float>(g->yoffset)});
            }
            pen += static_cast<float>(g->xadvance);
        } else {
            // With a start of 48 and 4 columns of 20 x 30 cells, '5' (53) is glyph 5: column 1,
            // row 1, source at (20, 30). A character outside the atlas draws nothing but still
            // takes a cell's width.
            const int i = static_cast<int>(c) - _startChar;
            if (i >= 0 && i < cols * rows) {
                Glyph q{0, Rect(pen, 0, static_cast<float>(_itemWidth), static_cast<float>(_itemHeight)),
                        Rect(static_cast<float>((i % cols) * _itemWidth), static_cast<float>((i / cols) * _itemHeight),
                             static_cast<float>(_itemWidth), static_cast<float>(_itemHeight))};
                placed.push_back({q, line, static_cast<float>(line) * lineHeight});
            }
            pen += static_cast<float>(_itemWidth);
        }
        lineWidths[line] = pen;
        prev = c;
    }
    const float textW = *std::max_element(lineWidths.begin(), lineWidths.end());
    const float textH = lineHeight * static_cast<float>(lineWidths.size());
    const float boxW = _dimensions.width > 0 ? _dimensions.width : textW;
    const float boxH = _dimensions.height > 0 ? _dimensions.height : textH;
    float top = 0;
    if (_vAlign == TextVAlignment::Center) top = std::floor((boxH - textH) / 2);
    if (_vAlign == TextVAlignment::Bottom) top = boxH - textH;
    setContentSize(Size(boxW, boxH));
    for (Placed& p : placed) {
        Glyph g = p.glyph;
        g.dest.origin.x += alignShift(_hAlign, boxW, lineWidths[p.line]);
        // With a box height of 100, top 0, topDown 30 and a glyph 20 high, y is 50: the glyph
        // spans 50 to 70, its upper edge 30 below the box's.
        g.dest.origin.y = boxH - (top + p.topDown + g.dest.size.height);  // to y up
        _glyphs.push_back(g);
    }
}

// Products are scaled back to 0..255 and rounded down: 255 leaves the other factor as it is, 128
// with 128 gives 64.
Color4B Label::vertexColor() const {
    return Color4B(static_cast<uint8_t>(_textColor.r * _displayedColor.r / 255),
                   static_cast<uint8_t>(_textColor.g * _displayedColor.g / 255),
                   static_cast<uint8_t>(_textColor.b * _displayedColor.b / 255),
                   static_cast<uint8_t>(_textColor.a * _displayedOpacity / 255));
}

// Groups the quads by page, since one drawTriangles() call takes one texture.
void Label::rebuildVertices() {
    _verticesDirty = false;
    _vertices.assign(_pages.size(), {});
    _indices.assign(_pages.size(), {});
    const Color4B color = vertexColor();
    for (const Glyph& g : _glyphs) {
        const Texture* t = _pages[static_cast<size_t>(g.page)].get();
        const float tw = static_cast<float>(t->getPixelsWide()), th = static_cast<float>(t->getPixelsHigh());
        const float u0 = g.source.minX() / tw, u1 = g.source.maxX() / tw;
        const float v0 = g.source.minY() / th, v1 = g.source.maxY() / th;
        auto& v = _vertices[static_cast<size_t>(g.page)];
        auto& idx = _indices[static_cast<size_t>(g.page)];
        const int base = static_cast<int>(v.size());
        // Node space has y up but the texture has y down, so the lower corners take v1 and the
        // upper ones v0.
        v.push_back({Vec2(g.dest.minX(), g.dest.minY()), color, Vec2(u0, v1)});
        v.push_back({Vec2(g.dest.maxX(), g.dest.minY()), color, Vec2(u1, v1)});
        v.push_back({Vec2(g.dest.minX(), g.dest.maxY()), color, Vec2(u0, v0)});
        v.push_back({Vec2(g.dest.maxX(), g.dest.maxY()), color, Vec2(u1, v0)});
        // Indices count within the page: its second glyph has base 4 and adds 4, 5, 6, 6, 5, 7.
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    // Leaving here keeps the dirty flag, so changes made while nothing shows cost one rebuild
    // later.
    if (_glyphs.empty() || _displayedOpacity == 0) return;
    if (_verticesDirty) rebuildVertices();
    std::vector<Vertex> screen;
    for (size_t p = 0; p < _pages.size(); ++p) {
        if (_indices[p].empty()) continue;
        // The stored vertices stay in node space and a copy is transformed, so a label that only
        // moves needs no rebuild.
        screen = _vertices[p];
        for (Vertex& v : screen) v.pos = transform.apply(v.pos);
        renderer.drawTriangles(_pages[p].get(), screen.data(), static_cast<int>(screen.size()), _indices[p].data(),
                               static_cast<int>(_indices[p].size()), _blend);
    }
}

} // namespace loom
