#pragma once

#include "engine/platform/java.h"

// The calls to the activity class, one function for each of its static methods. Nothing is kept between calls.
// A call that does not reach the Java side answers 0, but for the language, which is then read here by the same rules.
namespace plovik {

using engine::StaticMethodInfo;

// The calling thread's environment, or null. A thread that has to be attached stays attached.
JNIEnv* acquireJniEnv();
// A local reference, or null.
jclass findActivityClass(JNIEnv* env);
// Leaves `info` untouched when it fails.
bool lookupStaticMethod(StaticMethodInfo& info, const char* methodName, const char* signature);

// The device
void VibrateGOJNI();
int VibrateABLEJNI();
int get_Language_type_AndroidJNI();
int check_communication_okJNI();
void AppEND_REQUESTJNI();

// Links and posts
void launchUrlJNI(const char* url);
void launch_URL_URLSchemeJNI(const char* url, const char* scheme);
int CanOpen_URLSchemeJNI(const char* target);
void tweetJNI(const char* text);
bool tweetPicJNI(const char* text, const char* picturePath);
void facebooJNI(const char* text);

// Videos
void SetRectYTJNI(int a, int b, int c, int d);
void MakeYTJNI();
void DispYTJNI();
void DelYTJNI();
int SearchYTIntentJNI(const char* text);
int CheckAdmob_MOVIE_READYJNI();

// Leaderboards
void openRankingJNI(const char* text);
void postHighScore_1_JNI(const char* text);
void postHighScore_2_JNI(const char* text);
void postHighScore_3_JNI(const char* text);

}  // namespace plovik
