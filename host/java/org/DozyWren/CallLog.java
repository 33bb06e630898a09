package org.DozyWren;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.stream.Collectors;

/** Stands in for the services that a desktop lacks: what the game asks of them is logged, and kept for the tests. */
public final class CallLog {
    private static final int MAX_KEPT_CALLS = 1000;
    private static final Deque<String> calls = new ArrayDeque<>();

    private CallLog() {}

    /** Notes a call in the form {@code name(first, second)}. */
    public static synchronized void record(String name, Object... arguments)
    {
        String call = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", name + "(", ")"));
        System.err.println("[device] " + call);
        if (calls.size() == MAX_KEPT_CALLS)
            calls.removeFirst();
        calls.addLast(call);
    }

    /** The calls since the last time this was asked, oldest first. */
    public static synchronized String[] take()
    {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }
}
