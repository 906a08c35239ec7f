#pragma once
// Text drawn from a character atlas (one row of equal glyphs starting at a first character):
// the digit labels of the game. The widget is as large as its text.
#include "render/Label.h"
#include "ui/Widget.h"

namespace loom::ui {

class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& atlas, int glyphWidth, int glyphHeight,
                             const std::string& firstChar);
    bool init() override;

    // firstChar: the character of the atlas's first glyph, as a one-character string.
    void setProperty(const std::string& text, const std::string& atlas, int glyphWidth, int glyphHeight,
                     const std::string& firstChar);
    void setStringValue(const std::string& text);
    void setString(const std::string& text) { setStringValue(text); }
    const std::string& getStringValue() const { return _label->getString(); }
    const std::string& getString() const { return getStringValue(); }
    Label* getLabel() const { return _label.get(); }

private:
    void fitToLabel();
    RefPtr<Label> _label;
};

} // namespace loom::ui
