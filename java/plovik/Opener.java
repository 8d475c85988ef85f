package plovik;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.concurrent.TimeUnit;

/** Hands links and files to the desktop's own applications. */
final class Opener {
    /** Some desktops keep xdg-open running for as long as the viewer is open; one that fails does so sooner. */
    private static final long FAILS_WITHIN_SECONDS = 2;

    private Opener() {}

    static boolean isWebLink(String url) {
        return url.matches("(?i)https?://\\P{Cntrl}+");
    }

    /** Tells whether something took the target. It waits for that, so it does not belong on the engine's thread. */
    static boolean open(String target) {
        try {
            Process process = new ProcessBuilder("xdg-open", target)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
            process.getOutputStream().close();
            return !process.waitFor(FAILS_WITHIN_SECONDS, TimeUnit.SECONDS) || process.exitValue() == 0;
        } catch (IOException | InterruptedException failure) {
            return false;
        }
    }

    static void inBackground(Runnable task) {
        Thread thread = new Thread(task, "opener");
        thread.setDaemon(true);
        thread.start();
    }
}
