/*
 * Drives three stacked pictures and an optional label from the widget's press state. The normal
 * picture sets the button's size, and the other two are fitted to whatever size results. The state
 * asked for last stays in _shown, and each load or nine-part change ends by applying it again,
 * since the set of available pictures may have changed. Title settings are stored as well as
 * applied, so they can come before the label exists.
 */
#include "ui/Button.h"

#include <algorithm>
#include <cmath>

namespace loom::ui {

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* b = create();
    if (b) b->loadTextures(normal, pressed, disabled);
    return b;
}

bool Button::init() {
    Widget::init();
    setTouchEnabled(true);
    _normal.attach(this, kDecorZ);
    _pressed.attach(this, kDecorZ);
    _disabled.attach(this, kDecorZ);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The normal picture goes first because it may change the content size that the other two are
    // fitted to.
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    _normal.load(name);
    adoptNaturalSize();
    show(_shown);
}

void Button::loadTexturePressed(const std::string& name) {
    _pressed.load(name);
    _pressed.fit(_contentSize);
    show(_shown);
}

void Button::loadTextureDisabled(const std::string& name) {
    _disabled.load(name);
    _disabled.fit(_contentSize);
    show(_shown);
}

// With a 40 x 40 picture, a plain button set to 200 x 50 becomes 40 x 40, while a nine-part button
// of 200 x 50 keeps its size and has its pictures stretched to it.
void Button::adoptNaturalSize() {
    // A plain button is as large as its picture; a nine-part one keeps the size it was given.
    if (!_scale9 || _contentSize == Size()) {
        Size natural = _normal.getNaturalSize();
        // An empty natural size gives nothing to adopt, so the button keeps its size and the
        // pictures are fitted to that.
        if (natural != Size()) {
            setContentSize(natural);
            return;
        }
    }
    onSizeChanged();
}

void Button::setScale9Enabled(bool on) {
    _scale9 = on;
    for (Picture* p : {&_normal, &_pressed, &_disabled}) p->setScale9(on, _capInsets);
    // Only switching off returns to the picture's size; switching on keeps the current one.
    if (!on) adoptNaturalSize();
    onSizeChanged();
    show(_shown);
}

void Button::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    for (Picture* p : {&_normal, &_pressed, &_disabled}) p->setScale9(_scale9, insets);
    onSizeChanged();
    show(_shown);
}

void Button::onSizeChanged() {
    for (Picture* p : {&_normal, &_pressed, &_disabled}) p->fit(_contentSize);
    if (_title) _title->setPosition(_contentSize.width / 2, _contentSize.height / 2);
}

void Button::show(int which) {
    _shown = which;
    // Values other than 1 and 2 choose the normal picture.
    Picture* wanted = which == 1 ? &_pressed : which == 2 ? &_disabled : &_normal;
    // The fallback changes what is visible but not _shown. If state 1 is set with no pressed
    // picture, the normal one shows; a pressed picture loaded during that press then appears at
    // once through show(1).
    if (!wanted->hasPicture()) wanted = &_normal;
    for (Picture* p : {&_normal, &_pressed, &_disabled}) p->setVisible(p == wanted);
}

// Makes the label on first need from the stored font, size and colour. Creation can fail and leave
// _title null, so callers test it again afterwards.
void Button::ensureTitle() {
    if (_title) return;
    _title = Label::createWithTTF("", _titleFont, _titleSize);
    if (!_title) return;
    _title->setAnchorPoint({0.5f, 0.5f});
    _title->setColor(_titleColor);
    _title->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    addChild(_title, kDecorZ + 10);
}

void Button::setTitleText(const std::string& text) {
    // Empty text on a button without a title creates no label; on an existing title it clears the
    // text.
    if (text.empty() && !_title) return;
    ensureTitle();
    if (_title) _title->setString(text);
}

std::string Button::getTitleText() const { return _title ? _title->getString() : std::string(); }

void Button::setTitleFontName(const std::string& ttf) {
    _titleFont = ttf;
    if (_title) _title->setTTFConfig(ttf, _titleSize);
}

void Button::setTitleFontSize(float size) {
    _titleSize = std::clamp(std::isfinite(size) ? size : 0.0f, 0.0f, Label::kMaxFontSize);
    if (_title) _title->setTTFConfig(_titleFont, size);
}

void Button::setTitleColor(Color3B color) {
    _titleColor = color;
    if (_title) _title->setColor(color);
}

} // namespace loom::ui
