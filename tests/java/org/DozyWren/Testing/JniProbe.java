package org.DozyWren.Testing;

/** The Java end of the tests of the engine's JNI helpers. */
final class JniProbe {
    private JniProbe() {}

    static String describe(boolean flag, int whole, long large, float single, double real, String text)
    {
        return flag + " " + whole + " " + large + " " + single + " " + real + " " + text;
    }

    static int countCodePoints(String text) { return text.codePointCount(0, text.length()); }

    static String[] withNullAppended(String[] texts) { return java.util.Arrays.copyOf(texts, texts.length + 1); }

    static String shoutThroughNative(String text) { return nativeShout(text); }

    private static native String nativeShout(String text);
}
