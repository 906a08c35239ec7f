// The power dialog over the stage map: its counter and gauge for the power the player has, the
// exchange of 50 coins for 5 power (enough coins, too few, power already full), the tips, and
// the prop market it opens when coins are lacking.
#include "playui/RewardsFixture.h"

#include "SelectStage/PropMarketLayer.h"
#include "core/NotificationCenter.h"
#include "ui/ImageView.h"
#include "ui/TextBMFont.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Opens the power dialog over the stage map with a chosen amount of power and coins, taps its
// exchange button and compares the profile, the widgets and the notifications with what the trade
// should give. Power and coins are set before the dialog is opened, so its first counter and gauge
// already show them. Tips and the prop market are found as children of the dialog. One observer
// node carries the notification counters and is cleared in TearDown.
class PowerDialogTest : public RewardsFixture {
protected:
    // Takes the first picture that is a direct child of the dialog, so it relies on the dialog
    // having no other such picture ahead of the tip. Null means that no tip shows.
    static loom::ui::ImageView* tipOn(ZsGiftLayer& dialog) {
        for (loom::Node* child : dialog.getChildren())
            if (auto* tip = dynamic_cast<loom::ui::ImageView*>(child)) return tip;
        return nullptr;
    }
    // The counter is held by reference and has to live as long as notifications can arrive.
    void listen(const char* name, int& heard) {
        loom::NotificationCenter::getInstance().addObserver(observer.get(), [&heard](loom::Ref*) { ++heard; }, name);
    }
    void TearDown() override {
        // Goes before the base TearDown: the counters were locals of the test body and are gone by
        // now, so a notification posted during the clean-up must not reach the lambdas.
        loom::NotificationCenter::getInstance().removeAllObservers(observer.get());
        RewardsFixture::TearDown();
    }
    loom::RefPtr<loom::Node> observer = loom::Node::create();
};

struct ExchangeCase {
    // Also the suffix of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    int power;
    int coins;
    bool bought;
    // The old power plus 5, held at 5: from 3 power and 120 coins the trade leaves 5 power and 70
    // coins.
    int powerAfter;
    int coinsAfter;
};

// GoogleTest finds this through the namespace of ExchangeCase and prints the name in place of the
// raw bytes.
void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.name; }

class PowerExchange : public PowerDialogTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(PowerExchange, TradesFiftyCoinsForAFullPowerOrChangesNothing) {
    const ExchangeCase& c = GetParam();
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setPower(c.power);
    setItem(UserInfo::PropCoin, c.coins);
    int powerNotes = 0, propNotes = 0;
    // Listening starts after the power and coins are set, so that the preparation is not counted.
    listen(UserInfo::kUpdatePower, powerNotes);
    listen(UserInfo::kChangeProp, propNotes);
    loom::RefPtr<ZsGiftLayer> dialog = open<ZsGiftLayer>(kPowerZ);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPowerText(), std::to_string(c.power));
    const auto before = items();

    tap(dialog->getAddPowerButton());
    UserInfo* profile = UserInfo::getInstance();
    EXPECT_EQ(profile->getRemainPowerNum(), c.powerAfter);
    EXPECT_EQ(profile->getPropNum(UserInfo::PropCoin), c.coinsAfter);
    auto others = items();
    // With the coins put back to their old count, one comparison of the whole list shows that no
    // other item moved.
    others[UserInfo::PropCoin] = before[UserInfo::PropCoin];
    EXPECT_EQ(others, before) << "only coins change";
    loom::ui::ImageView* tip = tipOn(*dialog);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTextureName(), c.bought ? ZsGiftLayer::kTipBought : ZsGiftLayer::kTipNoCoins);
    EXPECT_EQ(tip->getPosition(), ZsGiftLayer::kTipAt);
    PropMarketLayer* market = childDialog<PropMarketLayer>(dialog.get());
    if (c.bought) {
        EXPECT_EQ(dialog->getPowerText(), "5");
        EXPECT_FALSE(dialog->getAddPowerButton()->isTouchEnabled());
        EXPECT_FALSE(dialog->getAddPowerButton()->isBright());
        EXPECT_TRUE(dialog->getPowerFull()->isVisible());
        EXPECT_EQ(dialog->getPowerBg()->getPosition(), ZsGiftLayer::kGaugeBesideFull);
        EXPECT_EQ(powerNotes, 1) << "the map's power counter hears of it";
        EXPECT_GE(propNotes, 1) << "and its coin counter";
        EXPECT_EQ(market, nullptr);
    } else {
        EXPECT_EQ(dialog->getPowerText(), std::to_string(c.power));
        EXPECT_TRUE(dialog->getAddPowerButton()->isTouchEnabled());
        EXPECT_FALSE(dialog->getPowerFull()->isVisible());
        // The counters can just go up, so a sum of zero means that neither notification came.
        EXPECT_EQ(powerNotes + propNotes, 0);
        ASSERT_NE(market, nullptr) << "the prop market opens over the dialog";
        EXPECT_EQ(market->getLocalZOrder(), ZsGiftLayer::kMarketZ);
    }
    // The tip stays a second and goes.
    step(59);
    // The same node as before, so a tip that was taken away and shown anew would fail. This is
    // frame 59; two more pass the 60 frames of a second.
    EXPECT_EQ(tipOn(*dialog), tip);
    EXPECT_FLOAT_EQ(tip->getScale(), 1.0f);
    step(2);
    EXPECT_EQ(tipOn(*dialog), nullptr);
}

