/*
 * Draws a string with a character-map label that is the widget's one built-in child, and keeps the
 * widget the size of that label. Every text change runs through setStringValue, which sets the
 * string first and measures afterwards.
 */
#include "ui/TextAtlas.h"

#include "core/Log.h"

namespace loom::ui {

TextAtlas* TextAtlas::create() { return createAutoreleased<TextAtlas>(); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& atlas, int glyphWidth, int glyphHeight,
                             const std::string& firstChar) {
    TextAtlas* t = create();
    if (t) t->setProperty(text, atlas, glyphWidth, glyphHeight, firstChar);
    return t;
}

bool TextAtlas::init() {
    Widget::init();
    _label = Label::create();
    _label->setAnchorPoint({0.5f, 0.5f});
    addChild(_label, kDecorZ);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& atlas, int glyphWidth, int glyphHeight,
                            const std::string& firstChar) {
    // Bad arguments leave the label's earlier character map in place, but the text is still set
    // below.
    if (glyphWidth <= 0 || glyphHeight <= 0 || firstChar.empty()) {
        log("TextAtlas: bad glyph size %dx%d or first character for %s", glyphWidth, glyphHeight, atlas.c_str());
    } else {
        // The cast keeps a byte above 127 from turning into a negative character code.
        _label->setCharMap(atlas, glyphWidth, glyphHeight, static_cast<unsigned char>(firstChar[0]));
    }
    setStringValue(text);
}

void TextAtlas::setStringValue(const std::string& text) {
    _label->setString(text);
    fitToLabel();
}

void TextAtlas::fitToLabel() {
    setContentSize(_label->getContentSize());
    _label->setPosition(_contentSize.width / 2, _contentSize.height / 2);
}

} // namespace loom::ui
