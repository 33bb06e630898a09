package org.DozyWren;

import java.util.concurrent.TimeUnit;

/** Stands in for the ad network: its video shows nothing, and ends after a moment. */
public final class ADsProvider {
    private static final int DEFAULT_VIDEO_MILLISECONDS = 1000;

    private ADsProvider() {}

    public static void init() {}

    public static boolean getADsAvailable() { return Sandbox.succeeds("videoSupply"); }

    public static boolean displayVideoAd()
    {
        if (!getADsAvailable())
            return false;
        CallLog.record("displayVideoAd");
        Sandbox.Outcome outcome = Sandbox.outcomeOf("video");
        Sandbox.answer(() -> play(outcome));
        return true;
    }

    private static void play(Sandbox.Outcome outcome)
    {
        NativeOnRewardedVideoShown();
        try {
            TimeUnit.MILLISECONDS.sleep(
                Integer.getInteger("wren.sandbox.videoMilliseconds", DEFAULT_VIDEO_MILLISECONDS));
        } catch (InterruptedException cutShort) {
            Thread.currentThread().interrupt();
        }

        switch (outcome) {
        case SUCCEED -> NativeOnRewardedVideoFinished();
        case FAIL -> NativeOnRewardedVideoFailed();
        case CANCEL -> NativeOnRewardedVideoClosed();
        }
        NativeAdsChangeAvailability();
    }

    private static native void NativeAdsChangeAvailability();

    private static native void NativeOnRewardedVideoShown();

    private static native void NativeOnRewardedVideoClosed();

    private static native void NativeOnRewardedVideoFinished();

    private static native void NativeOnRewardedVideoFailed();
}
