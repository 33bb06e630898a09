package org.DozyWren;

import java.util.HashMap;
import java.util.TreeMap;
import org.DozyWren.Structs.TrackingPlatform;
import org.DozyWren.Structs.ValueObject;

/** Stands in for analytics: events go to the {@link CallLog} and nowhere else. */
public final class TrackingNative {
    private TrackingNative() {}

    public static TrackingPlatform getPlatformConfig()
    {
        TrackingPlatform platform = new TrackingPlatform();
        platform.PaymentSystem = "sandbox";
        platform.PlatformTag = "desktop";
        return platform;
    }

    public static void onStartFromNative(String playerId) { Sandbox.answer(TrackingNative::onStartNative); }

    public static void onResetUser() { CallLog.record("onResetUser"); }

    public static void trackMap(String event, HashMap<String, ValueObject> parameters)
    {
        CallLog.record("trackMap", event, new TreeMap<>(parameters));
    }

    private static native void onStartNative();

    private static native void onStopNative();
}
