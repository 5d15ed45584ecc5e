package com.dudezizidare.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.lang.ProcessBuilder.Redirect;
import java.net.HttpURLConnection;
import java.net.URL;

/** Fetches and opens web addresses: http and https, and nothing else. */
public final class Web {
    public static final String USER_AGENT = "VirodOfBrimhaul (Linux desktop)";

    private static final String OPENER = "xdg-open";
    private static final int TIMEOUT_MILLISECONDS = 20_000;
    // The machine's heap is small, and the shell fetches nothing larger than an icon.
    private static final int MAX_BYTES = 4 << 20;

    private static boolean opensAddresses;

    private Web() {}

    static void setOpensAddresses(boolean opens) {
        opensAddresses = opens;
    }

    /** Shows the page in the person's browser, which starts off the caller's thread. */
    public static void open(String address) throws IOException {
        requireWebAddress(address);
        Host.report("address", address);
        if (opensAddresses) {
            Device.BROWSER.post(() -> startBrowser(address));
        }
    }

    private static void startBrowser(String address) throws IOException {
        new ProcessBuilder(OPENER, address)
            .redirectOutput(Redirect.DISCARD)
            .redirectError(Redirect.DISCARD)
            .start();
    }

    /** The whole body of a successful answer. */
    public static byte[] fetch(String address) throws IOException {
        requireWebAddress(address);
        if (!Device.isConnected()) {
            throw new IOException("no network for " + address);
        }
        HttpURLConnection connection = (HttpURLConnection) new URL(address).openConnection();
        connection.setConnectTimeout(TIMEOUT_MILLISECONDS);
        connection.setReadTimeout(TIMEOUT_MILLISECONDS);
        connection.setRequestProperty("User-Agent", USER_AGENT);
        connection.setRequestProperty("Connection", "close");
        try {
            return readBody(connection);
        } catch (IOException failure) {
            throw new IOException("cannot fetch " + address + ": " + failure.getMessage(), failure);
        } finally {
            connection.disconnect();
        }
    }

    private static byte[] readBody(HttpURLConnection connection) throws IOException {
        if (connection.getResponseCode() != HttpURLConnection.HTTP_OK) {
            throw new IOException("status " + connection.getResponseCode());
        }
        try (InputStream stream = connection.getInputStream()) {
            byte[] body = stream.readNBytes(MAX_BYTES);
            if (stream.read() != -1 || body.length < connection.getContentLengthLong()) {
                throw new IOException("the answer is too large or was cut short");
            }
            return body;
        }
    }

    private static void requireWebAddress(String address) throws IOException {
        if (!address.matches("(?i)https?://\\P{Cntrl}+")) {
            throw new IOException("\"" + address + "\" is not a web address");
        }
    }
}
