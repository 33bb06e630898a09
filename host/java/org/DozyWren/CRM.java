package org.DozyWren;

/** Stands in for customer support. Its screens go to the {@link CallLog}, and feedback earns one unread reply. */
public final class CRM {
    private static volatile int unreadCount;

    private CRM() {}

    public static void initMetadata(String player) {}

    public static void showFAQ(String player) { CallLog.record("showFAQ"); }

    public static void showSingleFAQ(String articleId, String player) { CallLog.record("showSingleFAQ", articleId); }

    public static void showInAppMessageIfExist() {}

    public static void showFeedback()
    {
        CallLog.record("showFeedback");
        if (Sandbox.succeeds("support"))
            setUnreadCount(1);
    }

    public static void showInbox()
    {
        CallLog.record("showInbox");
        setUnreadCount(0);
    }

    public static int getMailCountUnreaded() { return unreadCount; }

    private static void setUnreadCount(int count)
    {
        Sandbox.answer(() -> {
            unreadCount = count;
            onMailboxUpdated();
        });
    }

    private static native void onMailboxUpdated();
}
