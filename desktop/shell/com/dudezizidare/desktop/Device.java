package com.dudezizidare.desktop;

import com.tolvane.tvejavalib.TVERenderer;
import java.io.IOException;
import java.nio.file.Path;
import java.util.UUID;

/** The desktop as the shell's classes see it: what a phone would give an application. */
public final class Device {
    private static final String ID_FILE = "device-id";

    public static final Worker DOWNLOADS = new Worker("downloads");
    public static final Worker SOCIAL = new Worker("social");
    private static final Worker STARTUP = new Worker("startup");
    // Starting a program takes a good part of a frame.
    static final Worker BROWSER = new Worker("browser");

    private static Folder data;
    private static Folder documents;
    private static KeyValueStore store;
    private static IconCache icons;
    private static Path applicationPackage;
    private static String proposedId;
    private static Thread mainThread;
    private static volatile boolean connected = true;
    private static volatile boolean screenKeptOn;

    private Device() {}

    static void loadLibrary(String path) {
        System.load(path);
    }

    /** Called by the host once the library is loaded; true unless it throws. */
    static boolean start(String dataFolder, String packagePath, String deviceId, boolean testing)
        throws IOException {
        mainThread = Thread.currentThread();
        data = new Folder(Path.of(dataFolder));
        documents = data.child("documents");
        store = new KeyValueStore(data, "key-values");
        icons = new IconCache(documents.child("icons"), new KeyValueStore(data, "icon-versions"));
        applicationPackage = Path.of(packagePath).toAbsolutePath();
        proposedId = deviceId;
        if (proposedId.isEmpty() && data.readText(ID_FILE).isBlank()) {
            // The first random identifier seeds the secure generator, which takes a tenth of a
            // second: here, and not in the frame that first asks for the device's.
            STARTUP.post(UUID::randomUUID);
        }
        Web.setOpensAddresses(!testing);
        TVERenderer.nativeSetPackagePath(applicationPackage.toString());
        return true;
    }

    static void waitUntilIdle() throws InterruptedException {
        DOWNLOADS.waitUntilIdle();
        SOCIAL.waitUntilIdle();
        STARTUP.waitUntilIdle();
        BROWSER.waitUntilIdle();
    }

    static void stop() throws InterruptedException {
        DOWNLOADS.stop();
        SOCIAL.stop();
        STARTUP.stop();
        BROWSER.stop();
    }

    public static Folder data() {
        return data;
    }

    public static Folder documents() {
        return documents;
    }

    public static KeyValueStore store() {
        return store;
    }

    public static IconCache icons() {
        return icons;
    }

    public static Path applicationPackage() {
        return applicationPackage;
    }

    /** Made on first use and kept: the server knows a guest by it. */
    public static synchronized String id() throws IOException {
        String id = data.readText(ID_FILE).strip();
        if (id.isEmpty()) {
            id = proposedId.isEmpty() ? UUID.randomUUID().toString() : proposedId;
            data.writeText(ID_FILE, id);
        }
        return id;
    }

    public static boolean isMainThread() {
        return Thread.currentThread() == mainThread;
    }

    public static boolean isConnected() {
        return connected;
    }

    static void setConnected(boolean value) {
        connected = value;
    }

    static boolean keepsScreenOn() {
        return screenKeptOn;
    }

    public static void keepScreenOn(boolean on) {
        screenKeptOn = on;
    }
}
