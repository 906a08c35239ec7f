package com.qorvent.jollyDrops;

/**
 * The application's answers to the game's events and its exit request; callable on any thread.
 */
public final class JavaCallCpp {
    private JavaCallCpp() {}

    /** The answer to an event the game sent (vimboCandyGame.sendEvent). */
    public static native void PayScucess();
    public static native void PayFailed();
    /** The player confirmed leaving: the game's main loop ends. */
    public static native void ExitGame();
}
