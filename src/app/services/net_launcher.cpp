/*
 * Gives the game one place to ask the Java side for device functions, links, posts, the video
 * overlay and advertisements. Most operations log their name and pass the call to a matching
 * function from net_launcher_jni.h. Advertisements instead call static methods of
 * kAdvertisementClass by name, mostly through advertise(), and log whether the call went through.
 * No state is kept here between calls.
 */
#include "app/services/net_launcher.h"

#include "app/services/java_classes.h"
#include "app/services/net_launcher_jni.h"
#include "engine/platform/log.h"

namespace plovik {
namespace {

using engine::trace;

constexpr const char* kAdMark = "[AD_TEST_JAVA]";
// The answer of CheckAdmob_MOVIE_READY() when the Java call gives no value, so callers must expect
// it beside Java's own answers.
constexpr int kVideoStateUnknown = -2;

}  // namespace

// The operation's name comes from the caller's __func__; used in here, it would always be
// "logEntry".
void NetLauncher::logEntry(const char* operation, const char* prefix) {
    trace("%sNetLauncher::%s()=========", prefix, operation);
}

void NetLauncher::initTest() { logEntry(__func__); }

// ---- The device

void NetLauncher::VibrateGO() {
    logEntry(__func__);
    VibrateGOJNI();
}

int NetLauncher::VibrateABLE() {
    logEntry(__func__);
    return VibrateABLEJNI();
}

int NetLauncher::get_Language_type_Android() {
    logEntry(__func__);
    return get_Language_type_AndroidJNI();
}

int NetLauncher::check_communication_ok() {
    logEntry(__func__);
    return check_communication_okJNI();
}

void NetLauncher::AppEND_REQUEST() {
    logEntry(__func__);
    AppEND_REQUESTJNI();
}

// ---- Links and posts

void NetLauncher::launchUrl(const std::string& url) {
    // Here the argument is logged along with the name, so logEntry() is not used.
    trace("NetLauncher::launchUrl() [%s]", url.c_str());
    launchUrlJNI(url.c_str());
}

void NetLauncher::launch_URL_URLScheme(const std::string& url, const std::string& scheme) {
    trace("NetLauncher::launch_URL_URLScheme() urlstr= [%s] schemestr= [%s] ", url.c_str(), scheme.c_str());
    launch_URL_URLSchemeJNI(url.c_str(), scheme.c_str());
}

int NetLauncher::CanOpen_URLScheme(const std::string& target) {
    // Asked before logging, unlike in most operations, because the log line includes the answer.
    const int answer = CanOpen_URLSchemeJNI(target.c_str());
    trace("NetLauncher::CanOpen_URLSchemeJNI() [%s] ret=[%d]", target.c_str(), answer);
    return answer;
}

void NetLauncher::tweetUrl(const std::string& text) {
    trace("NetLauncher::tweetUrl() [%s]", text.c_str());
    tweetJNI(text.c_str());
}

bool NetLauncher::tweetUrlPic(const std::string& text, const std::string& picturePath) {
    trace("NetLauncher::tweetUrlPic()[%s]", picturePath.c_str());
    // The result comes straight from the JNI function; the other posting operations give none
    // back.
    return tweetPicJNI(text.c_str(), picturePath.c_str());
}

void NetLauncher::facebookUrl(const std::string& text) {
    trace("NetLauncher::facebookUrl() [%s]", text.c_str());
    facebooJNI(text.c_str());
}

// ---- The video overlay

void NetLauncher::SetRectYT(int a, int b, int c, int d) {
    logEntry(__func__);
    SetRectYTJNI(a, b, c, d);
}

void NetLauncher::MakeYT() {
    logEntry(__func__);
    MakeYTJNI();
}

void NetLauncher::DispYT() {
    logEntry(__func__);
    DispYTJNI();
}

void NetLauncher::DelYT() {
    logEntry(__func__);
    DelYTJNI();
}

int NetLauncher::SearchYTIntent(const std::string& text) {
    const int answer = SearchYTIntentJNI(text.c_str());
    // Logged after the call, since the line shows the answer too.
    trace("NetLauncher::SearchYTIntent() [%s] ret=[%d]", text.c_str(), answer);
    return answer;
}

// ---- Advertisements

void NetLauncher::callAdvertiser(const char* operation, const char* javaMethod) {
    // The name and "()V" must match a static Java method without arguments or result. Even for
    // such a method the returned optional holds a value if the call went through.
    const bool isReached = engine::callStaticMethod(kAdvertisementClass, javaMethod, "()V").has_value();
    // OK tells only that the Java method was called, not that an advertisement was loaded or
    // shown.
    trace("%sNetLauncherJni::%s()  %s!=========", kAdMark, operation, isReached ? "OK" : "EROOR");
}

// Writes two lines for each operation: the entry before the call and the outcome after it. The
// prefix affects only the first, as the second always carries kAdMark.
void NetLauncher::advertise(const char* operation, const char* javaMethod, const char* entryPrefix) {
    logEntry(operation, entryPrefix);
    callAdvertiser(operation, javaMethod);
}

int NetLauncher::CheckAdmob_MOVIE_READY() {
    logEntry(__func__);
    // "()I" asks for an int, which is passed on as Java gave it.
    return engine::callStaticMethod(kAdvertisementClass, "CHECK_ADMOB_MOVIE_READY_Jni", "()I")
        .value_or(kVideoStateUnknown);
}

void NetLauncher::initAdmob_banner() {
    logEntry(__func__);
    // Does not go through advertise() because the outcome is logged under a different name from
    // the entry.
    callAdvertiser("initAdmob_bannerJNI", "INIT_ADMOB_BNR_Jni");
}

// From here on, __func__ supplies the name for the log and the string names the Java method.
// Renaming a C++ function therefore changes only the log, while the string has to stay in step
// with the Java class.
void NetLauncher::InitAdmob_MOVIE() { advertise(__func__, "INIT_ADMOB_MOVIE_Jni"); }
void NetLauncher::PlayAdmob_MOVIE() { advertise(__func__, "PLAY_ADMOB_MOVIE_Jni"); }
void NetLauncher::hideAdmob_banner() { advertise(__func__, "HIDE_ADMOB_BNR_Jni", kAdMark); }
void NetLauncher::dispAdmob_banner() { advertise(__func__, "DISP_ADMOB_BNR_Jni", kAdMark); }
void NetLauncher::initInstAdmob() { advertise(__func__, "INIT_ADMOB_POP_Jni", kAdMark); }
void NetLauncher::showInstAdmob() { advertise(__func__, "DISP_ADMOB_POP_Jni", kAdMark); }
void NetLauncher::initAdfri_banner() { advertise(__func__, "INIT_ADFURI_BNR_Jni"); }
void NetLauncher::hideAdfri_banner() { advertise(__func__, "HIDE_ADFURI_BNR_Jni"); }
void NetLauncher::dispAdfri_banner() { advertise(__func__, "DISP_ADFURI_BNR_Jni"); }

}  // namespace plovik
