/*
 * Runs the shop: tabs of offers shown in one list, and the two ways of paying for them. The
 * buttons report to marketTouchEvent, which works out from the tag whether to close, change tab or
 * buy. Coin packs and packages go to the host through buyFromHost; boosters are paid for at once
 * with the player's coins in buyProp. A tab change replaces the whole list, with positions read
 * from the layout table. The shop also places a success panel in the current scene and takes it
 * away on closing.
 */
#include "SelectStage/PropMarketLayer.h"

#include "Frame/SceneMgr.h"
#include "GameData/MusicMgr.h"
#include "GameData/UserInfo.h"
#include "GameData/XmlDataMgr.h"
#include "Platform/CppCallJava.h"
#include "Platform/gameSdk.h"
#include "SelectStage/BuyPropLayer.h"
#include "SelectStage/BuyPropSucceeLayer.h"
#include "actions/Actions.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "ui/Button.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

#include <string>

PropMarketLayer* PropMarketLayer::propMarketLayer = nullptr;
// Static, so the chosen tab outlives the shop and the next one opens on it.
int PropMarketLayer::selectedItemType = PropMarketLayer::TabCoins;

namespace {

// The slots of the shop's block of the layout table.
enum MarketSlot : int {
    // The values are positions in the block, so the order matters: a name inserted or moved shifts
    // those after it. ListViewWidth is 0, ButtonPosX 13 and PriceNumPosY 20.
    ListViewWidth = 0,
    ListViewHeight,
    ListViewPosX,
    ListViewPosY,
    PropIconPosX,
    PropIconPosY,
    PropNumPosX,
    PropNumPosY,
    PropSalePosX,
    PropSalePosY,
    PropFontWidth,
    PropFontPosX,
    PropFontPosY,
    ButtonPosX,
    ButtonPosY,
    ButtonFontPosX,
    ButtonFontPosY,
    PriceBgPosX,
    PriceBgPosY,
    PriceNumPosX,
    PriceNumPosY,
};

constexpr const char* kRowPicture = "shop/ListItemBg.png";
constexpr const char* kCoinIcon = "shop/PropType12.png";
constexpr const char* kSaleFlag = "shop/FontSaleFlag.png";
constexpr const char* kPriceCoin = "shop/Coin.png";
constexpr const char* kPropButton = "common/ButtonB1.png";
constexpr const char* kPropButtonDown = "common/ButtonB2.png";
constexpr const char* kNumberFont = "fonts/CoinNum/font.fnt";
constexpr const char* kTextFont = "fonts/DejaVuSans-Bold.ttf";
constexpr float kTextSize = 22;
constexpr float kListMargin = 8;
// The gift that holds five of every booster.
constexpr int kGiftAllBoosters = 3;
constexpr int kGiftCount = 5;

int slot(MarketSlot s) { return XmlDataMgr::getInstance()->getXmlData(s, XmlDataMgr::BlockPropMarket); }
loom::Vec2 at(MarketSlot x, MarketSlot y) { return {static_cast<float>(slot(x)), static_cast<float>(slot(y))}; }

loom::ui::Widget* find(loom::ui::Widget* root, const std::string& name) {
    return root ? loom::ui::Helper::seekWidgetByName(root, name) : nullptr;
}

// The texts of the booster rows, read once per list.
std::string rowText(const loom::ValueMap& config, int row) {
    auto it = config.find(PropMarketLayer::kPropInfoKeys[static_cast<size_t>(row)]);
    // A key missing from the file yields an empty text, so the lookup itself cannot fail.
    return it == config.end() ? std::string() : it->second.asString();
}

} // namespace

PropMarketLayer* PropMarketLayer::create() {
    PropMarketLayer* layer = loom::createAutoreleased<PropMarketLayer>();
    if (!layer) LOOM_ASSERT_LOG("PropMarketLayer::create failed");
    return layer;
}

void PropMarketLayer::setSelectedItemType(int tab) {
    // A tab out of range is refused and the old choice stays. With no shop open a valid tab is
    // still remembered, which lets a caller pick the tab before creating the shop.
    if (tab < TabCoins || tab >= kTabCount) return;
    selectedItemType = tab;
    if (!propMarketLayer) return;
    propMarketLayer->showTabButtons();
    propMarketLayer->createListInfo();
}

