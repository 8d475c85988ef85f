/*
 * Carries each request of the app to a static method of the Java activity class. A wrapper at the
 * bottom names the Java method and picks a helper that fixes its signature; the helpers all end in
 * call(), which looks the method up, logs the outcome and runs it. A missing method or a Java
 * exception comes back from call() as an empty optional. The helpers and wrappers turn that into
 * 0, false, the desktop language or nothing, so no failure travels further up.
 */
#include "app/services/net_launcher_jni.h"

#include <cerrno>
#include <cstring>

#include "app/services/desktop_language.h"
#include "app/services/java_classes.h"
#include "engine/core/format.h"
#include "engine/platform/log.h"

namespace plovik {
namespace {

constexpr engine::JavaLookup kLookup{.logTag = "NetLauncher"};

// The signature is part of the lookup: it must agree with the Java declaration in parameters and
// return type, or the method counts as missing.
struct Method {
    const char* name;
    const char* signature;
};

// What a wrapper logs after its lookup; an empty line is left out.
struct LookupLines {
    std::string found;
    std::string missing;
};

// Without `missingAs` both lines carry the same name. check_communication_okJNI passes one, so its
// success line ends the name in JNI and its failure line does not.
LookupLines okOrError(const char* foundAs, const char* missingAs = nullptr) {
    return {engine::format("NetLauncherJni::%s()  OK!=========", foundAs),
            engine::format("NetLauncherJni::%s()  EROOR!=========", missingAs ? missingAs : foundAs)};
}

// Empty if the method is missing or threw.
std::optional<int> call(Method method, engine::JavaArguments arguments = {}, const LookupLines& lines = {}) {
    StaticMethodInfo info;
    const bool isFound = lookupStaticMethod(info, method.name, method.signature);
    const std::string& line = isFound ? lines.found : lines.missing;
    // The line goes through "%s" because it can contain a caller's text: a link with "%20" in it
    // would otherwise be read as a format.
    if (!line.empty()) engine::traceTagged(kLookup.logTag, "%s", line.c_str());
    return isFound ? engine::callAndRelease(info, method.signature, arguments) : std::nullopt;
}

// An answer of 0 from Java and a call that failed look the same to the caller.
int ask(const char* name, const LookupLines& lines) { return call({name, "()I"}, {}, lines).value_or(0); }

int askAbout(const char* name, const char* text) { return call({name, "(Ljava/lang/String;)I"}, {text}).value_or(0); }

void tell(const char* name, const LookupLines& lines = {}) { call({name, "()V"}, {}, lines); }

void send(const char* name, const char* text) { call({name, "(Ljava/lang/String;)V"}, {text}); }

// Only the found line is set, so a missing method logs nothing here. True means that the Java
// method ran without throwing, not that the link or post succeeded.
bool sendPair(const char* wrapper, const char* name, const char* first, const char* second) {
    const LookupLines lines{engine::format("NetLauncherJni::%s() [%s] [%s] GOGOGO!=========", wrapper, first, second)};
    return call({name, "(Ljava/lang/String;Ljava/lang/String;)V"}, {first, second}, lines).has_value();
}

}  // namespace

JNIEnv* acquireJniEnv() { return kLookup.environment(); }

jclass findActivityClass(JNIEnv* env) { return kLookup.findClass(env, kActivityClass); }

// The environment comes first because both the class and the method lookup need it.
bool lookupStaticMethod(StaticMethodInfo& info, const char* methodName, const char* signature) {
    JNIEnv* env = acquireJniEnv();
    if (!env) return false;
    const auto found = kLookup.findMethod(env, findActivityClass(env), methodName, signature);
    if (found) info = *found;
    return found.has_value();
}

// `__func__` puts the wrapper's name in the log, while the string is the Java name. The two often
// differ, as in tweetJNI and "tweetKeyWord", so a rename on the Java side has to be followed in
// the string.
void VibrateGOJNI() { tell("VibrateGO", okOrError(__func__)); }
int VibrateABLEJNI() { return ask("VibrateABL", okOrError(__func__)); }
// The fallback covers a Java exception as well as a missing method. A 0 that Java returns is
// passed on as it is, since value_or() replaces only an empty result.
int get_Language_type_AndroidJNI() {
    return call({"get_Language_type_Android", "()I"}, {}, okOrError(__func__)).value_or(desktopLanguage());
}
int check_communication_okJNI() { return ask("check_communication_ok", okOrError(__func__, "check_communication_ok")); }
void AppEND_REQUESTJNI() { tell("requestEnd"); }

void launchUrlJNI(const char* url) { send("launchUrl", url); }
void launch_URL_URLSchemeJNI(const char* url, const char* scheme) {
    sendPair(__func__, "launch_URL_URLScheme_GO", url, scheme);
}
int CanOpen_URLSchemeJNI(const char* target) { return askAbout("CanOpen_URLScheme_GO", target); }
void tweetJNI(const char* text) { send("tweetKeyWord", text); }
// The path is turned into one for the Java side before anything is sent. If that fails, Java is
// never called, and false tells the caller to wait for no result.
bool tweetPicJNI(const char* text, const char* picturePath) {
    const std::optional<std::string> path = engine::javaFilePath(picturePath);
    if (!path) {
        // errno still has to hold the reason left by javaFilePath(), so no other call may come
        // between the two.
        engine::warn("cannot keep the post: its folder cannot be opened (%s)", std::strerror(errno));
        return false;
    }
    return sendPair(__func__, "openTweetDialog", text, path->c_str());
}
void facebooJNI(const char* text) { send("facebookKeyWord", text); }

void SetRectYTJNI(int a, int b, int c, int d) { call({"SetRectYT_GO", "(IIII)V"}, {a, b, c, d}); }
void MakeYTJNI() { tell("MakeYT"); }
void DispYTJNI() { tell("DispYT"); }
void DelYTJNI() { tell("DelYT"); }
int SearchYTIntentJNI(const char* text) { return askAbout("SearchYTIntent_GO", text); }
int CheckAdmob_MOVIE_READYJNI() { return ask("check_admob_movie_ready", okOrError(__func__)); }

void openRankingJNI(const char* text) { send("GFopenRanking", text); }
void postHighScore_1_JNI(const char* text) { send("postHighScore_1", text); }
void postHighScore_2_JNI(const char* text) { send("postHighScore_2", text); }
void postHighScore_3_JNI(const char* text) { send("postHighScore_3", text); }

}  // namespace plovik
