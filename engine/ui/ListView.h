#pragma once
// A scroll view whose children are items stacked one after another with a margin between
// them: top to bottom when vertical, left to right when horizontal. Items are centred across
// the list. The inner container grows to hold them; the first item starts at the top (left).
#include "ui/ScrollView.h"

namespace loom::ui {

class ListView : public ScrollView {
public:
    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null past the end.
    Widget* getItem(size_t index) const;
    const RefVector<Widget>& getItems() const { return _items; }
    // -1 when not an item of this list.
    long getIndex(const Widget* item) const { return _items.indexOf(item); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }

    // Lays the items out again (after an item changed its size).
    void refreshView();

protected:
    void onSizeChanged() override;

private:
    RefVector<Widget> _items;
    float _margin = 0;
};

} // namespace loom::ui
