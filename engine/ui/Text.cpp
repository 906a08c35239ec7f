/*
 * Shows a string through a centred Label child and keeps the widget's size matched to it. Each
 * setter passes its change to the label and then calls fitToLabel, because the label's size may
 * have changed. A text area, once set, decides the widget's size instead.
 */
#include "ui/Text.h"

namespace loom::ui {

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* t = create();
    if (!t) return nullptr;
    // Stored directly, so that setFontName applies the font and size to the label together.
    t->_fontSize = fontSize;
    t->setFontName(font);
    t->setText(text);
    return t;
}

bool Text::init() {
    Widget::init();
    _label = Label::create();
    _label->setAnchorPoint({0.5f, 0.5f});
    addChild(_label, kDecorZ);
    return true;
}

void Text::setText(const std::string& text) {
    // A text made without a font gets the current one here, before the label needs it for the
    // string.
    if (!_label->hasFont()) _label->setTTFConfig(_font, _fontSize);
    _label->setString(text);
    fitToLabel();
}

void Text::setFontName(const std::string& ttf) {
    _font = ttf.empty() ? kDefaultFont : ttf;
    _label->setTTFConfig(_font, _fontSize);
    fitToLabel();
}

void Text::setFontSize(float size) {
    _label->setTTFConfig(_font, size);
    _fontSize = _label->getTTFFontSize();  // within the label's limit
    fitToLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment align) {
    _label->setHorizontalAlignment(align);
    fitToLabel();
}

void Text::setTextVerticalAlignment(TextVAlignment align) {
    _label->setVerticalAlignment(align);
    fitToLabel();
}

void Text::setTextAreaSize(const Size& size) {
    _area = size;
    _label->setDimensions(size.width, size.height);
    fitToLabel();
}

void Text::fitToLabel() {
    if (_area != Size()) {
        setContentSize(_area);
    } else {
        setContentSize(_label->getContentSize());
    }
    _label->setPosition(_contentSize.width / 2, _contentSize.height / 2);
}

} // namespace loom::ui
