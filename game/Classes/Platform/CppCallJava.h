#pragma once
// The game's calls into its host application: payments, analytics, social login and sharing,
// rewarded videos, the external storage folder and the exit. On desktop they go to a facade
// (guest play, no external storage, payments answered "not available" and granting nothing,
// ads and sharing logged, every call recorded: DesktopHost.h); on Android the same calls cross
// JNI to the host's classes. The build picks one of the two implementations of this interface.
#include <string>

// 0: playing as a guest, 1: logged in through the social network.
extern int gameLoginMode;

class CppCallJava {
public:
    CppCallJava() = delete;

    // The last event number sent to the host.
    static int eventValue;

    static void sendEvent(int event, int value);
    // Whether the host takes payments at all; the desktop facade takes none, so a screen that
    // sells for real money can say so instead of waiting for an answer that never comes.
    static bool canPay();
    static void letongPay(int type);
    static void yuanlangPay(int type);
    static int isSDExist();
    // The external storage folder, "" when there is none.
    static std::string getSdCardDir();
    // kind 0 a level starts, 1 it is lost, 2 it is won; `level` is "Level_%d".
    static void CountLevel(int kind, const std::string& level);
    static void UseProp(int prop);
    static void ExitGame();
    // Whether this build's host can log in through the social network: the Android host can,
    // the desktop facade cannot (its first screen then offers guest play only). Answered by the
    // build, not asked of the host, so it is not a recorded call.
    static bool hasSocialLogin();
    static void loginFacebook();
    static void shareFacebook(const std::string& path, int n);
    static void showGoogleAdsRewardedVideo();
};
