/*
 * Wraps a single picture as a widget and settles which of the two sets the size. A plain picture
 * imposes its natural size on the view; a nine-part one is stretched to the size the view already
 * has.
 */
#include "ui/ImageView.h"

namespace loom::ui {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& image) {
    ImageView* v = create();
    if (v) v->loadTexture(image);
    return v;
}

bool ImageView::init() {
    Widget::init();
    _picture.attach(this, kDecorZ);
    return true;
}

void ImageView::loadTexture(const std::string& name) {
    _picture.load(name);
    if (!_picture.isScale9() || _contentSize == Size()) {
        Size natural = _picture.getNaturalSize();
        // With no natural size to take, the view keeps its own.
        if (natural != Size()) {
            setContentSize(natural);
            return;
        }
    }
    _picture.fit(_contentSize);
}

void ImageView::setScale9Enabled(bool on) {
    _picture.setScale9(on, _capInsets);
    // The check lets a view without a picture keep its size.
    if (!on && _picture.hasPicture()) setContentSize(_picture.getNaturalSize());
}

void ImageView::setCapInsets(const Rect& insets) {
    // Stored even while nine-part drawing is off, so that setScale9Enabled can apply the insets
    // later.
    _capInsets = insets;
    _picture.setScale9(_picture.isScale9(), insets);
}

} // namespace loom::ui
