// The booster purchase dialog: what it shows, the quantity, buying with exact coins (refused
// one coin short without a change, kept in the save), the not-enough-coins notice, where it
// opens in each scene, and the balance following the profile.
#include "playui/ShopFixture.h"

#include "GameData/XmlDataMgr.h"
#include "core/NotificationCenter.h"
#include "ui/TextBMFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BuyPropLayerTest : public ShopFixture {
protected:
    BuyPropLayer* openDialog(int propId) {
        // Returns null in a scene where the dialog does not open; the frames are then skipped and
        // the caller checks the pointer.
        BuyPropLayer* dialog = BuyPropLayer::dispayBuyPropInfo(propId);
        if (dialog) step(kAppearFrames + 1);
        return dialog;
    }
    static std::string label(BuyPropLayer& dialog, const char* name) {
        return atlasText(widget(dialog.getLayout(), name));
    }
    void press(BuyPropLayer& dialog, const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) tap(widget(dialog.getLayout(), button));
    }
    // The not-enough-coins notice the dialog opened, or null.
    static BuyPropLayer* notice(BuyPropLayer& dialog) {
        // The notice is an object of the dialog's own class, added as its direct child, so the
        // cast is enough to find it.
        for (loom::Node* child : dialog.getChildren())
            if (auto* n = dynamic_cast<BuyPropLayer*>(child)) return n;
        return nullptr;
    }
    static int boughtPictures() {
        int n = 0;
        // Looks among the scene's own children, not the dialog's. Each comparison adds 0 or 1 to
        // the count.
        for (loom::Node* child : scene().getChildren())
            if (auto* image = dynamic_cast<loom::ui::ImageView*>(child))
                n += image->getTextureName() == "buyPropInfo/ExchangeScucess.png";
        return n;
    }
};

