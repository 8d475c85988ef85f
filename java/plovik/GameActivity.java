package plovik;

import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** What the game asks of its device, answered for a desktop. The native side finds each method by its name. */
public final class GameActivity {
    private static final int NO = 0;
    private static final int YES = 1;
    private static final int POSTED = 1;
    private static final int NO_POSTING_APPLICATION = -1;
    /** The game shows nothing for it; the reason is on standard error. */
    private static final int NOT_POSTED = 0;

    /** Results of posts, on their way from other threads to the engine's. */
    private static final Queue<Integer> shareResults = new ConcurrentLinkedQueue<>();

    static {
        System.loadLibrary("plovik");
    }

    private GameActivity() {}

    /** The host calls this on the engine's thread, at the start of each frame. */
    public static void deliverEvents() {
        for (Integer result; (result = shareResults.poll()) != null; ) TwitterRESPONCE(result);
    }

    // ---- The device

    public static int get_Language_type_Android() {
        return Language.code(System.getenv());
    }

    /** The game itself never goes online, and whether a link can be reached is for the browser to say. */
    public static int check_communication_ok() {
        return YES;
    }

    public static int VibrateABL() {
        return NO;
    }

    // ---- Links and posts

    public static void launchUrl(String url) {
        if (Opener.isWebLink(url)) Opener.inBackground(() -> Opener.open(url));
    }

    public static void launch_URL_URLScheme_GO(String url, String scheme) {
        launchUrl(url);
    }

    public static int CanOpen_URLScheme_GO(String target) {
        return Opener.isWebLink(target) ? YES : NO;
    }

    public static void openTweetDialog(String text, String picturePath) {
        // Kept at once, since the next capture overwrites the picture.
        Path kept = Post.keep(text, picturePath);
        if (kept == null) {
            shareResults.add(NOT_POSTED);
            return;
        }
        Opener.inBackground(() -> shareResults.add(Opener.open(kept.toString()) ? POSTED : NO_POSTING_APPLICATION));
    }

    // ---- What a desktop does not have: a vibrator, posts without a picture, videos and leaderboards

    public static void VibrateGO() {}
    public static void requestEnd() {}
    public static void tweetKeyWord(String text) {}
    public static void facebookKeyWord(String text) {}
    public static void SetRectYT_GO(int a, int b, int c, int d) {}
    public static void MakeYT() {}
    public static void DispYT() {}
    public static void DelYT() {}
    public static int SearchYTIntent_GO(String text) { return NO; }
    public static int check_admob_movie_ready() { return NO; }
    public static void GFopenRanking(String text) {}
    public static void postHighScore_1(String score) {}
    public static void postHighScore_2(String score) {}
    public static void postHighScore_3(String score) {}

    // ---- Reports to the game; only ever on the engine's thread

    static native void TwitterRESPONCE(int result);
    static native void UPonRewarded(int amount);
    static native void UPonRewardedVideoAdFailedToLoad(int errorCode);
    static native void UPonRewardedVideoAdLeftApplication();
    static native void UPonRewardedVideoAdClosed();
    static native void UPonRewardedVideoAdLoaded();
    static native void UPonRewardedVideoAdOpened();
    static native void UPonRewardedVideoStarted();
    static native void AdmobInsteClosed();
}
