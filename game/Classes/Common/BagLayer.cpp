/*
 * Builds the bag dialog from a layout file and fills its grid from the player's prop counts. init
 * places a BagView over a marker widget, configures it, fills it and then listens for prop
 * changes. Each change empties the grid and builds all items anew, so no item has to be matched
 * with an old one. The close button starts the disappearing animation, at the end of which the
 * layer removes itself.
 */
#include "Common/BagLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/TextAtlas.h"

#include <string>

BagLayer* BagLayer::create() {
    BagLayer* layer = loom::createAutoreleased<BagLayer>();
    if (!layer) LOOM_ASSERT_LOG("BagLayer::create failed");
    return layer;
}

// The observer added in init captures a bare this, so it must not outlive the layer.
BagLayer::~BagLayer() { loom::NotificationCenter::getInstance().removeAllObservers(this); }

bool BagLayer::init() {
    if (!BaseLayer::init()) return false;
    _layout = addCentredLayout(kLayout);
    if (!_layout) return false;

    if (loom::ui::Widget* close = loom::ui::Helper::seekWidgetByName(_layout.get(), "closeBtn")) {
        close->setTag(kTagClose);
        close->setTouchEnabled(true);
        close->addTouchEventListener(
            [this](loom::Ref* sender, loom::ui::TouchEventType type) { bagTouchEvent(sender, type); });
    }
    _bagView = BagView::create();
    if (loom::ui::Widget* place = loom::ui::Helper::seekWidgetByName(_layout.get(), "bagScrollView")) {
        // The layout only marks where the grid goes: the grid takes that rectangle.
        place->setVisible(false);
        const loom::Size size = place->getContentSize();
        const loom::Vec2 anchor = place->getAnchorPoint();
        _bagView->setBagViewSize(size);
        // The grid is placed by its bottom-left corner, so the marker's anchor offset is
        // subtracted. A 600x400 marker at (400, 300) with anchor (0.5, 0.5) puts the grid at (100,
        // 100).
        _bagView->setPosition(place->getPosition() - loom::Vec2(anchor.x * size.width, anchor.y * size.height));
        (place->getParent() ? place->getParent() : _layout.get())->addChild(_bagView.get());
    } else {
        loom::log("BagLayer: the layout has no widget bagScrollView");
        _layout->addChild(_bagView.get());
    }
    // Columns, gaps and item size must be set before the first fill, since addItem computes
    // positions from them at once.
    _bagView->setColumn(kColumns);
    _bagView->setItemOff(kItemGap, kItemGap);
    _bagView->setModelSize({kItemWidth, kItemHeight});
    updateBagView();
    loom::NotificationCenter::getInstance().addObserver(
        this, [this](loom::Ref*) { updateBagView(); }, UserInfo::kChangeProp);
    layerAppear(kAppearTime);
    return true;
}

void BagLayer::updateBagView() {
    _bagView->removeAllItems();
    UserInfo* profile = UserInfo::getInstance();
    for (int id = 0; id < UserInfo::kPropCount; ++id) {
        // Coins have an id in the same range but are left out of the bag.
        if (id == UserInfo::PropCoin) continue;
        const int count = profile->getPropNum(id);
        if (count > 0) _bagView->addItem(makeItem(id, count));
    }
}

loom::ui::Widget* BagLayer::makeItem(int id, int count) const {
    loom::ui::ImageView* item = loom::ui::ImageView::create(kItemPicture);
    item->setName("bagItem" + std::to_string(id));
    const loom::Size size = item->getContentSize();
    // The picture's file name is built from the prop id, so a new prop needs a matching picture;
    // without one the item shows only its background and count.
    if (auto* image = loom::ui::ImageView::create("common/game_dj_dj" + std::to_string(id) + ".png")) {
        image->setPosition(size.width / 2, size.height / 2);
        item->addChild(image);
    }
    // The atlas starts at "/", the character just before "0" in ASCII, so the digit 0 is the
    // second glyph.
    if (auto* label = loom::ui::TextAtlas::create(std::to_string(count), kCountAtlas, kCountGlyphWidth,
                                                  kCountGlyphHeight, "/")) {
        label->setName("countLabel");
        label->setPosition(size.width - kCountFromRight, kCountY);
        item->addChild(label);
    }
    return item;
}

void BagLayer::bagTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (type == loom::ui::TouchEventType::Ended && button && button->getTag() == kTagClose) {
        // Turned off at once, so a second tap during the animation cannot start another
        // disappearance.
        button->setTouchEnabled(false);
        layerDisappear(kAppearTime);
    }
}
