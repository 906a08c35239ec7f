/*
 * Shows one of two backgrounds by press state and lays a cross over it by selection state; the two
 * states are independent. The plain background decides the widget's size, and the other pictures
 * are fitted to it. A release inside flips the selection through setSelectedState and then tells
 * the listener.
 */
#include "ui/CheckBox.h"

#include "core/RefPtr.h"

namespace loom::ui {

CheckBox* CheckBox::create() { return createAutoreleased<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross) {
    CheckBox* box = create();
    if (box) box->loadTextures(background, backgroundSelected, cross);
    return box;
}

bool CheckBox::init() {
    Widget::init();
    setTouchEnabled(true);
    _background.attach(this, kDecorZ);
    _backgroundSelected.attach(this, kDecorZ);
    // One step above the backgrounds, so that neither of them covers the cross.
    _cross.attach(this, kDecorZ + 1);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross) {
    // This one comes first because it may set the content size that the next two loads fit to.
    loadTextureBackGround(background);
    loadTextureBackGroundSelected(backgroundSelected);
    loadTextureFrontCross(cross);
}

void CheckBox::loadTextureBackGround(const std::string& name) {
    _background.load(name);
    Size natural = _background.getNaturalSize();
    if (natural != Size()) setContentSize(natural);
    // A picture swapped in during a press has to follow the current highlight, not the resting
    // look.
    showBackground(isHighlighted());
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name) {
    _backgroundSelected.load(name);
    _backgroundSelected.fit(_contentSize);
    showBackground(isHighlighted());
}

void CheckBox::loadTextureFrontCross(const std::string& name) {
    _cross.load(name);
    _cross.fit(_contentSize);
    _cross.setVisible(_selected);
}

void CheckBox::onSizeChanged() {
    for (Picture* p : {&_background, &_backgroundSelected, &_cross}) p->fit(_contentSize);
}

void CheckBox::showBackground(bool pressed) {
    // Without a pressed picture the plain background stays visible, so the box never goes blank
    // during a press.
    const bool pressedPicture = pressed && _backgroundSelected.hasPicture();
    _background.setVisible(!pressedPicture);
    _backgroundSelected.setVisible(pressedPicture);
}

void CheckBox::setSelectedState(bool selected) {
    _selected = selected;
    _cross.setVisible(selected);
}

void CheckBox::releaseUpEvent(bool inside) {
    if (!inside) return;
    // The listener may drop the last outside reference to this box; this one keeps it alive until
    // the method returns.
    RefPtr<CheckBox> keep = this;
    setSelectedState(!_selected);
    if (_eventCallback) {
        // The listener may call addEventListener and replace _eventCallback while it runs, so a
        // copy is called. The state has already changed by then, and isSelected() agrees with the
        // event.
        auto callback = _eventCallback;
        callback(this, _selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
    }
}

} // namespace loom::ui
