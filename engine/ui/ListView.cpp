/*
 * Keeps its items in _items beside the node tree and places them one after another. Changes to the
 * items, the margin or the list's size end in refreshView, which measures the items, sizes the
 * inner container and then sets the positions. _items and the children have to change together, as
 * the insert and remove methods do.
 */
#include "ui/ListView.h"

#include <algorithm>

namespace loom::ui {

ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() {
    ScrollView::init();
    return true;
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, _items.size()); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    // A null item, or one that already has a parent, is ignored; an index past the end appends.
    if (!item || item->getParent()) return;
    _items.insert(std::min(index, _items.size()), item);
    addChild(item);
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (index >= _items.size()) return;
    Widget* item = _items[index];
    removeChild(item);
    _items.erase(index);
    refreshView();
}

void ListView::removeLastItem() {
    if (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllItems() {
    for (Widget* item : _items) removeChild(item);
    _items.clear();
    refreshView();
}

Widget* ListView::getItem(size_t index) const { return index < _items.size() ? _items[index] : nullptr; }

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    refreshView();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

void ListView::refreshView() {
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    float total = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Rect box = _items[i]->getBoundingBox();
        total += vertical ? box.size.height : box.size.width;
        // Margins lie only between items: three items 50 high with a margin of 10 need 3 * 50 + 2
        // * 10 = 170.
        if (i > 0) total += _margin;
    }
    const Size view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    // Read back rather than reused, so that items are placed by the size the container really has.
    const Size inner = getInnerContainerSize();

    // Walk from the start edge, placing each item's box against the previous one.
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : _items) {
        const Rect box = item->getBoundingBox();
        // The box's offset from the item's position (anchor and scale included).
        const Vec2 toOrigin = item->getPosition() - box.origin;
        if (vertical) {
            const float x = (inner.width - box.size.width) / 2;
            item->setPosition(x + toOrigin.x, cursor - box.size.height + toOrigin.y);
            // y grows upwards, so the cursor walks down: with an inner height of 170, those three
            // items take 120 to 170, 60 to 110 and 0 to 50.
            cursor -= box.size.height + _margin;
        } else {
            const float y = (inner.height - box.size.height) / 2;
            item->setPosition(cursor + toOrigin.x, y + toOrigin.y);
            cursor += box.size.width + _margin;
        }
    }
}

} // namespace loom::ui