void PropMarketLayer::getGift(int gift) {
    if (gift != kGiftAllBoosters) {
        loom::log("PropMarketLayer: there is no gift %d; nothing granted", gift);
        return;
    }
    UserInfo* profile = UserInfo::getInstance();
    // Runs over the ids from PropMoreStep to PropStepOut, both included, so an id added between
    // them joins the gift by itself.
    for (int id = UserInfo::PropMoreStep; id <= UserInfo::PropStepOut; ++id) profile->changePropNum(id, kGiftCount);
}

PropMarketLayer::PropMarketLayer() { propMarketLayer = this; }

PropMarketLayer::~PropMarketLayer() {
    // A newer shop may already have replaced the pointer in its constructor, so an older one
    // clears it only while it is still its own.
    if (propMarketLayer == this) propMarketLayer = nullptr;
    // The host keeps no pointer to a shop that is gone.
    gameSdk* sdk = gameSdk::getInstance();
    // The same check for the pay layer, which buyFromHost sets: a pointer that now names another
    // layer is left alone.
    if (sdk->getPayLayer() == this) sdk->setPayLayer(nullptr);
}

bool PropMarketLayer::init() {
    if (!BaseLayer::init()) return false;
    _layout = addCentredLayout(kLayout);
    if (!_layout) return false;

    // The lambda holds a bare this and is shared by the close and tab buttons; only the tags set
    // below tell them apart.
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { marketTouchEvent(sender, type); };
    if (loom::ui::Widget* close = find(_layout.get(), "CloseButton")) {
        close->setTag(kTagClose);
        close->setTouchEnabled(true);
        close->addTouchEventListener(handler);
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        loom::ui::Widget* button = getTabButton(tab);
        if (!button) continue;
        button->setTag(kTagFirstTab + tab);
        button->setTouchEnabled(true);
        button->addTouchEventListener(handler);
    }
    addSucceePanel();
    showTabButtons();
    createListInfo();
    layerAppear(kAppearTime);
    scheduleUpdate();
    return true;
}

void PropMarketLayer::addSucceePanel() {
    // The panel goes to the scene's host and not into the shop, so hiding the shop in update does
    // not hide the panel too. Where there is no host the shop works without one.
    loom::Node* host = BuyPropLayer::currentSceneHost();
    if (!host) return;
    _succeePanel = BuyPropSucceeLayer::create();
    if (!_succeePanel) return;
    const bool inPlay = SceneMgr::getInstance()->getCurrentSceneType() == ScenePlayGame;
    host->addChild(_succeePanel.get(), inPlay ? BuyPropSucceeLayer::kPlaySceneZ : BuyPropSucceeLayer::kSceneZ,
                   BuyPropSucceeLayer::kSceneTag);
}

// Out of the way while a purchase dialog is up, back when it has gone.
void PropMarketLayer::update(float) { setVisible(BuyPropLayer::buyPropLayer == nullptr); }

void PropMarketLayer::layerAppear(float t) { BaseLayer::layerAppear(t); }

void PropMarketLayer::layerDisappear(float t) {
    // From here on marketTouchEvent drops taps, so no purchase can start during the exit.
    _leaving = true;
    BaseLayer::layerDisappear(t);
    // The success panel belongs to the open shop: it leaves with it.
    if (_succeePanel) {
        // Waits t, the time given to the shop's own exit, before removing the panel. The panel is
        // not a child of the shop, so it would not go by itself.
        _succeePanel->runAction(loom::Sequence::create({loom::DelayTime::create(t), loom::RemoveSelf::create()}));
    }
}

loom::ui::Widget* PropMarketLayer::getTabButton(int tab) const {
    // Widget names count from one and tabs from zero: tab 0 is ItemButton1.
    return find(_layout.get(), "ItemButton" + std::to_string(tab + 1));
}

loom::ui::ListView* PropMarketLayer::getList() const {
    loom::ui::Widget* bg = find(_layout.get(), "promarket_bg");
    return bg ? dynamic_cast<loom::ui::ListView*>(bg->getChildByTag(kTagList)) : nullptr;
}

// The tab on show is dimmed; the others are bright.
void PropMarketLayer::showTabButtons() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (loom::ui::Widget* button = getTabButton(tab)) button->setBright(tab != selectedItemType);
    }
}

