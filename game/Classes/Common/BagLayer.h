#pragma once
// The prop bag: every item the player owns, with its count, in a scrolling grid of four
// columns (coins are shown on the map, not here). The counts follow every change while the
// bag is open.
#include "Common/BagView.h"
#include "Common/BaseLayer.h"
#include "core/RefPtr.h"
#include "ui/Widget.h"

class BagLayer : public BaseLayer {
public:
    static constexpr const char* kLayout = "bagUI_1.json";
    static constexpr const char* kItemPicture = "bag/tck_bb_bg.png";
    static constexpr const char* kCountAtlas = "bag/BuyCoinNumLabel.png";
    static constexpr int kCountGlyphWidth = 32, kCountGlyphHeight = 54;
    // The count's place: this far left of the item's right edge, at this height.
    static constexpr float kCountFromRight = 40, kCountY = 20;
    static constexpr int kTagClose = 608;
    static constexpr float kAppearTime = 0.5f;
    static constexpr int kColumns = 4;
    static constexpr int kItemGap = 20;
    static constexpr float kItemWidth = 130, kItemHeight = 150;

    static BagLayer* create();
    bool init() override;

    // Fills the grid with the items owned now.
    void updateBagView();
    void bagTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);

    // --- what tests look at ---
    loom::ui::Widget* getLayout() const { return _layout.get(); }
    BagView* getBagView() const { return _bagView.get(); }

protected:
    ~BagLayer() override;

private:
    loom::ui::Widget* makeItem(int id, int count) const;

    loom::RefPtr<loom::ui::Widget> _layout;
    loom::RefPtr<BagView> _bagView;
};
