/*
 * Sets pages side by side, each as large as the view, and moves the inner container to show one of
 * them. _current is the index of that page: inserting and removing adjust it, then layoutPages
 * sizes the pages and jumps to it, while scrollToPage glides there. A released drag ends on the
 * current page or a direct neighbour.
 */
#include "ui/PageView.h"

#include <algorithm>

namespace loom::ui {

PageView* PageView::create() { return createAutoreleased<PageView>(); }

bool PageView::init() {
    ScrollView::init();
    setDirection(ScrollDirection::Horizontal);
    setBounceEnabled(true);
    setInertiaScrollEnabled(false);  // pages turn one at a time
    return true;
}

void PageView::addPage(Layout* page) { insertPage(page, _pages.size()); }

void PageView::insertPage(Layout* page, size_t index) {
    if (!page || page->getParent()) return;
    index = std::min(index, _pages.size());
    _pages.insert(index, page);
    addChild(page);
    // With pages A and B and B current at 1, a page inserted at 0 makes _current 2, which is B
    // again. The first page of an empty view leaves it at 0.
    if (_pages.size() > 1 && index <= _current) ++_current;  // keep showing the same page
    layoutPages();
}

void PageView::removePage(Layout* page) {
    long index = _pages.indexOf(page);
    if (index >= 0) removePageAtIndex(static_cast<size_t>(index));
}

void PageView::removePageAtIndex(size_t index) {
    if (index >= _pages.size()) return;
    removeChild(_pages[index]);
    _pages.erase(index);
    // The index moves down when an earlier page went, or when the current page was the last and
    // went: of three pages with 2 current, removing 2 shows 1.
    if (index < _current || _current >= _pages.size()) _current = _current > 0 ? _current - 1 : 0;
    layoutPages();
}

void PageView::removeAllPages() {
    for (Layout* page : _pages) removeChild(page);
    _pages.clear();
    _current = 0;
    layoutPages();
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

void PageView::layoutPages() {
    const Size view = getContentSize();
    for (size_t i = 0; i < _pages.size(); ++i) {
        Layout* page = _pages[i];
        page->setContentSize(view);
        // Place the page's box, whatever its anchor, at its slot.
        page->setPosition(view.width * static_cast<float>(i) + page->getAnchorPointInPoints().x,
                          page->getAnchorPointInPoints().y);
    }
    setInnerContainerSize(Size(view.width * static_cast<float>(std::max<size_t>(_pages.size(), 1)), view.height));
    setOffset(pageOffset(_current));
}

void PageView::scrollToPage(size_t index) {
    if (_pages.empty()) return;
    _current = std::min(index, _pages.size() - 1);
    startAutoScroll(pageOffset(_current), kPageTurnTime, true);
}

float PageView::getCustomScrollThreshold() const {
    return _threshold > 0 ? _threshold : getContentSize().width / 4;
}

void PageView::dragReleased(float) {
    if (_pages.empty()) return;
    // How far the drag took the pages from where the current page rests: negative is leftwards.
    const float moved = offset() - pageOffset(_current);
    size_t target = _current;
    // With a view 400 wide and no positive threshold set, the limit is 100: moved at -120 turns to
    // the next page, while -80 glides back.
    if (moved < -getCustomScrollThreshold() && _current + 1 < _pages.size()) ++target;
    if (moved > getCustomScrollThreshold() && _current > 0) --target;
    const bool turned = target != _current;
    scrollToPage(target);
    if (turned && _pageCallback) {
        // The copy keeps the function alive if the callback replaces or clears _pageCallback while
        // it runs. _current already names the new page by then.
        auto callback = _pageCallback;
        callback(this, PageViewEventType::Turning);
    }
}

} // namespace loom::ui