void PropMarketLayer::createListInfo() {
    loom::ui::Widget* bg = find(_layout.get(), "promarket_bg");
    if (!bg) {
        loom::log("PropMarketLayer: the layout has no widget promarket_bg");
        return;
    }
    // The old list goes first, since the new one takes the same tag and getList should find a
    // single one. The tab buttons are outside the list, so a change started by their own touch
    // does not remove the sender.
    if (loom::Node* old = bg->getChildByTag(kTagList)) old->removeFromParent();
    loom::ui::ListView* list = loom::ui::ListView::create();
    list->setDirection(loom::ui::ScrollDirection::Vertical);
    list->setBounceEnabled(true);
    list->setItemsMargin(kListMargin);
    list->setAnchorPoint({0, 0});
    list->setSize({static_cast<float>(slot(ListViewWidth)), static_cast<float>(slot(ListViewHeight))});
    list->setPosition(at(ListViewPosX, ListViewPosY));
    list->setName("itemList");
    bg->addChild(list, 0, kTagList);
    switch (selectedItemType) {
    case TabCoins: fillCoinRows(*list); break;
    case TabProps: fillPropRows(*list); break;
    case TabPackages: fillPackages(*list); break;
    default: break;
    }
}

loom::ui::Widget* PropMarketLayer::makeRow(const std::string& icon) const {
    loom::ui::ImageView* row = loom::ui::ImageView::create(kRowPicture);
    if (auto* image = loom::ui::ImageView::create(icon)) {
        image->setPosition(at(PropIconPosX, PropIconPosY));
        row->addChild(image);
    }
    return row;
}

void PropMarketLayer::fillCoinRows(loom::ui::ListView& list) {
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { marketTouchEvent(sender, type); };
    for (size_t i = 0; i < kCoinPacks.size(); ++i) {
        const CoinPack& pack = kCoinPacks[i];
        loom::ui::Widget* row = makeRow(kCoinIcon);
        row->setName("CoinRow" + std::to_string(i));
        if (auto* coins = loom::ui::TextBMFont::create(pack.coins, kNumberFont)) {
            coins->setName("coinNum");
            // Anchored at the left middle, so longer numbers grow to the right and the rows keep a
            // common left edge.
            coins->setAnchorPoint({0, 0.5f});
            coins->setPosition(at(PropNumPosX, PropNumPosY));
            row->addChild(coins);
        }
        // The flag is bound to the position, not to the pack: reordering kCoinPacks gives it to
        // whichever pack comes first.
        if (i == 0) {
            if (auto* sale = loom::ui::ImageView::create(kSaleFlag)) {
                sale->setPosition(at(PropSalePosX, PropSalePosY));
                row->addChild(sale);
            }
        }
        loom::ui::Button* buy = loom::ui::Button::create(pack.button);
        buy->setName("CoinBuyButton" + std::to_string(i));
        // The tag carries the row index: row 2 gets kTagFirstCoinRow + 2, from which
        // marketTouchEvent finds kCoinPacks[2].
        buy->setTag(kTagFirstCoinRow + static_cast<int>(i));
        buy->setPosition(at(PriceBgPosX, PriceBgPosY));
        buy->setTouchEnabled(true);
        buy->addTouchEventListener(handler);
        row->addChild(buy);
        list.pushBackCustomItem(row);
    }
}

void PropMarketLayer::fillPropRows(loom::ui::ListView& list) {
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { marketTouchEvent(sender, type); };
    loom::ValueMap config = loom::FileUtils::getInstance().getValueMapFromFile(kConfigFile);
    for (size_t i = 0; i < kPropRows.size(); ++i) {
        // One index selects the picture, the text key, the price and the tag, so the PropType
        // pictures, kPropInfoKeys and kPropRows must keep the same order.
        const int row = static_cast<int>(i);
        loom::ui::Widget* item = makeRow("shop/PropType" + std::to_string(row) + ".png");
        item->setName("PropRow" + std::to_string(row));
        if (auto* text = loom::ui::Text::create(rowText(config, row), kTextFont, kTextSize)) {
            text->setName("propText");
            text->setTextColor(loom::Color4B(150, 30, 90, 255));
            text->setTextHorizontalAlignment(loom::TextHAlignment::Left);
            text->setAnchorPoint({0, 0.5f});
            text->setPosition(at(PropFontPosX, PropFontPosY));
            item->addChild(text);
        }
        loom::ui::Button* buy = loom::ui::Button::create(kPropButton, kPropButtonDown);
        buy->setName("PropBuyButton" + std::to_string(row));
        buy->setTag(kTagFirstPropRow + row);
        buy->setPosition(at(ButtonPosX, ButtonPosY));
        buy->setTouchEnabled(true);
        buy->addTouchEventListener(handler);
        // Coin and price are children of the button, so their slots count from the button's corner
        // and not from the row's.
        if (auto* coin = loom::ui::ImageView::create(kPriceCoin)) {
            coin->setPosition(at(ButtonFontPosX, ButtonFontPosY));
            buy->addChild(coin);
        }
        if (auto* price = loom::ui::TextBMFont::create(std::to_string(kPropRows[i].price), kNumberFont)) {
            price->setName("priceNum");
            price->setPosition(at(PriceNumPosX, PriceNumPosY));
            buy->addChild(price);
        }
        item->addChild(buy);
        list.pushBackCustomItem(item);
    }
}

