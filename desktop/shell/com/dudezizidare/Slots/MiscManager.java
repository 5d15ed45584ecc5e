package com.dudezizidare.Slots;

/** The library's callbacks for the shell's MiscManager, under the names that it exports. */
public final class MiscManager {
    private MiscManager() {}

    public static native void nativeIconImageCallBack(String path);
    public static native void nativeHttpRequestCallBack(String name, String data);
    public static native void nativeTextCallBack(String text);
    public static native void nativeCrossPromoCallBack();
}
