#pragma once
// A scrolling grid of equal items: they fill rows of a given number of columns from the top
// left, with fixed gaps between them. The scrollable area starts at the view's size and grows
// downwards as rows are added, the grid staying against the top.
#include "core/RefPtr.h"
#include "core/RefVector.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

class BagView : public loom::ui::Widget {
public:
    static BagView* create();
    bool init() override;

    // The view's size; the scrollable area starts at the same size.
    void setBagViewSize(const loom::Size& size);
    void setColumn(int column);
    void setItemOff(int x, int y);
    void setModelSize(const loom::Size& size);

    // Appends an item and places it; a row below the scrollable area makes the area grow.
    void addItem(loom::ui::Widget* item);
    // Places every item again.
    void restBagView();
    // Takes every item away; the scrollable area shrinks back to the view.
    void removeAllItems();

    // The place of item n (1-based; its bottom-left corner) in a scrollable area of the given
    // height, and the height the grid of n items needs.
    loom::Vec2 itemPosition(int n, float innerHeight) const;
    float itemBottom(int n) const;

    loom::ui::ScrollView* getScrollView() const { return _scrollView.get(); }
    const loom::RefVector<loom::ui::Widget>& getItems() const { return _items; }
    int getColumn() const { return _column; }

private:
    loom::RefPtr<loom::ui::ScrollView> _scrollView;
    loom::RefVector<loom::ui::Widget> _items;
    int _offX = 10;
    int _offY = 10;
    int _column = 1;
    loom::Size _modelSize;
};
