package com.vimbo.Tumbler;

/**
 * The game's calls into the application (payments, analytics, external storage, rewarded
 * videos, the exit) and the application's answers back into the game. The game calls the static
 * methods below on its own thread; what they do is the installed handler's business (the
 * activity installs one that talks to the payment, ad and analytics providers). The native
 * methods may be called on any thread: the game applies them on its main thread before its
 * next frame.
 */
public final class vimboCandyGame {
    /** What the application does for the game; every operation does nothing by default. */
    public interface Handler {
        default void sendEvent(int event) {}
        default void pay(int type) {}
        default int isSDExist() { return 0; }
        default String getSDPath() { return ""; }
        default void startLevel(String level) {}
        default void failLevel(String level) {}
        default void finishLevel(String level) {}
        default void userProp(int prop) {}
        default void ExitGame() {}
        default void showGoogleAdsRewardedVideo() {}
    }

    private static volatile Handler handler = new Handler() {};

    private vimboCandyGame() {}

    public static void setHandler(Handler h) { handler = h != null ? h : new Handler() {}; }

    // --- called by the game ---
    public static void sendEvent(int event) { handler.sendEvent(event); }
    public static void pay(int type) { handler.pay(type); }
    public static int isSDExist() { return handler.isSDExist(); }
    public static String getSDPath() { return handler.getSDPath(); }
    public static void startLevel(String level) { handler.startLevel(level); }
    public static void failLevel(String level) { handler.failLevel(level); }
    public static void finishLevel(String level) { handler.finishLevel(level); }
    public static void userProp(int prop) { handler.userProp(prop); }
    public static void ExitGame() { handler.ExitGame(); }
    public static void showGoogleAdsRewardedVideo() { handler.showGoogleAdsRewardedVideo(); }

    // --- answers into the game ---
    /** The purchase the game asked for last went through. */
    public static native void payResult();
    /** A rewarded video was watched to the end. */
    public static native void AdsCoin();
    /** A gift code was accepted. */
    public static native void getDuiHuanGoods(String code);
    public static native void setSdkAndUserID(String id);
    public static native void setSdkAndPayTactics(String tactics);
    public static native void getPayResultJNI();
    public static native void getSDKInfoJNI();
}
