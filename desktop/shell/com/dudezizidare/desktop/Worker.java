package com.dudezizidare.desktop;

import java.io.IOException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** A thread of the shell that does its jobs in order. One that fails is logged. */
public final class Worker {
    private static final int STOP_PATIENCE_MILLISECONDS = 200;

    /** Work that may fail on a file or on the network. */
    public interface Job {
        void run() throws IOException;
    }

    private final String name;
    private ExecutorService executor;
    private int unfinished;

    Worker(String name) {
        this.name = name;
    }

    public synchronized void post(Job job) {
        if (executor == null) {
            executor = Executors.newSingleThreadExecutor(this::newThread);
        }
        executor.execute(() -> run(job));
        unfinished++;
    }

    synchronized void waitUntilIdle() throws InterruptedException {
        while (unfinished > 0) {
            wait();
        }
    }

    /** Drops the jobs that wait. A stalled download does not hold up the end of the process. */
    void stop() throws InterruptedException {
        ExecutorService running = started();
        if (running != null) {
            running.shutdownNow();
            running.awaitTermination(STOP_PATIENCE_MILLISECONDS, TimeUnit.MILLISECONDS);
        }
    }

    private synchronized ExecutorService started() {
        return executor;
    }

    private Thread newThread(Runnable loop) {
        Thread thread = new Thread(loop, name);
        thread.setDaemon(true);
        return thread;
    }

    private void run(Job job) {
        try {
            job.run();
        } catch (IOException | RuntimeException failure) {
            if (!started().isShutdown()) {
                Host.logFailure("shell " + name + ": " + failure);
            }
        } finally {
            finished();
        }
    }

    private synchronized void finished() {
        unfinished--;
        notifyAll();
    }
}
