#pragma once

#include <jni.h>

// The native methods of the activity class. The Java side calls them on the engine's thread.
extern "C" {
// Makes the game's library one that is built into the process, as far as the VM knows: System.loadLibrary("plovik")
// takes the copy that is already mapped, and looks for no file.
JNIEXPORT jint JNI_OnLoad_plovik(JavaVM*, void*);
JNIEXPORT void Java_plovik_GameActivity_TwitterRESPONCE(JNIEnv*, jclass, jint result);
JNIEXPORT void Java_plovik_GameActivity_UPonRewarded(JNIEnv*, jclass, jint amount);
JNIEXPORT void Java_plovik_GameActivity_UPonRewardedVideoAdFailedToLoad(JNIEnv*, jclass, jint errorCode);
JNIEXPORT void Java_plovik_GameActivity_UPonRewardedVideoAdLeftApplication(JNIEnv*, jclass);
JNIEXPORT void Java_plovik_GameActivity_UPonRewardedVideoAdClosed(JNIEnv*, jclass);
JNIEXPORT void Java_plovik_GameActivity_UPonRewardedVideoAdLoaded(JNIEnv*, jclass);
JNIEXPORT void Java_plovik_GameActivity_UPonRewardedVideoAdOpened(JNIEnv*, jclass);
JNIEXPORT void Java_plovik_GameActivity_UPonRewardedVideoStarted(JNIEnv*, jclass);
JNIEXPORT void Java_plovik_GameActivity_AdmobInsteClosed(JNIEnv*, jclass);
}
