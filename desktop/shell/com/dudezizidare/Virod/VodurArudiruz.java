package com.dudezizidare.Virod;

/** The game's activity. The host ends the process once the game has asked to quit. */
public final class VodurArudiruz {
    private static volatile boolean quitRequested;

    private VodurArudiruz() {}

    public static void QuitGame() {
        quitRequested = true;
    }

    static boolean isQuitRequested() {
        return quitRequested;
    }
}
