// The shop: its tabs and the tab kept between openings, the booster rows with their prices,
// texts and grants (exact coins, kept in the save), the coin and package purchases that the
// desktop cannot make, hiding under a purchase dialog, and the gift-code success panel.
#include "playui/ShopFixture.h"

#include "Platform/DesktopHost.h"
#include "Platform/gameSdk.h"
#include "SelectStage/BuyPropSucceeLayer.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the shop over the stage map on a chosen or remembered tab, taps its buttons and compares
// the profile, the list, the notices and the calls made to the host. The chosen tab and the
// pointer to the open shop are static members of the layer, so they are read without an instance
// and the tab outlives a closed shop. Booster rows trade coins in the profile at once, while coin
// packs and packages just send a request to the host. The success panel belongs to the map layer
// and not to the shop, which is why its removal has tests of its own.
class PropMarketLayerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        startStageMap();
    }

    static std::vector<std::string> itemNames(PropMarketLayer& market) {
        std::vector<std::string> names;
        for (loom::ui::Widget* item : market.getList()->getItems()) names.push_back(item->getName());
        return names;
    }
    // The chosen tab is the one that is not bright: with tab 1 open the result is {true, false,
    // true}.
    static std::vector<bool> tabsBright(PropMarketLayer& market) {
        return {market.getTabButton(0)->isBright(), market.getTabButton(1)->isBright(),
                market.getTabButton(2)->isBright()};
    }
};

TEST_F(PropMarketLayerTest, FallsInOnTheStoredTabWithItsListUnderTheBackground) {
    PropMarketLayer* market = openMarket(PropMarketLayer::TabProps);
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(PropMarketLayer::propMarketLayer, market);
    EXPECT_EQ(market->getTouchPriority(), -100);
    EXPECT_EQ(market->getGrayLayer()->getOpacity(), 128);
    EXPECT_EQ(market->getLayout()->getPosition(), (loom::Vec2{360, 640}));
    EXPECT_EQ(soundsRequested(SoundFallIn), 1);

    loom::ui::ListView* list = market->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTag(), 554);
    EXPECT_EQ(list->getParent(), widget(market->getLayout(), "promarket_bg"));
    EXPECT_EQ(list->getSize(), (loom::Size{640, 570}));
    EXPECT_EQ(list->getPosition(), (loom::Vec2{-320, -360}));
    EXPECT_EQ(list->getDirection(), loom::ui::ScrollDirection::Vertical);
    EXPECT_TRUE(list->isBounceEnabled());
    // One for each booster row, numbered 0 to 11 in the table further down.
    EXPECT_EQ(list->getItems().size(), 12u);
    EXPECT_EQ(tabsBright(*market), (std::vector<bool>{true, false, true}));
}

TEST_F(PropMarketLayerTest, SwitchesTabsAndOpensAgainOnTheLastOne) {
    PropMarketLayer* market = openMarket(PropMarketLayer::TabCoins);
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(itemNames(*market), (std::vector<std::string>{"CoinRow0", "CoinRow1", "CoinRow2", "CoinRow3"}));

    // The reference keeps the old list alive after the switch, so that its missing parent can
    // still be read.
    loom::RefPtr<loom::ui::ListView> before(market->getList());
    tap(market->getTabButton(2));
    EXPECT_EQ(soundsRequested(SoundTouchButton), 1);
    EXPECT_EQ(PropMarketLayer::selectedItemType, 2);
    EXPECT_EQ(before->getParent(), nullptr) << "the old list is taken away";
    EXPECT_NE(market->getList(), nullptr);
    EXPECT_EQ(itemNames(*market), (std::vector<std::string>{"PackageButton0", "PackageButton1"}));
    EXPECT_EQ(tabsBright(*market), (std::vector<bool>{true, true, false}));

    // Out-of-range tabs keep the one chosen.
    PropMarketLayer::setSelectedItemType(3);
    PropMarketLayer::setSelectedItemType(-1);
    // 3 and -1 lie just outside the tabs 0 to 2 and are ignored, not moved to the nearest tab.
    EXPECT_EQ(PropMarketLayer::selectedItemType, 2);

    tap(widget(market->getLayout(), "CloseButton"));
    // The shop clears its static pointer by the end of its closing movement, so these frames have
    // to pass before the check.
    step(kAppearFrames + 1);
    EXPECT_EQ(PropMarketLayer::propMarketLayer, nullptr);

    // Opened without naming a tab, so the remembered one, the packages with their two rows, has to
    // come up.
    PropMarketLayer* again = openMarket();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(itemNames(*again).size(), 2u);
    EXPECT_EQ(tabsBright(*again), (std::vector<bool>{true, true, false}));
}

