package org.DozyWren;

/**
 * Stands in for customer support. Its screens go to the {@link CallLog} and are named in a notice in the game's window;
 * feedback earns one unread reply.
 */
public final class CRM {
    private static volatile int unreadCount;

    private CRM() {}

    public static void initMetadata(String player) {}

    public static void showFAQ(String player)
    {
        CallLog.record("showFAQ");
        Opener.showNotice("the help pages");
    }

    public static void showSingleFAQ(String articleId, String player)
    {
        CallLog.record("showSingleFAQ", articleId);
        Opener.showNotice(describeArticle(articleId));
    }

    public static void showInAppMessageIfExist() {}

    public static void showFeedback()
    {
        CallLog.record("showFeedback");
        Opener.showNotice("the feedback form of support");
        if (Sandbox.succeeds("support"))
            setUnreadCount(1);
    }

    public static void showInbox()
    {
        CallLog.record("showInbox");
        Opener.showNotice("the messages from support");
        setUnreadCount(0);
    }

    public static int getMailCountUnreaded() { return unreadCount; }

    /** The articles that the game asks for by id. */
    private static String describeArticle(String articleId)
    {
        return switch (articleId)
        {
        case "1" -> "the help page \"How do I win?\"";
        case "10" -> "the help page \"How to play\"";
        case "PRIVACY" -> "the privacy statement";
        case "TERMS" -> "the terms of use";
        default -> "the help page " + articleId;
        };
    }

    private static void setUnreadCount(int count)
    {
        Sandbox.answer(() -> {
            unreadCount = count;
            onMailboxUpdated();
        });
    }

    private static native void onMailboxUpdated();
}
