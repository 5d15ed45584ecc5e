package com.dudezizidare.desktop;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.net.URLDecoder;
import java.net.URLEncoder;
import java.util.Map;
import java.util.TreeMap;

/**
 * Texts under keys, kept as a journal of URL-encoded "key=value" lines in which the last line of a
 * key holds. A save appends one line, so it is cheap, and a kill can tear that line at worst.
 */
public final class KeyValueStore {
    private static final int MAX_STALE_LINES = 1000;

    private final Folder folder;
    private final String file;
    private final Map<String, String> values = new TreeMap<>();
    private int lineCount;
    // While the journal may end in half a line, nothing can be appended to it.
    private boolean torn;

    KeyValueStore(Folder folder, String file) throws IOException {
        this.folder = folder;
        this.file = file;

        String[] lines = folder.readText(file).split("\n", -1);
        lineCount = lines.length - 1;
        torn = !lines[lineCount].isEmpty();
        for (int i = 0; i < lineCount; ++i) {
            load(lines[i]);
        }
    }

    public synchronized String get(String key, String fallback) {
        return values.getOrDefault(key, fallback);
    }

    /** A value that is no whole number counts as missing. */
    public long getLong(String key, long fallback) {
        try {
            String text = get(key, null);
            return text == null ? fallback : Long.parseLong(text);
        } catch (NumberFormatException notANumber) {
            return fallback;
        }
    }

    public synchronized void put(String key, String value) throws IOException {
        if (value.equals(values.put(key, value)) && !torn) {
            return;
        }
        boolean rewriting = torn || lineCount >= values.size() + MAX_STALE_LINES;
        torn = true;
        if (rewriting) {
            rewrite();
        } else {
            folder.append(file, line(key, value));
            ++lineCount;
        }
        torn = false;
    }

    private void rewrite() throws IOException {
        StringBuilder journal = new StringBuilder();
        values.forEach((key, value) -> journal.append(line(key, value)));
        folder.writeText(file, journal.toString());
        lineCount = values.size();
    }

    private void load(String line) {
        try {
            String[] pair = line.split("=", 2);
            values.put(URLDecoder.decode(pair[0], UTF_8), URLDecoder.decode(pair[1], UTF_8));
        } catch (IllegalArgumentException | IndexOutOfBoundsException damaged) {
            Host.logFailure("shell: skipped a damaged line of " + file);
        }
    }

    private static String line(String key, String value) {
        return URLEncoder.encode(key, UTF_8) + "=" + URLEncoder.encode(value, UTF_8) + "\n";
    }
}
