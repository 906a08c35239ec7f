/*
 * Sends the stored product number to the payment channel selected in _sdk and turns the host's
 * result into coins, props or a gift. The result itself names no product, so the grant rests on
 * _payType alone: gamePay has to come first, and a second gamePay before the result replaces the
 * first product.
 */
#include "Platform/gameSdk.h"

#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "SelectStage/PropMarketLayer.h"
#include "core/Log.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<int, 4> kCoinProducts = {30, 65, 165, 340};
constexpr int kStarterPackProduct = 4;
constexpr int kStarterPackCount = 5;
constexpr int kGiftProduct = 5;
constexpr int kAllBoostersGift = 3;

}  // namespace

gameSdk* gameSdk::getInstance() {
    static gameSdk* instance = new gameSdk();
    return instance;
}

void gameSdk::gamePay(int type) {
    _payType = type;
    confirmPay();
}

void gameSdk::confirmPay() {
    switch (_sdk) {
    case SdkLetong: CppCallJava::letongPay(_payType); break;
    case SdkYuanlang: CppCallJava::yuanlangPay(_payType); break;
    }
}

void gameSdk::initID(const std::string& id) { _userIds = {id}; }

void gameSdk::payResult() {
    if (_payType == kNoPurchase) {
        loom::log("gameSdk: a payment result came with no purchase in flight; nothing granted");
        return;
    }
    // Taken out of flight before granting, so a repeated result stops at the check above; an
    // unknown product is cleared too.
    const int type = std::exchange(_payType, kNoPurchase);
    UserInfo* profile = UserInfo::getInstance();
    if (type >= 0 && type < static_cast<int>(kCoinProducts.size())) {
        // The product number is the index here: type 2 adds 165 coins.
        profile->changePropNum(UserInfo::PropCoin, kCoinProducts[static_cast<size_t>(type)]);
    } else if (type == kStarterPackProduct) {
        for (int id = UserInfo::PropLife; id <= UserInfo::PropCrush; ++id) profile->changePropNum(id, kStarterPackCount);
    } else if (type == kGiftProduct) {
        PropMarketLayer::getGift(kAllBoostersGift);
    } else {
        loom::log("gameSdk: there is no product %d; nothing granted", type);
    }
}
