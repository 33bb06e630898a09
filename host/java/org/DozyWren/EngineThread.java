package org.DozyWren;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The device's native callbacks take no locks, so they are posted here and run on the engine's thread. */
public final class EngineThread {
    private static final Queue<Runnable> pending = new ConcurrentLinkedQueue<>();

    private EngineThread() {}

    /** Runs the task before the next frame, in the order of posting. Any thread may call it. */
    public static void post(Runnable task) { pending.add(task); }

    /** Called once a frame; what the tasks themselves post waits for the next one. */
    static void runPending()
    {
        for (int count = pending.size(); count > 0; --count)
            pending.remove().run();
    }
}
