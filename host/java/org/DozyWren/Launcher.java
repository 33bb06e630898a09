package org.DozyWren;

import java.nio.file.Path;
import java.util.concurrent.ExecutionException;

/**
 * The desktop app: loads the game's library and runs its frame loop on the main thread.
 *
 * <p>The program's arguments go to the game. The host's own settings are system properties: {@code wren.assets} is the
 * asset root, {@code wren.saves} replaces the usual save folder, and {@code wren.frames} asks for a trial run of that
 * many frames without a window.
 *
 * <p>One game at a time plays on a save folder. A second one started on it only says so, in the log and in its window,
 * writes nothing and ends with status 1.
 */
public final class Launcher {
    // What nativeStart answers.
    private static final int STARTED = 0;
    private static final int CANNOT_START = 1;
    /** Another game runs on the save folder: this one only says so, in its window, and ends. */
    private static final int SAVE_FOLDER_IN_USE = 2;

    private static volatile boolean quitRequested;
    private static volatile boolean headless;

    private Launcher() {}

    public static void main(String[] arguments) throws InterruptedException, ExecutionException
    {
        loadGame();
        Integer trialFrames = Integer.getInteger("wren.frames");
        headless = trialFrames != null;
        // A player at the window answers the store's sheet; a trial run has nobody to.
        if (!headless)
            Payments.askThePlayerByDefault();
        int start = nativeStart(assetRoot().toString(), saveFolder().toString(), String.join(" ", arguments), headless);
        if (start == CANNOT_START)
            System.exit(1);

        boolean succeeded = start == STARTED;
        if (!headless)
            play();
        else if (start == STARTED)
            succeeded = runTrial(trialFrames);
        // A video that ended after the stop would open the sound device again.
        Sandbox.awaitAnswers();
        // What the services posted in the last frame still reaches the game, which keeps a reward for the next start.
        EngineThread.runPending();
        nativeStop();
        System.exit(succeeded ? 0 : 1);
    }

    /** The folder that holds the game's content. */
    public static Path assetRoot() { return Path.of(System.getProperty("wren.assets", "")).toAbsolutePath(); }

    /** The folder that holds everything the game writes. */
    public static Path saveFolder()
    {
        String chosen = System.getProperty("wren.saves");
        return chosen != null ? Path.of(chosen).toAbsolutePath() : dataHome().resolve("DozyWren");
    }

    /** Ends the game after the current frame. Any thread may call it. */
    public static void quit() { quitRequested = true; }

    public static boolean isQuitRequested() { return quitRequested; }

    /** True for a trial run, which has no window. */
    public static boolean isHeadless() { return headless; }

    static void loadGame() { System.loadLibrary("game"); }

    private static Path dataHome()
    {
        Path dataHome = Path.of(System.getenv().getOrDefault("XDG_DATA_HOME", ""));
        if (dataHome.isAbsolute())
            return dataHome;
        return Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")), ".local", "share");
    }

    private static void play()
    {
        boolean windowOpen = true;
        while (windowOpen && !quitRequested) {
            EngineThread.runPending();
            windowOpen = nativeRunFrame();
        }
    }

    private static boolean runTrial(int frames)
    {
        for (int frame = 0; frame < frames && !quitRequested; ++frame) {
            EngineThread.runPending();
            nativeRunTrialFrame();
        }

        String[] problems = nativeFindProblems();
        for (String problem : problems)
            System.err.println("The trial run failed: " + problem);
        return problems.length == 0;
    }

    /**
     * Launches the game, unless another game runs on the save folder; then it opens the window that says so. Answers
     * {@link #STARTED}, {@link #CANNOT_START} or {@link #SAVE_FOLDER_IN_USE}.
     */
    private static native int nativeStart(String assets, String saves, String commandLine, boolean headless);

    /** Handles input and shows one frame, at the game's frame rate; false once the window is closed. */
    private static native boolean nativeRunFrame();

    /** Draws one frame of the usual length without waiting for it. */
    private static native void nativeRunTrialFrame();

    /** What has gone wrong since the start, one sentence each. */
    private static native String[] nativeFindProblems();

    private static native void nativeStop();
}
