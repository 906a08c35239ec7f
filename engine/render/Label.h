#pragma once
// Text on screen, from one of three kinds of font:
// - TrueType (SDL2_ttf): the text is rendered into a texture whenever it changes;
// - bitmap font (.fnt text format plus its page pictures): one quad per glyph;
// - character atlas (a picture of equal glyphs, glyph i is character startChar + i, laid
//   out left to right, rows top to bottom): one quad per character.
// Glyphs are white (or the atlas's own colours) and tinted by the text colour, the node's
// displayed colour and its opacity. A missing font gives an empty label and one log line.
// '\n' starts a new line; lines are aligned within the widest line (or the dimensions).
#include "core/Node.h"
#include "core/RefPtr.h"
#include "core/Renderer.h"
#include "render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace loom {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class BMFontConfiguration;

class Label : public Node {
public:
    // Limits on what a file can ask for: a TrueType size in pixels, and the side of a text box
    // and of the picture a TrueType text is drawn into (a text past it is cut at the edge).
    // Larger values are taken as the limit, with one log line. The game's texts are at most
    // 44 px on a 720 x 1280 screen.
    static constexpr float kMaxFontSize = 512;
    static constexpr int kMaxTextureSide = 4096;

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& ttfFile, float fontSize,
                                Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::Left);
    static Label* createWithCharMap(const std::string& pngFile, int itemWidth, int itemHeight, int startChar);

    bool init() override;

    // Switch the font; false (one log line, label left empty) when it cannot be loaded.
    bool setTTFConfig(const std::string& ttfFile, float fontSize);
    bool setBMFontFilePath(const std::string& fntFile);
    bool setCharMap(const std::string& pngFile, int itemWidth, int itemHeight, int startChar);
    bool setCharMap(Texture* texture, int itemWidth, int itemHeight, int startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    int getStringLength() const { return static_cast<int>(_text.size()); }

    void setTextColor(Color4B color);
    Color4B getTextColor() const { return _textColor; }

    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    TextVAlignment getVerticalAlignment() const { return _vAlign; }
    // A fixed box for the text (0 = as large as the text). TrueType text wraps at the width.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }

    float getLineHeight() const;
    float getTTFFontSize() const { return _fontSize; }
    // False while no font is loaded.
    bool hasFont() const { return _kind != Kind::None; }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    Label();

protected:
    ~Label() override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3B parentColor) override;

private:
    enum class Kind { None, TTF, BMFont, CharMap };
    struct Glyph {  // one quad in node space
        int page = 0;
        Rect dest;     // node space, y up
        Rect source;   // texture pixels, top-left origin
    };

    void layout();
    void layoutTTF();
    void layoutGlyphs();
    void rebuildVertices();
    Color4B vertexColor() const;

    Kind _kind = Kind::None;
    std::string _text;
    Color4B _textColor{255, 255, 255, 255};
    TextHAlignment _hAlign = TextHAlignment::Left;
    TextVAlignment _vAlign = TextVAlignment::Top;
    Size _dimensions;
    BlendMode _blend = BlendMode::Alpha;

    // TrueType
    std::string _fontFile;
    float _fontSize = 0;
    // Bitmap font or character atlas
    std::shared_ptr<const BMFontConfiguration> _fnt;
    int _itemWidth = 0, _itemHeight = 0, _startChar = 0;

    std::vector<RefPtr<Texture>> _pages;  // TTF: the rendered text; atlas: the atlas
    std::vector<Glyph> _glyphs;
    std::vector<std::vector<Vertex>> _vertices;  // per page
    std::vector<std::vector<int>> _indices;
    bool _verticesDirty = true;
};

} // namespace loom
