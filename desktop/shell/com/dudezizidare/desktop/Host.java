package com.dudezizidare.desktop;

/** The program that started this machine. It binds these methods itself. */
public final class Host {
    private Host() {}

    /** Tells the person what a phone would have shown. For the main thread only. */
    public static native void report(String kind, String... details);

    /** Writes to the game's log, from any thread. */
    public static native void logFailure(String line);
}