// 50 and 49 coins stand on the two sides of the price.
INSTANTIATE_TEST_SUITE_P(
    Coins, PowerExchange,
    ::testing::Values(ExchangeCase{"NoPowerExactlyFiftyCoins", 0, 50, true, 5, 0},
                      // Two of the five units bought are lost to the cap.
                      ExchangeCase{"ThreePowerPlentyOfCoins", 3, 120, true, 5, 70},
                      ExchangeCase{"FortyNineCoins", 2, 49, false, 2, 49},
                      ExchangeCase{"NoCoins", 0, 0, false, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PowerDialogTest, WithPowerFullTheExchangeIsOffAndTheFullPictureShows) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setPower(5);
    // Far more than the price, so a lack of coins cannot be what stops the trade.
    setItem(UserInfo::PropCoin, 500);
    ZsGiftLayer* dialog = open<ZsGiftLayer>(kPowerZ);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPowerText(), "5");
    EXPECT_FALSE(dialog->getAddPowerButton()->isTouchEnabled());
    EXPECT_FALSE(dialog->getAddPowerButton()->isBright());
    EXPECT_TRUE(dialog->getPowerFull()->isVisible());
    EXPECT_EQ(dialog->getPowerBg()->getPosition(), ZsGiftLayer::kGaugeBesideFull);
    tap(dialog->getAddPowerButton());
    EXPECT_EQ(UserInfo::getInstance()->getPropNum(UserInfo::PropCoin), 500);
    EXPECT_EQ(tipOn(*dialog), nullptr);
}

TEST_F(PowerDialogTest, BelowFullTheGaugeStandsAloneAndThePriceIsOnTheButton) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setPower(3);
    ZsGiftLayer* dialog = open<ZsGiftLayer>(kPowerZ);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPowerText(), "3");
    EXPECT_FALSE(dialog->getPowerFull()->isVisible());
    EXPECT_EQ(dialog->getPowerBg()->getPosition(), ZsGiftLayer::kGaugeAlone);
    EXPECT_EQ(dialog->getAddPowerButton()->getTag(), ZsGiftLayer::kTagAddPower);
    loom::ui::TextBMFont* price = nullptr;
    for (loom::Node* child : dialog->getAddPowerButton()->getChildren())
        if (auto* label = dynamic_cast<loom::ui::TextBMFont*>(child)) price = label;
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getStringValue(), "50");
    EXPECT_EQ(price->getPosition(), ZsGiftLayer::kPriceAt);
}

TEST_F(PowerDialogTest, WithoutItsGaugeTheExchangeStillWorksAndEachMissingWidgetIsLoggedOnce) {
    // Has to come before the dialog is opened, which then builds itself from the reduced layout.
    useLayoutWithout(ZsGiftLayer::kLayout, {"powerBg", "powerState"});
    ASSERT_FALSE(HasFatalFailure());
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setPower(2);
    setItem(UserInfo::PropCoin, 60);
    ZsGiftLayer* dialog = open<ZsGiftLayer>(kPowerZ);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(countLogLines("has no widget \"powerBg\""), 1);
    EXPECT_EQ(countLogLines("has no widget \"powerState\""), 1);
    EXPECT_EQ(dialog->getPowerText(), "");
    tap(dialog->getAddPowerButton());
    // 2 + 5 is held at 5, and 60 - 50 leaves 10 coins, the same result as with the gauge in place.
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 5);
    EXPECT_EQ(UserInfo::getInstance()->getPropNum(UserInfo::PropCoin), 10);
}

TEST_F(PowerDialogTest, TheMarketOpenedForCoinsClosesBackOntoTheDialog) {
    startStageMap();
    ASSERT_FALSE(HasFatalFailure());
    setPower(1);
    setItem(UserInfo::PropCoin, 10);
    // Both dialogs are held by reference, because their parents are read after they have closed.
    loom::RefPtr<ZsGiftLayer> dialog = open<ZsGiftLayer>(kPowerZ);
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getAddPowerButton());
    loom::RefPtr<PropMarketLayer> market = childDialog<PropMarketLayer>(dialog.get());
    ASSERT_NE(market, nullptr);
    // The market has to finish coming in before its close button is tapped.
    step(kAppearFrames + 1);
    loom::ui::Widget* close = loom::ui::Helper::seekTouchableWidgetByName(market.get(), "CloseButton");
    ASSERT_NE(close, nullptr);
    tap(close);
    step(kAppearFrames + 1);
    EXPECT_EQ(market->getParent(), nullptr);
    EXPECT_EQ(dialog->getParent(), loom::Director::getInstance().getRunningScene()) << "the dialog is still open";
    tap(widget(dialog->getMainPanel(), "closeBtn"));
    step(kAppearFrames + 1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // 10 coins were too few and nothing was bought in the market, so power and coins end as they
    // began.
    EXPECT_EQ(UserInfo::getInstance()->getRemainPowerNum(), 1);
    EXPECT_EQ(UserInfo::getInstance()->getPropNum(UserInfo::PropCoin), 10);
}

} // namespace
