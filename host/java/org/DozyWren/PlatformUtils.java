package org.DozyWren;

import java.time.DateTimeException;
import java.time.Instant;
import java.time.OffsetDateTime;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;
import java.util.UUID;
import org.DozyWren.Structs.ValueObject;

/**
 * The device services of the desktop app. Assets, language, version, times and leaving work as on a phone; the rest
 * goes to the {@link CallLog}, and what a phone would show, the {@link Opener} opens or names in the game's window. The
 * system property {@code wren.language} replaces the system's language.
 */
public final class PlatformUtils {
    private static final int VERSION_CODE = 100;
    private static final String VERSION_NAME = "1.0.0";
    private static final int SECONDS_PER_HOUR = 3600;

    private record LocalNotification(int delay, String text, int tag, HashMap<String, ValueObject> extras) {}

    private static final List<LocalNotification> notifications = new ArrayList<>();
    /** The diamonds that the survey on offer pays; 0 when there is none. */
    private static int surveyReward;

    private PlatformUtils() {}

    // The app and the device.

    public static int getVersionCode() { return VERSION_CODE; }

    public static String getVersionName() { return VERSION_NAME; }

    public static String getLanguage()
    {
        return System.getProperty("wren.language", Locale.getDefault().getLanguage());
    }

    public static String getDeviceName() { return System.getProperty("os.name") + " " + System.getProperty("os.arch"); }

    public static String createNewUniqueID() { return UUID.randomUUID().toString(); }

    /** The sorted names in a folder of the assets; none when there is no such folder. */
    public static String[] getFolderContent(String folder)
    {
        String[] names = Launcher.assetRoot().resolve(folder).toFile().list();
        if (names == null)
            return new String[0];
        Arrays.sort(names);
        return names;
    }

    public static void exitApp() { Launcher.quit(); }

    // Times are seconds since the epoch, and ISO 8601 as text.

    public static String convertTimeToString(long time) { return Instant.ofEpochSecond(time).toString(); }

    /** Also reads fractions of a second and offsets; a time without one is in UTC. Anything else gives 0. */
    public static long convertStringToTime(String text)
    {
        try {
            return DateTimeFormatter.ISO_DATE_TIME.withZone(ZoneOffset.UTC).parse(text, Instant::from).getEpochSecond();
        } catch (DateTimeException notATime) {
            return 0;
        }
    }

    public static int getTimezoneHoursOffset()
    {
        return OffsetDateTime.now().getOffset().getTotalSeconds() / SECONDS_PER_HOUR;
    }

    // Third-party services and the screens of other apps.

    public static void initAds() { CallLog.record("initAds"); }

    public static void initPush(boolean on) { CallLog.record("initPush", on); }

    public static void enableTracking(boolean on) { CallLog.record("enableTracking", on); }

    public static void setPlayfabID(String id) { CallLog.record("setPlayfabID", id); }

    public static void openURLInExternalBrowser(String url)
    {
        CallLog.record("openURLInExternalBrowser", url);
        Opener.open(url, url);
    }

    public static void sendEmail(String subject, String body, String recipient)
    {
        CallLog.record("sendEmail", subject, body, recipient);
        Opener.open(Opener.mailLink(recipient, subject, body), "a mail to " + recipient);
    }

    public static void showRateUsDialog(String storeAppId)
    {
        CallLog.record("showRateUsDialog", storeAppId);
        Opener.showNotice("the store's page for rating the game");
    }

    /** A desktop has no share sheet: it counts as shown and closed at once. */
    public static void shareSocial(String title, String message, String pictureUrl)
    {
        CallLog.record("shareSocial", title, message, pictureUrl);
        Opener.showNotice("the share sheet");
        Sandbox.answer(FacebookKit::shareSheetClosed);
    }

    public static void showSystemDialog(String message)
    {
        CallLog.record("showSystemDialog", message);
        Opener.say(message);
    }

    // Local notifications. They are kept, but a desktop never shows them.

    public static void scheduleLocalNotification(int delay, String text, int tag, HashMap<String, ValueObject> extras)
    {
        CallLog.record("scheduleLocalNotification", delay, text, tag, new TreeMap<>(extras));
        notifications.add(new LocalNotification(delay, text, tag, extras));
    }

    public static void unscheduleLocalNotificationsWithTag(int tag)
    {
        CallLog.record("unscheduleLocalNotificationsWithTag", tag);
        notifications.removeIf(notification -> notification.tag() == tag);
    }

    public static void unscheduleLocalNotifications()
    {
        CallLog.record("unscheduleLocalNotifications");
        notifications.clear();
    }

    /** What is scheduled: a map for each notification, with its "delay", "text" and "tag" beside its extras. */
    static Object[] getScheduledNotifications()
    {
        List<Map<String, ValueObject>> described = new ArrayList<>();
        for (LocalNotification notification : notifications) {
            Map<String, ValueObject> fields = new HashMap<>(notification.extras());
            fields.put("delay", new ValueObject(notification.delay()));
            fields.put("text", new ValueObject(notification.text()));
            fields.put("tag", new ValueObject(notification.tag()));
            described.add(fields);
        }
        return described.toArray();
    }

    /** Acts as if the player had opened the app from a notification with these extras. */
    static void openFromNotification(HashMap<String, ValueObject> extras, boolean oneByOne)
    {
        if (oneByOne)
            extras.forEach((key, value) -> EngineThread.post(() -> processExtrasNativeOne(key, value)));
        else
            EngineThread.post(() -> processExtrasNative(extras));
    }

    // Surveys. None is available until one is offered, and showing it counts as answering it.

    static void offerSurvey(int reward) { surveyReward = reward; }

    public static boolean isSurveyAvailable() { return surveyReward > 0; }

    public static void showSurvey()
    {
        CallLog.record("showSurvey");
        int reward = surveyReward;
        surveyReward = 0;
        if (reward > 0)
            EngineThread.post(() -> onSurveyReward(reward));
    }

    private static native void onSurveyReward(int amount);

    private static native void processExtrasNative(HashMap<String, ValueObject> extras);

    private static native void processExtrasNativeOne(String key, ValueObject value);
}
