#pragma once
// The purchase in flight: which payment channel the host uses, which product was asked for last,
// and the screen that asked.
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
    static gameSdk* getInstance();
    gameSdk(const gameSdk&) = delete;
    gameSdk& operator=(const gameSdk&) = delete;

    void setCurrSdk(SDK_ENUM sdk) { _sdk = sdk; }
    SDK_ENUM getCurrSdk() const { return _sdk; }

    // Remembers the product and asks the host to sell it.
    void gamePay(int type);
    void confirmPay();
    int getPayType() const { return _payType; }
    void setPayLayer(loom::Layer* layer) { _payLayer = layer; }
    loom::Layer* getPayLayer() const { return _payLayer; }
    void initID(const std::string& id);
    const std::vector<std::string>& getUserIds() const { return _userIds; }

private:
    gameSdk() = default;
    SDK_ENUM _sdk = SdkLetong;
    int _payType = -1;
    loom::Layer* _payLayer = nullptr;
    std::vector<std::string> _userIds;
};