TEST_F(PropMarketLayerTest, CoinRowsShowTheirPacksAndOnlyTheFirstIsOnSale) {
    PropMarketLayer* market = openMarket(PropMarketLayer::TabCoins);
    ASSERT_NE(market, nullptr);
    const char* coinsShown[4] = {"340", "165", "65", "30"};
    for (int row = 0; row < 4; ++row) {
        // Adds the row number to the message of a failure inside the loop.
        SCOPED_TRACE(row);
        loom::ui::Widget* item = market->getList()->getItem(static_cast<size_t>(row));
        auto* label = dynamic_cast<loom::ui::TextBMFont*>(widget(item, "coinNum"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), coinsShown[row]);
        EXPECT_EQ(label->getFntFile(), "fonts/CoinNum/font.fnt");
        auto* buy = dynamic_cast<loom::ui::Button*>(widget(item, "CoinBuyButton" + std::to_string(row)));
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getTag(), 560 + row);
        EXPECT_EQ(buy->getNormalTextureName(), "shop/ButtonB" + std::to_string(row + 1) + ".png");
        // Counted and not just looked for, so a flag put on the first row twice would fail as
        // well.
        int saleFlags = 0;
        for (loom::Node* child : item->getChildren())
            if (auto* image = dynamic_cast<loom::ui::ImageView*>(child))
                saleFlags += image->getTextureName() == "shop/FontSaleFlag.png";
        EXPECT_EQ(saleFlags, row == 0 ? 1 : 0);
    }
}

// --- boosters for coins ---

struct BoosterRow {
    // The position in the list, the number at the end of the button's name and the offset of its
    // tag from 570 are all this one number.
    int row;
    int price;
    int item;  // -1: five power
    const char* text;
};

class BoosterRowTest : public PropMarketLayerTest, public ::testing::WithParamInterface<BoosterRow> {
protected:
    // What the row grants, as the profile counts it.
    static int granted(const BoosterRow& r) {
        // Power is not kept among the props, so the negative item has to be sorted out before
        // getPropNum is asked.
        return r.item < 0 ? profile().getRemainPowerNum() : profile().getPropNum(r.item);
    }
    static std::string button(const BoosterRow& r) { return "PropBuyButton" + std::to_string(r.row); }
};

TEST_P(BoosterRowTest, ShowsItsTextAndPrice) {
    const BoosterRow& r = GetParam();
    PropMarketLayer* market = openMarket(PropMarketLayer::TabProps);
    ASSERT_NE(market, nullptr);
    loom::ui::Widget* item = market->getList()->getItem(static_cast<size_t>(r.row));
    auto* text = dynamic_cast<loom::ui::Text*>(widget(item, "propText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), r.text);
    auto* buy = widget(item, button(r));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getTag(), 570 + r.row);
    // Looked up inside the button and not in the row, so the price has to be part of what is
    // tapped.
    auto* price = dynamic_cast<loom::ui::TextBMFont*>(widget(buy, "priceNum"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), std::to_string(r.price));
}

TEST_P(BoosterRowTest, OneCoinShortIsRefusedWithoutAChange) {
    const BoosterRow& r = GetParam();
    // One below the price: the 50 coin row is tried with 49.
    setCoins(r.price - 1);
    // Below full, so that power granted by mistake in row 0 would show as a change.
    setPower(2);
    PropMarketLayer* market = openMarket(PropMarketLayer::TabProps);
    ASSERT_NE(market, nullptr);
    // Taken after the shop has opened, so the comparison covers the tap alone.
    const ProfileRecord before = profile().getRecord();
    tapInList(*market, button(r));
    EXPECT_TRUE(sameRecord(profile().getRecord(), before)) << "a refused purchase changed the profile";
    EXPECT_EQ(shortTips(*market), "shop/ShortTips0.png");
    // One frame more than the second the notice stays, at 60 frames a second.
    step(61);
    EXPECT_EQ(shortTips(*market), "") << "the notice goes after a second";
}

TEST_P(BoosterRowTest, TheExactPriceBuysOneAndIsKept) {
    const BoosterRow& r = GetParam();
    setCoins(r.price);
    setPower(2);
    PropMarketLayer* market = openMarket(PropMarketLayer::TabProps);
    ASSERT_NE(market, nullptr);
    // Read before the tap, since a prop is expected to grow by one from whatever the profile held.
    const int had = granted(r);
    tapInList(*market, button(r));
    EXPECT_EQ(coins(), 0);
    // Row 0 fills the power from 2 to 5; the other rows add a single prop.
    EXPECT_EQ(granted(r), r.item < 0 ? 5 : had + 1);
    EXPECT_EQ(shortTips(*market), "shop/ShortTips2.png");

    // Drops the profile held in memory, so the two checks below read what was saved and not what
    // the purchase left in the object.
    UserInfo::purgeInstance();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(granted(r), r.item < 0 ? 5 : had + 1);
}

// The texts are compared character for character, line breaks, double spaces and spelling
// included, so a change to a shop text has to be repeated here exactly.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoosterRowTest,
    ::testing::Values(BoosterRow{0, 50, -1, "Full Energy"}, BoosterRow{1, 40, 1, "Steps+5 in \ngame"},
                      BoosterRow{2, 30, 2, "Choose a target \nto become a \nspecial Square"},
                      BoosterRow{3, 30, 3, "Eliminate a \nsquare"},
                      BoosterRow{4, 30, 4, "Randomly with \nEliminate the \nsame color \nSquare"},
                      BoosterRow{5, 40, 5, "Time +15sec \nin game"}, BoosterRow{6, 30, 6, "Reassemble the \nSquare"},
                      BoosterRow{7, 30, 7, "The game starts \nrandomly with\n Eliminate the \nsame color Square"},
                      BoosterRow{8, 30, 8, "The game starts \nrandomly with \nboom Square"},
                      BoosterRow{9, 30, 9, "The game starts \nrandomly with \nspecial Square"},
                      BoosterRow{10, 40, 10, "Time + 10sce in \nthe game starts"},
                      BoosterRow{11, 40, 11, "Steps +3 in  the \ngame starts"}),
    [](const auto& row) { return "Row" + std::to_string(row.param.row); });

