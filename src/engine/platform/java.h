#pragma once

#include <jni.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The process's Java virtual machine; null when there is none, and then every lookup fails.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();

// A static method that has been looked up. It is good for one call on the thread that found it.
struct StaticMethodInfo {
    JNIEnv* env = nullptr;
    jclass owner = nullptr;  // a local reference
    jmethodID id = nullptr;
};

// The steps of a lookup. One that fails logs under `logTag`, and leaves no exception or reference behind.
struct JavaLookup {
    const char* logTag = "engine";

    // The calling thread's environment, attaching the thread if need be; or null.
    JNIEnv* environment() const;
    // A local reference, or null.
    jclass findClass(JNIEnv* env, const char* classPath) const;
    // Takes over the reference to `owner`, which may be null.
    std::optional<StaticMethodInfo> findMethod(JNIEnv* env, jclass owner, const char* name,
                                               const char* signature) const;
};

std::optional<StaticMethodInfo> findStaticMethod(const char* classPath, const char* name, const char* signature);

// A name of `file` for the Java side, which takes a path as text, and for the programs that it starts. A path in UTF-8
// without control characters is the name; the Java side prints it as it is when it fails. Another is reached through a
// descriptor of its folder, /proc/<process>/fd/<descriptor>/<file's name>, which holds none of the folder's bytes; the
// descriptor stays open while the process runs, since a program may open the file long after it was handed the name.
// The file's own name must be UTF-8. Empty, with errno, if the folder cannot be opened.
std::optional<std::string> javaFilePath(const std::filesystem::path& file);

// A Java int, or UTF-8 text for a Java string.
using JavaArgument = std::variant<int, const char*>;
using JavaArguments = std::initializer_list<JavaArgument>;

// Calls a method that returns an int or nothing (read as 0), then releases its strings and its class.
// Empty if the method threw.
std::optional<int> callAndRelease(const StaticMethodInfo& method, std::string_view signature,
                                  JavaArguments arguments = {});

// Looks a static method up and calls it. Empty if it is missing or threw.
std::optional<int> callStaticMethod(const char* classPath, const char* name, const char* signature,
                                    JavaArguments arguments = {});

}  // namespace engine
