#pragma once
// PLACEHOLDER purchase bridge: only the channel choice of the start-up sequence. The real
// bridge (purchases in flight, the host calls) replaces this file.
enum SDK_ENUM {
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

private:
    gameSdk() = default;
    SDK_ENUM _sdk = SdkLetong;
};
