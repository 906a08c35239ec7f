#pragma once
// The purchase in flight: which payment channel the host uses, which product was asked for last,
// and the screen that asked. A purchase is granted at most once: the host's result takes the
// product out of flight, so a repeated or unasked-for result grants nothing.
#include <string>
#include <vector>

namespace loom {
class Layer;
}

enum SDK_ENUM : int {
    SdkLetong = 0,
    SdkYuanlang = 1,
};

class gameSdk {
public:
    static constexpr int kNoPurchase = -1;

    static gameSdk* getInstance();
    gameSdk(const gameSdk&) = delete;
    gameSdk& operator=(const gameSdk&) = delete;

    void setCurrSdk(SDK_ENUM sdk) { _sdk = sdk; }
    SDK_ENUM getCurrSdk() const { return _sdk; }

    // Remembers the product and asks the host to sell it.
    void gamePay(int type);
    void confirmPay();
    // The product in flight, kNoPurchase when none is.
    int getPayType() const { return _payType; }
    // The host says the purchase in flight went through (main thread): products 0..3 are
    // 30, 65, 165 and 340 coins, 4 is five each of items 0..3, 5 the market's gift of five of
    // every booster. With nothing in flight it grants nothing and logs one line.
    void payResult();
    void setPayLayer(loom::Layer* layer) { _payLayer = layer; }
    loom::Layer* getPayLayer() const { return _payLayer; }
    void initID(const std::string& id);
    const std::vector<std::string>& getUserIds() const { return _userIds; }

private:
    gameSdk() = default;
    SDK_ENUM _sdk = SdkLetong;
    int _payType = kNoPurchase;
    loom::Layer* _payLayer = nullptr;
    std::vector<std::string> _userIds;
};
