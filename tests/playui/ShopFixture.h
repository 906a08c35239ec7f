#pragma once
// The shop, the purchase dialog and the bag on the stage map (the real scene manager, a headless
// scene), with a new profile for every test.
#include "playui/DialogFixture.h"

#include "Common/BagLayer.h"
#include "GameData/UserInfo.h"
#include "SelectStage/BuyPropLayer.h"
#include "SelectStage/PropMarketLayer.h"
#include "core/Director.h"
#include "core/Scene.h"

#include <string>

class ShopFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        PropMarketLayer::selectedItemType = PropMarketLayer::TabCoins;
    }

    static UserInfo& profile() { return *UserInfo::getInstance(); }
    static int coins() { return profile().getPropNum(UserInfo::PropCoin); }
    static void setCoins(int n) { profile().changePropNum(UserInfo::PropCoin, n - coins()); }
    static loom::Scene& scene() { return *loom::Director::getInstance().getRunningScene(); }

    // A shop on the given tab, over the running scene, come in.
    PropMarketLayer* openMarket(int tab) {
        PropMarketLayer::setSelectedItemType(tab);
        PropMarketLayer* market = PropMarketLayer::create();
        if (!market) return nullptr;
        scene().addChild(market, 3);
        step(kAppearFrames + 1);
        return market;
    }

    // The widget of that name inside the open shop's list.
    static loom::ui::Widget* inList(PropMarketLayer& market, const std::string& name) {
        return widget(market.getList(), name);
    }

    // The short notice the shop shows now, "" when none.
    static std::string shortTips(PropMarketLayer& market) {
        for (loom::Node* child : market.getChildren())
            if (auto* image = dynamic_cast<loom::ui::ImageView*>(child)) return image->getTextureName();
        return "";
    }
};
