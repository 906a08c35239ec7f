#pragma once
// Pages the size of the view laid side by side, left to right. A drag moves them; on release
// the view turns to the next or previous page when the drag went farther than the turning
// threshold (a quarter of the width unless set), else it settles back on the current page.
// A page turned by the finger reports Turning.
#include "ui/Layout.h"
#include "ui/ScrollView.h"

#include <functional>

namespace loom::ui {

enum class PageViewEventType { Turning };

class PageView : public ScrollView {
public:
    static constexpr float kPageTurnTime = 0.3f;

    using EventCallback = std::function<void(Ref* sender, PageViewEventType type)>;

    static PageView* create();
    bool init() override;

    // The page takes the view's size.
    void addPage(Layout* page);
    void insertPage(Layout* page, size_t index);
    void removePage(Layout* page);
    void removePageAtIndex(size_t index);
    void removeAllPages();
    Layout* getPage(size_t index) const { return index < _pages.size() ? _pages[index] : nullptr; }
    const RefVector<Layout>& getPages() const { return _pages; }

    // Turns to a page over kPageTurnTime (the index is clamped to the pages there are).
    void scrollToPage(size_t index);
    size_t getCurPageIndex() const { return _current; }

    // How far (design units) a drag must go to turn the page; 0 restores a quarter of the width.
    void setCustomScrollThreshold(float threshold) { _threshold = threshold; }
    float getCustomScrollThreshold() const;

    void addEventListener(EventCallback callback) { _pageCallback = std::move(callback); }

protected:
    void onSizeChanged() override;
    void dragReleased(float velocity) override;

private:
    void layoutPages();
    float pageOffset(size_t index) const { return -static_cast<float>(index) * getContentSize().width; }

    RefVector<Layout> _pages;
    size_t _current = 0;
    float _threshold = 0;
    EventCallback _pageCallback;
};

} // namespace loom::ui
