package org.DozyWren;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** Stands in for downloads: whatever the address, a user's picture is one of the content's portraits. */
public final class NetworkNative {
    private static final int PORTRAIT_COUNT = 5;

    private NetworkNative() {}

    public static void downloadAvatar(String url, String filePath, String userId)
    {
        if (!url.isEmpty() && Sandbox.succeeds("download"))
            Sandbox.answer(() -> deliverPortrait(Path.of(filePath), userId));
    }

    public static void downloadAsset(String first, String second, String third)
    {
        Sandbox.answer(NetworkNative::onAssetDownloadFailed);
    }

    private static void deliverPortrait(Path target, String userId)
    {
        int number = Math.floorMod(userId.hashCode(), PORTRAIT_COUNT);
        // The game may look for the file at any moment, so it must appear whole.
        Path partial = target.resolveSibling(target.getFileName() + ".part");
        try {
            Files.copy(Launcher.assetRoot().resolve("Sandbox/portrait_" + number + ".png"), partial,
                       StandardCopyOption.REPLACE_EXISTING);
            Files.move(partial, target, StandardCopyOption.ATOMIC_MOVE);
            onAvatarDownloaded(userId);
        } catch (IOException problem) {
            System.err.println("No picture for user " + userId + ": " + problem);
        }
    }

    private static native void onAvatarDownloaded(String userId);

    private static native void onAssetDownloadFailed();

    private static native void onAssetDownloadSuccess();

    private static native void onAssetDownloadUpdated();
}
