#pragma once

#include <string>

namespace plovik {

// The scenes' way to the Java side. Every request is synchronous; a question that cannot be put answers 0.
class NetLauncher {
public:
    NetLauncher() = delete;

    static void initTest();

    // ---- The device

    static void VibrateGO();
    // 1 when the device can vibrate.
    static int VibrateABLE();
    // The device's language as a language code.
    static int get_Language_type_Android();
    // 1 when the network is available.
    static int check_communication_ok();
    static void AppEND_REQUEST();

    // ---- Links and posts

    static void launchUrl(const std::string& url);
    static void launch_URL_URLScheme(const std::string& url, const std::string& scheme);
    static int CanOpen_URLScheme(const std::string& target);
    static void tweetUrl(const std::string& text);
    // Starts a post with a picture. True: its result follows in a later frame. False: none will come.
    static bool tweetUrlPic(const std::string& text, const std::string& picturePath);
    static void facebookUrl(const std::string& text);

    // ---- The video overlay

    static void SetRectYT(int a, int b, int c, int d);
    static void MakeYT();
    static void DispYT();
    static void DelYT();
    static int SearchYTIntent(const std::string& text);

    // ---- Advertisements: rewarded video, bottom banner, interstitial, top banner

    static void InitAdmob_MOVIE();
    static void PlayAdmob_MOVIE();
    // -2 when the question cannot be put.
    static int CheckAdmob_MOVIE_READY();
    static void initAdmob_banner();
    static void hideAdmob_banner();
    static void dispAdmob_banner();
    static void initInstAdmob();
    static void showInstAdmob();
    static void initAdfri_banner();
    static void hideAdfri_banner();
    static void dispAdfri_banner();

    // ---- Dormant: panel and overlay advertisements, leaderboards

    static void initAdfri_PNL();
    static void showAdfri_PNL();
    static void hideAdfri_PNL();
    static void initAst_SF();
    static void showAst_SF();
    static void hideAst_SF();
    static void postHighScore(int kind, int score);
    static void openRanking();

private:
    // Logs "NetLauncher::<operation>()=========".
    static void logEntry(const char* operation, const char* prefix = "");
    // Calls a method of the advertisement class, and logs under `operation` whether it was there.
    static void callAdvertiser(const char* operation, const char* javaMethod);
    // The same after the operation's entry line.
    static void advertise(const char* operation, const char* javaMethod, const char* entryPrefix = "");
};

}  // namespace plovik
