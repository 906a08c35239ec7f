#pragma once
// The analytics facade: level starts, losses and wins go to the host's counters, and so do the
// props chosen before a level when they are used; the other reports are accepted and dropped.
class UmengSdk {
public:
    UmengSdk() = delete;

    static void startLevel(int level);
    static void finishLevel(int level);
    static void failLevel(int level);
    static void useProp(int prop, int count, double price);
    static void beginScene(const char* name);
    static void endScene(const char* name);
    static void payCoin(double money, int coins, double source);
    static void payProp(int prop, int count, double price);
};