// --- what the host sells ---

struct HostProduct {
    const char* button;
    int tab;
    // The coin rows count down, row 0 asking for product 3 and row 3 for product 0; the two
    // packages follow with 4 and 5.
    int product;
};

class HostProductTest : public PropMarketLayerTest, public ::testing::WithParamInterface<HostProduct> {};

TEST_P(HostProductTest, IsAskedOfTheHostAndGrantsNothingOnDesktop) {
    const HostProduct& p = GetParam();
    setCoins(500);
    PropMarketLayer* market = openMarket(p.tab);
    ASSERT_NE(market, nullptr);
    // Forgets calls made while the shop was opening, so the list compared below holds what the tap
    // caused and nothing else.
    DesktopHost::clearRecordedCalls();
    const ProfileRecord before = profile().getRecord();
    tapInList(*market, p.button);
    EXPECT_EQ(DesktopHost::recordedCalls(), (std::vector<std::string>{"letongPay " + std::to_string(p.product)}));
    EXPECT_EQ(gameSdk::getInstance()->getPayType(), p.product);
    EXPECT_EQ(gameSdk::getInstance()->getPayLayer(), market);
    EXPECT_EQ(shortTips(*market), "shop/ShortTips1.png") << "the player is told it needs the mobile app";
    // Two seconds, so that a grant that came late would be seen too.
    step(120);
    EXPECT_TRUE(sameRecord(profile().getRecord(), before)) << "nothing is granted without the host's answer";

    // Removed directly and not through the close button: the host's pointer has to be cleared
    // however the shop goes, or an answer that came later would reach a layer that no longer
    // exists.
    market->removeFromParent();
    step();
    EXPECT_EQ(gameSdk::getInstance()->getPayLayer(), nullptr) << "the host keeps no pointer to a closed shop";
}

INSTANTIATE_TEST_SUITE_P(Products, HostProductTest,
                         ::testing::Values(HostProduct{"CoinBuyButton0", 0, 3}, HostProduct{"CoinBuyButton1", 0, 2},
                                           HostProduct{"CoinBuyButton2", 0, 1}, HostProduct{"CoinBuyButton3", 0, 0},
                                           HostProduct{"PackageButton0", 2, 4}, HostProduct{"PackageButton1", 2, 5}),
                         [](const auto& row) { return std::string(row.param.button); });

// --- around the shop ---

