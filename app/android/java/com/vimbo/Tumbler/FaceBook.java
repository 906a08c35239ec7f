package com.vimbo.Tumbler;

/**
 * The social network: the game asks to log in and to share a picture; the application answers
 * a successful login through {@link #LoginSuccess}, on any thread.
 */
public final class FaceBook {
    /** What the application does for the game; every operation does nothing by default. */
    public interface Handler {
        default void LoginFacebook() {}
        default void shareFacebook(String path, int n) {}
    }

    private static volatile Handler handler = new Handler() {};

    private FaceBook() {}

    public static void setHandler(Handler h) { handler = h != null ? h : new Handler() {}; }

    // --- called by the game ---
    public static void LoginFacebook() { handler.LoginFacebook(); }
    public static void shareFacebook(String path, int n) { handler.shareFacebook(path, n); }

    // --- answers into the game ---
    public static native void LoginSuccess();
}
