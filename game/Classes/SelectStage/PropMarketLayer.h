#pragma once
// The candy shop. Three tabs share one scrolling list: coin packs sold for real money through
// the host, boosters sold for coins, and booster packages sold through the host. A booster
// bought here is paid and granted at once; what the host sells is granted only when the host
// reports the payment (on desktop it never does: the shop then says that such purchases need
// the mobile app).
//
// The tab shown is kept between openings; callers pick one with setSelectedItemType before
// create(). While a purchase dialog (BuyPropLayer) is open the shop hides itself, and it shows
// the purchase-success panel (BuyPropSucceeLayer) when the host grants a gift code.
#include "Common/BaseLayer.h"
#include "core/RefPtr.h"
#include "ui/ListView.h"

#include <array>
#include <string>

class BuyPropSucceeLayer;

class PropMarketLayer : public BaseLayer {
public:
    static constexpr const char* kLayout = "shopUI_1.json";
    static constexpr float kAppearTime = 0.5f;

    enum Tab : int { TabCoins = 0, TabProps = 1, TabPackages = 2, kTabCount = 3 };

    static constexpr int kTagClose = 550;
    static constexpr int kTagFirstTab = 551;       // "ItemButton1".."ItemButton3": 551..553
    static constexpr int kTagList = 554;           // the list, a child of "promarket_bg"
    static constexpr int kTagFirstCoinRow = 560;   // 560..563
    static constexpr int kTagFirstPropRow = 570;   // 570..581
    static constexpr int kTagFirstPackage = 591;   // 591, 592

    // A coin pack: the coins it shows, its button's picture, the host's product number.
    struct CoinPack {
        const char* coins;
        const char* button;
        int product;
    };
    static constexpr std::array<CoinPack, 4> kCoinPacks = {{{"340", "shop/ButtonB1.png", 3},
                                                            {"165", "shop/ButtonB2.png", 2},
                                                            {"65", "shop/ButtonB3.png", 1},
                                                            {"30", "shop/ButtonB4.png", 0}}};

    // A booster row: its price in coins and the item it grants, one of it; kGrantsPower grants
    // five power instead. Row n shows the icon "shop/PropType<n>.png"; its text is the value of
    // the item's key in the shop's configuration file (kPropInfoKeys).
    static constexpr int kGrantsPower = -1;
    static constexpr int kPowerGrant = 5;
    struct PropRow {
        int price;
        int item;
    };
    static constexpr std::array<PropRow, 12> kPropRows = {{{50, kGrantsPower},
                                                           {40, 1},
                                                           {30, 2},
                                                           {30, 3},
                                                           {30, 4},
                                                           {40, 5},
                                                           {30, 6},
                                                           {30, 7},
                                                           {30, 8},
                                                           {30, 9},
                                                           {40, 10},
                                                           {40, 11}}};
    // The keys of the shop's configuration file that hold the text of each row, by row.
    static constexpr std::array<const char*, 12> kPropInfoKeys = {
        "PropLife",        "PropMoreStep", "PropBrush",   "PropCrush",   "PropColorfulIn", "PropMoreTime",
        "PropResort",      "PropColorfulOut", "PropBombOut", "PropStripOut", "PropTimeOut", "PropStepOut"};
    static constexpr const char* kConfigFile = "Image/PropMarket/PropMarketData.xml";

    // The host's product number of each package button.
    static constexpr std::array<int, 2> kPackageProducts = {4, 5};

    // The short notices: too few coins, bought, and (on desktop) "needs the mobile app".
    static constexpr const char* kTipsNoCoins = "shop/ShortTips0.png";
    static constexpr const char* kTipsNoHost = "shop/ShortTips1.png";
    static constexpr const char* kTipsBought = "shop/ShortTips2.png";
    static constexpr float kTipsTime = 1.0f;
    static constexpr int kTipsZ = 100;

    // The open shop, null while none is.
    static PropMarketLayer* propMarketLayer;
    // The tab shown: 0 coins, 1 boosters, 2 packages.
    static int selectedItemType;

    static PropMarketLayer* create();
    // Stores the tab (0..2; any other value keeps the old one); an open shop shows it at once.
    static void setSelectedItemType(int tab);
    // The host's gift grants that the shop hands out: gift 3 is five of every booster 1..11.
    // Any other gift number grants nothing.
    static void getGift(int gift);

    PropMarketLayer();
    bool init() override;
    void update(float dt) override;

    void layerAppear(float t);
    void layerDisappear(float t);
    // Puts the list of the selected tab in place of the old one.
    void createListInfo();
    void marketTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    // A picture at the centre of the screen for a moment (kTipsTime), then gone.
    void showShortTips(const std::string& picture);

    // --- what tests look at ---
    loom::ui::Widget* getLayout() const { return _layout.get(); }
    loom::ui::ListView* getList() const;
    loom::ui::Widget* getTabButton(int tab) const;
    BuyPropSucceeLayer* getSucceePanel() const { return _succeePanel.get(); }

protected:
    ~PropMarketLayer() override;

private:
    void showTabButtons();
    void fillCoinRows(loom::ui::ListView& list);
    void fillPropRows(loom::ui::ListView& list);
    void fillPackages(loom::ui::ListView& list);
    loom::ui::Widget* makeRow(const std::string& icon) const;
    void buyProp(int row);
    void buyFromHost(int product);
    void addSucceePanel();

    loom::RefPtr<loom::ui::Widget> _layout;
    loom::RefPtr<BuyPropSucceeLayer> _succeePanel;
    bool _leaving = false;
};
