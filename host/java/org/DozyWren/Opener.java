package org.DozyWren;

import java.io.File;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/**
 * What a phone opens in another app: a web page, the mail composer, the help pages of support. The desktop opens a
 * link with its opener ({@code xdg-open}) where it finds one on its {@code PATH}; otherwise, and for what has no link,
 * a short notice in the game's window names what would open.
 *
 * <p>The system property {@code wren.openLinks=false} keeps every link in the window, as the tests do, and
 * {@code wren.opener} names another opener.
 */
final class Opener {
    private Opener() {}

    /** Opens the link, or tells in the window that {@code what} would open. */
    static void open(String link, String what)
    {
        if (!linksAllowed() || !startOpener(link))
            showNotice(what);
    }

    /** Tells in the window that {@code what} would open. */
    static void showNotice(String what) { say("On a phone, " + what + " would open now."); }

    /** Shows the text in the window for a moment. */
    static void say(String text) { EngineThread.post(() -> nativeShowNotice(text)); }

    /** A mail composer's link: {@code mailto:} the recipient, with the subject and the body. */
    static String mailLink(String recipient, String subject, String body)
    {
        return "mailto:" + encode(recipient) + "?subject=" + encode(subject) + "&body=" + encode(body);
    }

    private static String encode(String text)
    {
        // A mail link spells a blank %20, where a form would write +.
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    /** A game with a window has a display to open links on; a trial run has neither. */
    private static boolean linksAllowed()
    {
        return !Launcher.isHeadless() && Boolean.parseBoolean(System.getProperty("wren.openLinks", "true"));
    }

    /** The link is one argument of the opener, and no shell reads it. */
    private static boolean startOpener(String link)
    {
        String opener = findOpener();
        if (opener == null)
            return false;
        try {
            new ProcessBuilder(opener, link)
                .redirectInput(ProcessBuilder.Redirect.from(new File("/dev/null")))
                .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                .redirectError(ProcessBuilder.Redirect.DISCARD)
                .start();
            return true;
        } catch (IOException cannotStart) {
            System.err.println("Cannot open " + link + " with " + opener + ": " + cannotStart.getMessage());
            return false;
        }
    }

    private static String findOpener()
    {
        String opener = System.getProperty("wren.opener", "xdg-open");
        if (opener.contains(File.separator))
            return new File(opener).canExecute() ? opener : null;
        for (String folder : System.getenv().getOrDefault("PATH", "").split(File.pathSeparator)) {
            File candidate = new File(folder, opener);
            if (!folder.isEmpty() && candidate.canExecute())
                return candidate.getPath();
        }
        return null;
    }

    private static native void nativeShowNotice(String text);
}
