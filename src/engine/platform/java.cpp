/*
 * Calls static Java methods through JNI and gives files names that the Java side can take. A
 * lookup runs from environment() through findClass() to findMethod(), and its result carries a
 * local reference to the class. callAndRelease() then converts the arguments, makes the call,
 * clears any exception and gives the references back. All of it rests on the one machine set by
 * setJavaVm(), which has to come before the first lookup.
 */
#include "engine/platform/java.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

JavaVM* processVm = nullptr;

// Tells whether there was one. No further JNI call is allowed while an exception is pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// JNI's own dialect of UTF-8 encodes UTF-16 units, so a character beyond the basic plane is two sequences.
std::string toModifiedUtf8(const char* text) {
    // Null becomes empty text and malformed bytes become replacement characters. The conversion to
    // UTF-16 therefore has valid input; on bad input it would return null, which the loop below
    // would dereference.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text ? text : "", -1), g_free);
    const std::unique_ptr<gunichar2, decltype(&g_free)> units(
        g_utf8_to_utf16(valid.get(), -1, nullptr, nullptr, nullptr), g_free);
    std::string encoded;
    // Each half of a surrogate pair is encoded by itself: U+1F600 is D83D DE00 in UTF-16 and comes
    // out as ED A0 BD ED B8 80, six bytes where standard UTF-8 has four.
    for (const gunichar2* unit = units.get(); *unit; ++unit) {
        char bytes[6];
        encoded.append(bytes, g_unichar_to_utf8(*unit, bytes));
    }
    return encoded;
}

// A folder's descriptor, opened once for each folder while the process runs.
std::optional<int> folderDescriptor(const std::filesystem::path& folder) {
    // O_PATH asks for no permission to read the folder, only for a way to reach it.
    const int opened = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return {};
    struct stat status {};
    if (fstat(opened, &status) != 0) {
        close(opened);
        return {};
    }
    // An open descriptor keeps its folder's number from being given to another.
    static std::mutex guard;
    static std::map<std::pair<dev_t, ino_t>, int> descriptors;
    const std::scoped_lock lock(guard);
    // Device and inode identify the folder, so different paths to it share one descriptor. If it
    // is already known, the descriptor just opened is a spare and is closed.
    const auto [place, isNew] = descriptors.try_emplace({status.st_dev, status.st_ino}, opened);
    if (!isNew) close(opened);
    return place->second;
}

int invoke(const StaticMethodInfo& method, std::string_view signature, const jvalue* values) {
    // A JNI signature ends with its return type: "(I)I" returns an int and "(I)V" nothing. A
    // method with any other result must not come here, as it would be called as void.
    if (signature.ends_with('I')) return method.env->CallStaticIntMethodA(method.owner, method.id, values);
    method.env->CallStaticVoidMethodA(method.owner, method.id, values);
    return 0;
}

}  // namespace

std::optional<std::string> javaFilePath(const std::filesystem::path& file) {
    const std::string& bytes = file.native();
    // The bytes are compared as unsigned, because a signed char would put every byte of a
    // non-ASCII character below 0x20.
    const bool isPlain = g_utf8_validate(bytes.c_str(), -1, nullptr) &&
                         std::ranges::none_of(bytes, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (isPlain) return bytes;
    // A bare file name has no parent path, so its folder is the working one.
    const std::optional<int> folder = folderDescriptor(file.has_parent_path() ? file.parent_path() : ".");
    if (!folder) return {};
    // The process is named by number, as "self" would mean whichever program opens the path. For
    // example, "a\nb/c.png" may become /proc/1234/fd/7/c.png.
    return format("/proc/%d/fd/%d/%s", getpid(), *folder, file.filename().c_str());
}

void setJavaVm(JavaVM* vm) { processVm = vm; }

JavaVM* javaVm() { return processVm; }

JNIEnv* JavaLookup::environment() const {
    void* env = nullptr;
    // GetEnv() fails on a thread that is not attached yet, so its failure is logged but does not
    // end the lookup. Attaching a thread that is already attached changes nothing and yields the
    // same environment.
    if (!processVm || processVm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        traceTagged(logTag, "Failed to get the environment using GetEnv()");
    }
    if (!processVm || processVm->AttachCurrentThread(&env, nullptr) < 0) {
        traceTagged(logTag, "Failed to get the environment using AttachCurrentThread()");
    }
    return static_cast<JNIEnv*>(env);
}

jclass JavaLookup::findClass(JNIEnv* env, const char* classPath) const {
    const jclass found = env->FindClass(classPath);
    if (!found) {
        clearException(env);
        traceTagged(logTag, "Failed to find class of %s", classPath);
    }
    return found;
}

std::optional<StaticMethodInfo> JavaLookup::findMethod(JNIEnv* env, jclass owner, const char* name,
                                                       const char* signature) const {
    // A null owner means that findClass() has failed and logged it, so callers can chain the two
    // without a check between them.
    if (!owner) return {};
    if (const jmethodID id = env->GetStaticMethodID(owner, name, signature)) return StaticMethodInfo{env, owner, id};
    clearException(env);
    // The reference was handed over, so it is released here on failure. On success it travels in
    // the result until callAndRelease() deletes it.
    env->DeleteLocalRef(owner);
    traceTagged(logTag, "Failed to find static method id of %s", name);
    return {};
}

std::optional<StaticMethodInfo> findStaticMethod(const char* classPath, const char* name, const char* signature) {
    const JavaLookup lookup;
    JNIEnv* env = lookup.environment();
    if (!env) return {};
    return lookup.findMethod(env, lookup.findClass(env, classPath), name, signature);
}

std::optional<int> callAndRelease(const StaticMethodInfo& method, std::string_view signature, JavaArguments arguments) {
    JNIEnv* env = method.env;
    std::vector<jvalue> values;
    std::vector<jobject> strings;
    for (const JavaArgument& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) {
            values.push_back({.i = *number});
        } else if (!env->ExceptionCheck()) {  // the string before this one may have found no memory
            strings.push_back(env->NewStringUTF(toModifiedUtf8(std::get<const char*>(argument)).c_str()));
            values.push_back({.l = strings.back()});
        }
    }

    std::optional<int> answer;
    // If a string could not be made, `values` is shorter than the signature demands; the pending
    // exception keeps the method from being called with it.
    if (!env->ExceptionCheck()) answer = invoke(method, signature, values.data());
    // This catches an exception from making the strings as well as one from the method, whose
    // return value means nothing once it has thrown.
    if (clearException(env)) {
        trace("A call to the Java side ended with an exception");
        answer.reset();
    }

    // Local references are otherwise freed only when control returns to Java or the thread
    // detaches, so a native thread that makes many calls would pile them up.
    for (const jobject string : strings) env->DeleteLocalRef(string);
    env->DeleteLocalRef(method.owner);
    return answer;
}

std::optional<int> callStaticMethod(const char* classPath, const char* name, const char* signature,
                                    JavaArguments arguments) {
    const auto method = findStaticMethod(classPath, name, signature);
    return method ? callAndRelease(*method, signature, arguments) : std::nullopt;
}

}  // namespace engine