void PropMarketLayer::fillPackages(loom::ui::ListView& list) {
    auto handler = [this](loom::Ref* sender, loom::ui::TouchEventType type) { marketTouchEvent(sender, type); };
    for (size_t i = 0; i < kPackageProducts.size(); ++i) {
        loom::ui::Button* package = loom::ui::Button::create("shop/Package" + std::to_string(i) + ".png");
        package->setName("PackageButton" + std::to_string(i));
        package->setTag(kTagFirstPackage + static_cast<int>(i));
        package->setTouchEnabled(true);
        package->addTouchEventListener(handler);
        list.pushBackCustomItem(package);
    }
}

void PropMarketLayer::marketTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    if (type == loom::ui::TouchEventType::Began) {
        MusicMgr::getInstance()->playMusic(SoundTouchButton);
        return;
    }
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (type != loom::ui::TouchEventType::Ended || !button || _leaving) return;
    // The tag ranges are tested in turn and the first match wins, so the constants must leave each
    // range room for its whole table. The upper bounds follow the array sizes, which keeps the
    // subtracted index inside the table.
    const int tag = button->getTag();
    if (tag == kTagClose) {
        layerDisappear(kAppearTime);
    } else if (tag >= kTagFirstTab && tag < kTagFirstTab + kTabCount) {
        setSelectedItemType(tag - kTagFirstTab);
    } else if (tag >= kTagFirstCoinRow && tag < kTagFirstCoinRow + static_cast<int>(kCoinPacks.size())) {
        buyFromHost(kCoinPacks[static_cast<size_t>(tag - kTagFirstCoinRow)].product);
    } else if (tag >= kTagFirstPackage && tag < kTagFirstPackage + static_cast<int>(kPackageProducts.size())) {
        buyFromHost(kPackageProducts[static_cast<size_t>(tag - kTagFirstPackage)]);
    } else if (tag >= kTagFirstPropRow && tag < kTagFirstPropRow + static_cast<int>(kPropRows.size())) {
        buyProp(tag - kTagFirstPropRow);
    }
}

// The host grants the product when it reports the payment. A host that takes no payments (the
// desktop) never will: the player is told rather than left waiting.
void PropMarketLayer::buyFromHost(int product) {
    gameSdk* sdk = gameSdk::getInstance();
    // Registered before the payment starts, so the shop can be found however soon the host
    // answers; the destructor takes it back.
    sdk->setPayLayer(this);
    sdk->gamePay(product);
    if (!CppCallJava::canPay()) showShortTips(kTipsNoHost);
}

void PropMarketLayer::buyProp(int row) {
    // The row must be a valid index into kPropRows, which the range test in marketTouchEvent
    // ensures.
    const PropRow& offer = kPropRows[static_cast<size_t>(row)];
    UserInfo* profile = UserInfo::getInstance();
    // A balance equal to the price is enough: 30 coins for an offer of 30 pass the test and leave
    // 0. The test comes before any change, so a refusal costs nothing.
    if (profile->getPropNum(UserInfo::PropCoin) < offer.price) {
        showShortTips(kTipsNoCoins);
        return;
    }
    showShortTips(kTipsBought);
    profile->changePropNum(UserInfo::PropCoin, -offer.price);
    // An offer marked kGrantsPower adds kPowerGrant to the power count; other offers add a single
    // piece of the prop named in item.
    if (offer.item == kGrantsPower) {
        profile->changePowerNum(kPowerGrant);
    } else {
        profile->changePropNum(offer.item, 1);
    }
}

void PropMarketLayer::showShortTips(const std::string& picture) {
    loom::ui::ImageView* tips = loom::ui::ImageView::create(picture);
    if (!tips) return;
    tips->setName("shortTips");
    const loom::Size win = loom::Director::getInstance().getWinSize();
    tips->setPosition(win.width / 2, win.height / 2);
    addChild(tips, kTipsZ);
    // RemoveSelf at the end of the sequence takes the tip off after kTipsTime, so repeated taps do
    // not leave pictures behind.
    tips->runAction(loom::Sequence::create(
        {loom::EaseElasticIn::create(loom::ScaleTo::create(kTipsTime, 1.0f)), loom::RemoveSelf::create()}));
}
