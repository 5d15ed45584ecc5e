package com.tolvane.tvejavalib;

/** The keys of the device, as the activity hands them to the library. */
public final class TVEActivity {
    private TVEActivity() {}

    public static native void nativeHandleHomeButton();

    /** True when the game has consumed the key. */
    public static native boolean nativeHandleBackButton();
}
