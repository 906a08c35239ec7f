package jvmtest;

/** The test's handle on the game inside the native library (app/android/jni/JvmTestEntry.cpp). */
final class Game {
    private Game() {}

    static native void captureLog();
    static native boolean start(String resources, String dataDir);
    static native int step(int frames);
    static native void stop();
    static native boolean isEnding();
    static native int propNum(int id);
    static native int loginMode();
    static native int sceneType();
    static native int giftNotices();
    static native void pay(int type);
    static native int payType();
    static native String userId();
    static native String callEveryHostMethod(String sharePath);
    static native String[] takeLogLines();
}
