package com.vimbo.Tumbler;

/** A host that offers none of the methods the game calls, and no social network class. */
public final class vimboCandyGame {
    private vimboCandyGame() {}

    public static native void AdsCoin();
}
