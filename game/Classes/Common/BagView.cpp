/*
 * Lays out equal items row by row inside a vertical scroll view. Items are numbered from 1, and
 * their places are computed from the number, the column count, the item size and the gaps. Since y
 * is measured from the bottom of the inner container, a taller container means a new y for every
 * item. The setters do not move items already added; restBagView does that.
 */
#include "Common/BagView.h"

#include "core/Log.h"

BagView* BagView::create() {
    BagView* view = loom::createAutoreleased<BagView>();
    if (!view) LOOM_ASSERT_LOG("BagView::create failed");
    return view;
}

bool BagView::init() {
    if (!Widget::init()) return false;
    // Placed by its bottom-left corner, as the scroll view inside it is.
    setAnchorPoint({0, 0});
    _scrollView = loom::ui::ScrollView::create();
    if (!_scrollView) return false;
    _scrollView->setDirection(loom::ui::ScrollDirection::Vertical);
    _scrollView->setBounceEnabled(true);
    _scrollView->setAnchorPoint({0, 0});
    _scrollView->setPosition({0, 0});
    addChild(_scrollView.get());
    return true;
}

void BagView::setBagViewSize(const loom::Size& size) {
    setContentSize(size);
    _scrollView->setSize(size);
    _scrollView->setInnerContainerSize(size);
}

// A grid needs at least one column.
void BagView::setColumn(int column) { _column = column > 0 ? column : 1; }

void BagView::setItemOff(int x, int y) {
    _offX = x;
    _offY = y;
}

void BagView::setModelSize(const loom::Size& size) { _modelSize = size; }

float BagView::itemBottom(int n) const {
    // With 4 columns, item 5 is in row (5 - 1) / 4 + 1 = 2. At height 150 and gap 20 its bottom
    // lies 2 * 150 + 20 = 320 below the top.
    const int row = (n - 1) / _column + 1;
    return row * _modelSize.height + (row - 1) * static_cast<float>(_offY);
}

loom::Vec2 BagView::itemPosition(int n, float innerHeight) const {
    const int column = (n - 1) % _column + 1;
    const float left = (column - 1) * _modelSize.width + (column - 1) * static_cast<float>(_offX);
    // The distance from the top is turned into a y from the bottom: in a container 500 high, item
    // 5 above gets y 180.
    return {left, innerHeight - itemBottom(n)};
}

void BagView::addItem(loom::ui::Widget* item) {
    if (!item) return;
    _items.pushBack(item);
    const int n = static_cast<int>(_items.size());
    item->setAnchorPoint({0, 0});
    _scrollView->addChild(item);
    const loom::Size inner = _scrollView->getInnerContainerSize();
    // Only the first item of a row that does not fit makes the container grow; the rest of that
    // row has the same bottom.
    if (itemBottom(n) > inner.height) {
        _scrollView->setInnerContainerSize({inner.width, itemBottom(n)});
        restBagView();
        return;
    }
    item->setPosition(itemPosition(n, inner.height));
}

void BagView::restBagView() {
    const float height = _scrollView->getInnerContainerSize().height;
    for (size_t i = 0; i < _items.size(); ++i) _items.at(i)->setPosition(itemPosition(static_cast<int>(i) + 1, height));
}

void BagView::removeAllItems() {
    for (size_t i = 0; i < _items.size(); ++i) _items.at(i)->removeFromParent();
    _items.clear();
    // Back to the view's height, or a short new list would keep the old scrolling range.
    _scrollView->setInnerContainerSize(getContentSize());
}
