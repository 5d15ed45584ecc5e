package com.tolvane.tvejavalib;

/** The library's entries for the thread that owns the drawing surface. */
public final class TVERenderer {
    private TVERenderer() {}

    public static native void nativeSetPackagePath(String path);

    /** Starts the game; a later call, for a new surface, reloads its shaders and textures. */
    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    /** Phases: 0 began, 1 moved, 2 ended, 3 cancelled. In window pixels, y downward. */
    public static native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
