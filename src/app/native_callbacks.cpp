/*
 * Turns the activity's native calls into calls of the one GameApplication, logging the native
 * function's name on the way. Java binds to these functions by name, so package, class and method
 * must match the Java declarations letter by letter.
 */
#include "app/native_callbacks.h"

#include "app/game_application.h"
#include "engine/platform/log.h"

namespace {

// Logs the native function and gives the application that it relays to.
plovik::GameApplication& relayFrom(const char* function, const char* mark = " <ADMBCB>") {
    engine::trace("JNI::%s()%s=========", function, mark);
    // Null until plovik_main() has run, so that has to come before the first native call.
    return *plovik::gameApplication;
}

}  // namespace

// The VM accepts a library that is linked into the process only if this returns JNI_VERSION_1_8 or
// later.
jint JNI_OnLoad_plovik(JavaVM*, void*) { return JNI_VERSION_1_8; }

// __func__ is passed from here because inside relayFrom() it would name the helper.
void Java_plovik_GameActivity_TwitterRESPONCE(JNIEnv*, jclass, jint result) {
    relayFrom(__func__, "").TwitterResponceAndroid(result);
}

void Java_plovik_GameActivity_UPonRewarded(JNIEnv*, jclass, jint amount) { relayFrom(__func__).ADMBonRewarded(amount); }

void Java_plovik_GameActivity_UPonRewardedVideoAdFailedToLoad(JNIEnv*, jclass, jint errorCode) {
    relayFrom(__func__).ADMBonRewardedVideoAdFailedToLoad(errorCode);
}

void Java_plovik_GameActivity_UPonRewardedVideoAdLeftApplication(JNIEnv*, jclass) {
    relayFrom(__func__).ADMBonRewardedVideoAdLeftApplication();
}

void Java_plovik_GameActivity_UPonRewardedVideoAdClosed(JNIEnv*, jclass) {
    relayFrom(__func__).ADMBonRewardedVideoAdClosed();
}

void Java_plovik_GameActivity_UPonRewardedVideoAdLoaded(JNIEnv*, jclass) {
    relayFrom(__func__).ADMBonRewardedVideoAdLoaded();
}

void Java_plovik_GameActivity_UPonRewardedVideoAdOpened(JNIEnv*, jclass) {
    relayFrom(__func__).ADMBonRewardedVideoAdOpened();
}

void Java_plovik_GameActivity_UPonRewardedVideoStarted(JNIEnv*, jclass) {
    relayFrom(__func__).ADMBonRewardedVideoStarted();
}

void Java_plovik_GameActivity_AdmobInsteClosed(JNIEnv*, jclass) { relayFrom(__func__).admob_interstatial_closed(); }
