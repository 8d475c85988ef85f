#pragma once

#include <span>

namespace host {

// A class of the Java side, as javac wrote it.
struct JavaClassFile {
    const char* name;  // as JNI names classes: plovik/GameActivity
    std::span<const unsigned char> bytes;
};

// Every class of the Java side, nested ones included; the build puts them here.
std::span<const JavaClassFile> javaClassFiles();

}  // namespace host
