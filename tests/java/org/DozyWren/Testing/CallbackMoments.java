package org.DozyWren.Testing;

import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.DozyWren.Launcher;
import org.DozyWren.Structs.Payment;
import org.DozyWren.Structs.ShopPrices;
import org.DozyWren.Structs.SocialUser;
import org.DozyWren.Structs.ValueObject;

/**
 * Runs the game once through the desktop's launcher without a window, as a phone's Java layer would, and checks the
 * diamonds that the profile gains in the run. {@code report} calls every native of the Java layer before the start, in
 * the first and the second frame, and after the stop, among them a purchase of a pack and a survey's reward; {@code
 * kept} reports nothing and expects what the saves kept from the stop of a {@code report}; {@code nothing} expects no
 * gain; {@code start} only starts and stops, as a first run that makes the profile. The save folder is {@code
 * wren.saves}; the process ends with 1 when the gain is another.
 */
final class CallbackMoments {
    private static final String PACK = "org.dozywren.diamonds_110";
    private static final int PACK_DIAMONDS = 110;
    private static final int[] REWARDS = {1, 2, 4, 8};
    /** Enough to get through the splash screen and the loading. */
    private static final int FRAMES = 600;
    private static final Pattern DIAMONDS = Pattern.compile("<key>HardCurrency</key>\\s*<integer>(-?\\d+)</integer>");

    private CallbackMoments() {}

    public static void main(String[] arguments) throws ReflectiveOperationException, IOException
    {
        String run = arguments[0];
        boolean reporting = run.equals("report");
        boolean checking = !run.equals("start");
        int expected = switch (run)
        {
        case "report" -> 3 * PACK_DIAMONDS + REWARDS[0] + REWARDS[1] + REWARDS[2];
        case "kept" -> PACK_DIAMONDS + REWARDS[3];
        default -> 0;
        };
        Path saves = Launcher.saveFolder();
        int before = diamondsIn(saves);

        callLauncher("loadGame");
        report(reporting, REWARDS[0]);
        // The launcher's answer for a game that started.
        final int started = 0;
        if ((Integer)callLauncher("nativeStart", Launcher.assetRoot().toString(), saves.toString(), "", true) != started)
            System.exit(1);
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (frame < 2)
                report(reporting, REWARDS[frame + 1]);
            callLauncher("nativeRunTrialFrame");
        }
        callLauncher("nativeStop");
        int gained = diamondsIn(saves) - before;
        report(reporting, REWARDS[3]);

        if (!checking)
            System.exit(0);
        System.out.println("The run gained " + gained + " diamonds, and " + expected + " were expected");
        System.exit(gained == expected ? 0 : 1);
        }

        private static void report(boolean reporting, int reward) throws ReflectiveOperationException
        {
            if (!reporting)
                return;
            // A video's end follows its start, so that the frames go on.
            for (String video : new String[] {"Closed", "Finished", "Failed"}) {
                call("ADsProvider", "NativeOnRewardedVideoShown");
                call("ADsProvider", "NativeOnRewardedVideo" + video);
            }
            call("ADsProvider", "NativeAdsChangeAvailability");
            call("CRM", "onMailboxUpdated");
            SocialUser friend = new SocialUser();
            friend.ID = "1001";
            call("FacebookKit", "onLoggedIn", friend);
            call("FacebookKit", "onLoginError", "refused", 1);
            for (String name :
                 new String[] {"onLoginCancel", "onLoginRemoved", "onSocialInviteDialogClosed", "onLoggedOut"})
                call("FacebookKit", name);
            call("FacebookKit", "onUpdateFriendList", (Object) new SocialUser[] {friend});
            call("NetworkNative", "onAvatarDownloaded", "1001");
            for (String name :
                 new String[] {"onAssetDownloadFailed", "onAssetDownloadSuccess", "onAssetDownloadUpdated"})
                call("NetworkNative", name);
            ShopPrices price = new ShopPrices();
            price.Key = PACK;
            call("Payments", "onPricesUpdatedSuccess", (Object) new ShopPrices[] {price});
            call("Payments", "onPricesUpdatedFailed");
            call("Payments", "onPurchaseSuccess", PACK);
            call("Payments", "onPurchaseFailed", PACK);
            call("Payments", "onPurchaseTrack", new Payment());
            call("PlatformUtils", "onSurveyReward", reward);
            call("PlatformUtils", "processExtrasNative", new HashMap<String, ValueObject>());
            call("PlatformUtils", "processExtrasNativeOne", "NotifyAction", new ValueObject(1));
            call("TrackingNative", "onStartNative");
            call("TrackingNative", "onStopNative");
        }

        /** 0 before the first run. */
        private static int diamondsIn(Path saves) throws IOException
        {
            Path profile = saves.resolve("UserState.plist");
            if (!Files.exists(profile))
                return 0;
            Matcher found = DIAMONDS.matcher(Files.readString(profile));
            return found.find() ? Integer.parseInt(found.group(1)) : 0;
        }

        private static Object callLauncher(String name, Object... arguments) throws ReflectiveOperationException
        {
            return call(Launcher.class, name, arguments);
        }

        private static void call(String service, String name, Object... arguments) throws ReflectiveOperationException
        {
            call(Class.forName("org.DozyWren." + service), name, arguments);
        }

        /** The launcher's and the services' natives are their own, so they are reached past their access. */
        private static Object call(Class<?> owner, String name, Object... arguments) throws ReflectiveOperationException
        {
            for (Method method : owner.getDeclaredMethods()) {
                if (method.getName().equals(name) && method.getParameterCount() == arguments.length) {
                    method.setAccessible(true);
                    try {
                        return method.invoke(null, arguments);
                    } catch (InvocationTargetException thrown) {
                        throw new IllegalStateException(name + " failed", thrown.getCause());
                    }
                }
            }
            throw new NoSuchMethodException(owner.getName() + "." + name);
        }
    }
