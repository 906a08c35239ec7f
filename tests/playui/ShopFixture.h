#pragma once
// The shop, the purchase dialog and the bag over the stage map (reached through the real scene
// manager, headless), with a new profile for every test.
#include "playui/DialogFixture.h"

#include "Common/BagLayer.h"
#include "GameData/UserInfo.h"
#include "SelectStage/BuyPropLayer.h"
#include "SelectStage/PropMarketLayer.h"
#include "SelectStage/SelectStage.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"

#include <algorithm>
#include <cstring>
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
    static void setCount(int id, int n) { profile().changePropNum(id, n - profile().getPropNum(id)); }
    static loom::Scene& scene() { return *loom::Director::getInstance().getRunningScene(); }
    // On the stage map the shop's dialogs go onto the map's own layer.
    static loom::Node* mapLayer() { return SelectStage::selectStageLayer; }
    static bool sameRecord(const ProfileRecord& a, const ProfileRecord& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    // A shop on the given tab over the running scene, come in.
    PropMarketLayer* openMarket(int tab) {
        PropMarketLayer::setSelectedItemType(tab);
        return openMarket();
    }
    // A shop on whatever tab is stored.
    PropMarketLayer* openMarket() {
        PropMarketLayer* market = PropMarketLayer::create();
        if (!market) return nullptr;
        scene().addChild(market, 3);
        step(kAppearFrames + 1);
        return market;
    }

    // Scrolls the shop's list so that the named widget is in view, and taps it.
    void tapInList(PropMarketLayer& market, const std::string& name) {
        loom::ui::ListView* list = market.getList();
        ASSERT_NE(list, nullptr);
        loom::ui::Widget* target = widget(list, name);
        ASSERT_NE(target, nullptr) << name;
        loom::ui::Widget* item = target;
        while (item->getWidgetParent() && list->getIndex(item) < 0) item = item->getWidgetParent();
        const float inner = list->getInnerContainerSize().height;
        const float range = inner - list->getSize().height;
        const float fromTop = inner - (item->getPositionY() + item->getSize().height * (1 - item->getAnchorPoint().y));
        if (range > 0) list->jumpToPercentVertical(std::clamp(100 * fromTop / range, 0.0f, 100.0f));
        tap(target);
    }

    // The short notice the shop shows now, "" when none.
    static std::string shortTips(PropMarketLayer& market) {
        for (loom::Node* child : market.getChildren())
            if (auto* image = dynamic_cast<loom::ui::ImageView*>(child)) return image->getTextureName();
        return "";
    }
};