TEST_F(BuyPropLayerTest, ShowsTheBoosterItsQuantityPriceAndTheBalance) {
    startStageMap();
    setCoins(75);
    BuyPropLayer* dialog = openDialog(UserInfo::PropColorfulIn);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(BuyPropLayer::buyPropLayer, dialog);
    EXPECT_EQ(dialog->getParent(), mapLayer());
    EXPECT_EQ(dialog->getTag(), 7006);
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_EQ(dialog->getTouchPriority(), -102);
    EXPECT_EQ(soundsRequested(SoundFallIn), 1);
    // A 720 x 960 design in the middle of the 1280 high screen.
    EXPECT_EQ(dialog->getLayout()->getPosition(), (loom::Vec2{360, 640}));

    auto* name = dynamic_cast<loom::ui::TextBMFont*>(widget(dialog->getLayout(), "propName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), XmlDataMgr::getInstance()->getPropName(UserInfo::PropColorfulIn));
    EXPECT_FALSE(name->getString().empty());
    EXPECT_EQ(label(*dialog, "totalLabel"), "1");
    EXPECT_EQ(label(*dialog, "priceLabel"), "40");
    EXPECT_EQ(label(*dialog, "diamonLabel"), "75");

    // Two presses take the quantity from 1 to 3, and the price follows: 3 x 40 = 120.
    press(*dialog, "increaseButton", 2);
    EXPECT_EQ(label(*dialog, "totalLabel"), "3");
    EXPECT_EQ(label(*dialog, "priceLabel"), "120");
    // Two of the five presses bring the quantity from 3 back to 1; the other three must change
    // nothing.
    press(*dialog, "decreaseButton", 5);
    EXPECT_EQ(label(*dialog, "totalLabel"), "1") << "never below one";
    EXPECT_EQ(label(*dialog, "priceLabel"), "40");

    // The balance follows the profile while the dialog is open.
    profile().changePropNum(UserInfo::PropCoin, 5);
    EXPECT_EQ(label(*dialog, "diamonLabel"), "80");
}

TEST_F(BuyPropLayerTest, TheFasterRegenerationIsBoughtOneAtATime) {
    startStageMap();
    BuyPropLayer* dialog = openDialog(UserInfo::PropRestoreSpeed);
    ASSERT_NE(dialog, nullptr);
    // The button can be pressed, but the quantity stays at 1 and the price at that of a single
    // piece.
    press(*dialog, "increaseButton", 2);
    EXPECT_EQ(dialog->getQuantity(), 1);
    EXPECT_EQ(label(*dialog, "priceLabel"), "288");
}

struct Purchase {
    const char* name;
    int propId;
    int quantity;
    int coins;
    // Whether the coins cover quantity times price; it decides which half of the test runs.
    bool bought;
};

class BuyPropPurchase : public BuyPropLayerTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(BuyPropPurchase, PaysTheExactPriceOrChangesNothing) {
    const Purchase& p = GetParam();
    startStageMap();
    setCoins(p.coins);
    BuyPropLayer* dialog = openDialog(p.propId);
    ASSERT_NE(dialog, nullptr);
    loom::RefPtr<BuyPropLayer> kept(dialog);
    // The dialog opens with a quantity of 1, so a purchase of one needs no press.
    press(*dialog, "increaseButton", p.quantity - 1);
    // A copy by value, so the purchase cannot change it and the whole record can be compared
    // afterwards.
    const ProfileRecord before = profile().getRecord();
    const int had = profile().getPropNum(p.propId);
    // Forgets the sounds of opening and of the quantity buttons, so that the counts below belong
    // to the purchase.
    soundRequests.clear();
    press(*dialog, "BuyButton");

    if (!p.bought) {
        EXPECT_TRUE(sameRecord(profile().getRecord(), before)) << "a refused purchase changed the profile";
        BuyPropLayer* refused = notice(*dialog);
        ASSERT_NE(refused, nullptr) << "no not-enough-coins notice";
        EXPECT_EQ(refused->getKind(), BuyPropLayer::KindNoCoins);
        step(kAppearFrames + 1);
        EXPECT_EQ(soundsRequested(SoundTipsEffect), 1);
        auto* title = dynamic_cast<loom::ui::ImageView*>(widget(refused->getLayout(), "titleImage"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getTextureName(), "buyScucess/tsk_wz2.png");
        // A second tap while it leaves buys nothing and opens nothing more.
        press(*dialog, "BuyButton");
        EXPECT_TRUE(sameRecord(profile().getRecord(), before));
        step(60);
        // Halfway through the wait the dialog must still be in the scene, and after 60 more frames
        // it must be gone. Reading the parent then is possible because kept holds the object.
        EXPECT_NE(kept->getParent(), nullptr) << "the dialog leaves over two seconds";
        step(60);
        EXPECT_EQ(kept->getParent(), nullptr);
        return;
    }
    // Two hammers at 20 each with 40 coins leave 0: having exactly the price is enough.
    EXPECT_EQ(coins(), p.coins - p.quantity * UserInfo::getPropPrice(p.propId));
    EXPECT_EQ(profile().getPropNum(p.propId), had + p.quantity);
    EXPECT_EQ(notice(*dialog), nullptr);
    EXPECT_EQ(boughtPictures(), 1);
    EXPECT_EQ(soundsRequested(SoundTipsEffect), 1);
    EXPECT_EQ(label(*dialog, "diamonLabel"), std::to_string(coins()));
    step(150);
    EXPECT_EQ(kept->getParent(), mapLayer()) << "on the map the dialog stays open for more";
    EXPECT_EQ(boughtPictures(), 0) << "the picture fades away";

    // Drops the profile held in memory, so the checks below read what was written to the save and
    // not the object the dialog changed.
    UserInfo::purgeInstance();
    EXPECT_EQ(coins(), p.coins - p.quantity * UserInfo::getPropPrice(p.propId));
    EXPECT_EQ(profile().getPropNum(p.propId), had + p.quantity);
}

// Each booster comes once with too few coins and once with enough. For the colour bomb and the
// hammers the two cases are one coin apart, which pins down the comparison at the exact price.
INSTANTIATE_TEST_SUITE_P(Cases, BuyPropPurchase,
                         ::testing::Values(Purchase{"ColourBombOneCoinShort", UserInfo::PropColorfulIn, 1, 39, false},
                                           Purchase{"ColourBombExactly", UserInfo::PropColorfulIn, 1, 40, true},
                                           Purchase{"TwoHammersOneCoinShort", UserInfo::PropCrush, 2, 39, false},
                                           Purchase{"TwoHammersExactly", UserInfo::PropCrush, 2, 40, true},
                                           Purchase{"ThreeBrushesShort", UserInfo::PropBrush, 3, 59, false},
                                           Purchase{"ThreeBrushesWithChange", UserInfo::PropBrush, 3, 65, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BuyPropLayerTest, InTheLevelABoughtBoosterClosesTheDialog) {
    startPlay();
    // A failed ASSERT inside startPlay returns from that function alone; without this check the
    // test would go on without a running level.
    ASSERT_FALSE(HasFatalFailure());
    // Exactly the price of one, so the balance must end at 0.
    setCoins(20);
    BuyPropLayer* dialog = openDialog(UserInfo::PropResort);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), CandyManager::currentLayer);
    loom::RefPtr<BuyPropLayer> kept(dialog);
    press(*dialog, "BuyButton");
    EXPECT_EQ(coins(), 0);
    // Unlike on the map, the dialog leaves by itself after a purchase; these frames let it finish
    // closing.
    step(kAppearFrames + 1);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(BuyPropLayerTest, OpensOnlyOverTheTitleTheMapAndTheLevel) {
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneFaceBookLogin, false));
    EXPECT_EQ(BuyPropLayer::dispayBuyPropInfo(UserInfo::PropCrush), nullptr);
    ASSERT_TRUE(SceneMgr::getInstance()->changeSceneType(SceneCover, false));
    step();
    BuyPropLayer* dialog = BuyPropLayer::dispayBuyPropInfo(UserInfo::PropCrush);
    ASSERT_NE(dialog, nullptr);
    // On the title the scene itself is the parent, where the map and the level use a layer of
    // their own.
    EXPECT_EQ(dialog->getParent(), &scene());
}

TEST_F(BuyPropLayerTest, TheNoticeClosesByItsButton) {
    startStageMap();
    // Created directly and not through a refused purchase, so the close button is tested without
    // the dialog that would otherwise be its parent.
    BuyPropLayer* notice = BuyPropLayer::create(BuyPropLayer::KindNoCoins, UserInfo::PropCrush);
    ASSERT_NE(notice, nullptr);
    scene().addChild(notice, 10);
    loom::RefPtr<BuyPropLayer> kept(notice);
    step(kAppearFrames + 1);
    tap(widget(notice->getLayout(), "CloseButton"));
    step(kAppearFrames + 1);
    EXPECT_EQ(kept->getParent(), nullptr);
    // The static pointer is checked after this reference is dropped, because until then the test
    // itself keeps the notice alive.
    kept.reset();
    EXPECT_EQ(BuyPropLayer::buyPropLayer, nullptr);
}

} // namespace
