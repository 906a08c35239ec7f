/*
 * Draws a string with a bitmap-font label and resizes the widget to the label whenever the font or
 * the text changes.
 */
#include "ui/TextBMFont.h"

namespace loom::ui {

TextBMFont* TextBMFont::create() { return createAutoreleased<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* t = create();
    if (!t) return nullptr;
    t->setFntFile(fntFile);
    t->setText(text);
    return t;
}

bool TextBMFont::init() {
    Widget::init();
    _label = Label::create();
    _label->setAnchorPoint({0.5f, 0.5f});
    addChild(_label, kDecorZ);
    return true;
}

// A new font can change the size of text already set, so the refit is needed here too.
void TextBMFont::setFntFile(const std::string& fntFile) {
    _fntFile = fntFile;
    _label->setBMFontFilePath(fntFile);
    fitToLabel();
}

void TextBMFont::setText(const std::string& text) {
    _label->setString(text);
    fitToLabel();
}

void TextBMFont::fitToLabel() {
    setContentSize(_label->getContentSize());
    // With the label anchored at its middle, half the size makes it cover the widget exactly.
    _label->setPosition(_contentSize.width / 2, _contentSize.height / 2);
}

} // namespace loom::ui
