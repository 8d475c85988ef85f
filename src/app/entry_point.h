#pragma once

#include <jni.h>

// A host calls this once, when it has loaded the game's library. It makes the application; `env` may be null.
extern "C" JNIEXPORT void plovik_main(JNIEnv* env);
