package com.dudezizidare.testing;

import java.util.stream.Collectors;

/** Shows what arrives on the Java side, and misbehaves on request. */
public final class Probe {
    private Probe() {}

    public static String codePoints(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    public static String textOf(int[] codePoints) {
        return new String(codePoints, 0, codePoints.length);
    }

    public static String[] echo(String[] texts) {
        return texts;
    }

    public static int length(int[] numbers) {
        return numbers.length;
    }

    public static String nullText() {
        return null;
    }

    public static String[] nullTexts() {
        return null;
    }

    public static int throwing() {
        throw new IllegalStateException("scuttled");
    }
}