TEST_F(PropMarketLayerTest, HidesWhileAPurchaseDialogIsOpen) {
    PropMarketLayer* market = openMarket(PropMarketLayer::TabProps);
    ASSERT_NE(market, nullptr);
    BuyPropLayer* dialog = BuyPropLayer::dispayBuyPropInfo(UserInfo::PropCrush);
    ASSERT_NE(dialog, nullptr);
    // The shop notices the dialog when a frame runs, so it is given one before its visibility is
    // read.
    step();
    EXPECT_FALSE(market->isVisible());
    tap(widget(dialog->getLayout(), "closeButton"));
    step(kAppearFrames + 1);
    EXPECT_EQ(BuyPropLayer::buyPropLayer, nullptr);
    EXPECT_TRUE(market->isVisible());
}

TEST_F(PropMarketLayerTest, SwallowsTouchesThatMissItsButtons) {
    PropMarketLayer* market = openMarket(PropMarketLayer::TabCoins);
    ASSERT_NE(market, nullptr);
    // True means that something took the touch. The point is near the corner of the screen, away
    // from the shop's buttons.
    EXPECT_TRUE(tapAt({20, 20})) << "a touch outside the shop reached the map";
}

TEST_F(PropMarketLayerTest, ShowsTheSuccessPanelWhenTheHostGrantsAGiftCode) {
    PropMarketLayer* market = openMarket(PropMarketLayer::TabCoins);
    ASSERT_NE(market, nullptr);
    BuyPropSucceeLayer* panel = market->getSucceePanel();
    ASSERT_NE(panel, nullptr);
    // A child of the map and not of the shop, so it does not go by itself when the shop is
    // removed.
    EXPECT_EQ(panel->getParent(), mapLayer());
    EXPECT_EQ(panel->getTag(), 7006);
    EXPECT_EQ(panel->getLocalZOrder(), 10);
    EXPECT_FALSE(panel->isVisible());
    // The panel leaves on its own after a moment, so it offers no button to close it.
    EXPECT_FALSE(widget(panel->getLayout(), "CloseButton")->isVisible());

    // The spelling is part of the notification's name and has to match the one the panel listens
    // for.
    loom::NotificationCenter::getInstance().postNotification("CandBuySuccee");
    EXPECT_TRUE(panel->isVisible());
    // 30 of the 42 frames that the panel stands still. The next step adds the missing 12 and then
    // the 42 of its rise, 84 frames or 1.4 s in all.
    step(30);
    EXPECT_EQ(panel->getGrayLayer()->getOpacity(), 128);
    EXPECT_EQ(panel->getLayout()->getPosition(), (loom::Vec2{360, 640}));
    step(12 + 42);  // 0.7 s after it appeared it rises for 0.7 s
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getGrayLayer()->getOpacity(), 0);

    // It leaves the scene with the shop.
    loom::RefPtr<BuyPropSucceeLayer> kept(panel);
    // Here the shop goes through its close button, and that way has to take the panel along.
    tap(widget(market->getLayout(), "CloseButton"));
    step(kAppearFrames + 1);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(PropMarketLayerTest, APanelLeftBehindByItsShopLeavesAtTheNextGrant) {
    // The shop opened from a dialog goes with that dialog, not through its close button.
    loom::RefPtr<BuyPropSucceeLayer> panel;
    {
        PropMarketLayer* market = openMarket(PropMarketLayer::TabCoins);
        ASSERT_NE(market, nullptr);
        // The panel is kept beyond the block by reference; the plain pointer to the shop ends with
        // the block, as the shop is removed on the next line.
        panel = market->getSucceePanel();
        market->removeFromParent();
    }
    step();
    ASSERT_EQ(PropMarketLayer::propMarketLayer, nullptr);
    // The panel is still on the map although its shop is gone, the state that the notification
    // below has to deal with.
    ASSERT_EQ(panel->getParent(), mapLayer());
    loom::NotificationCenter::getInstance().postNotification("CandBuySuccee");
    // With no shop behind it, the panel removes itself on the grant and is not shown.
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PropMarketLayerTest, TheGiftOfAllBoostersGivesFiveOfEach) {
    setCoins(7);
    const ProfileRecord before = profile().getRecord();
    PropMarketLayer::getGift(2);
    EXPECT_TRUE(sameRecord(profile().getRecord(), before)) << "there is no gift 2";
    PropMarketLayer::getGift(3);
    for (int id = 0; id < UserInfo::kPropCount; ++id) {
        // Items 1 to 11 are the boosters of the shop's rows and gain five; every other item has to
        // keep its count.
        const int more = id >= 1 && id <= 11 ? 5 : 0;
        EXPECT_EQ(profile().getPropNum(id), before.propNum[id] + more) << "item " << id;
    }
}

} // namespace
