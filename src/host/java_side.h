#pragma once

#include <initializer_list>

namespace host {

// Starts a small Java VM in this process, with the Java side's classes, and gives it to the engine. If that fails it
// says so in one line and returns false. Call it once, before other threads exist.
bool startJavaSide(std::initializer_list<const char*> extraOptions = {});

// Has the Java side make the native calls that it has been holding for the engine's thread.
void deliverJavaEvents();

}  // namespace host
