package org.DozyWren;

import java.util.Locale;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * What the stand-ins for the online services share. They reach no network and charge nothing, and they answer from a
 * thread of their own, as a phone's services would. The system property {@code wren.sandbox.<service>} makes one of
 * them {@code fail} or {@code cancel}, or lets the player
 * answer ({@code ask}; only the store has a screen for it).
 */
final class Sandbox {
    /** ASK leaves the answer to the player, where the service shows a screen of its own. */
    enum Outcome { SUCCEED, FAIL, CANCEL, ASK }

    private static final ExecutorService thread = Executors.newSingleThreadExecutor(task -> {
        Thread worker = new Thread(task, "sandbox");
        worker.setDaemon(true);
        return worker;
    });

    private Sandbox() {}

    static Outcome outcomeOf(String service)
    {
        return Outcome.valueOf(System.getProperty("wren.sandbox." + service, "succeed").toUpperCase(Locale.ROOT));
    }

    static boolean succeeds(String service) { return outcomeOf(service) == Outcome.SUCCEED; }

    /** Answers are given one at a time, in the order of asking. */
    static void answer(Runnable answer) { thread.execute(answer); }

    /** Returns when everything asked so far has been answered. */
    static void awaitAnswers() throws InterruptedException, ExecutionException { thread.submit(() -> {}).get(); }
}
