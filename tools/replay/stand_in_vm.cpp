/*
 * Poses as a Java VM through JNI function tables whose entries lead back to the StandInVm. Classes
 * and strings are handed out as pointers to texts in references_, and method IDs as pointers to
 * entries of methods_, so those elements must stay in place while in use. A call is recorded,
 * passed to the listener unless it is set to throw, and answered by the method's name.
 */
#include "replay/stand_in_vm.h"

#include "engine/platform/java.h"

namespace replay {
namespace {

// Joins each pair of three-byte surrogates back into the four bytes of standard UTF-8.
std::string fromModifiedUtf8(std::string text) {
    for (size_t at = 0; at + 6 <= text.size(); ++at) {
        const auto bits = [&](size_t offset, int mask) { return text[at + offset] & mask; };
        if (bits(0, 0xFF) != 0xED || bits(1, 0xF0) != 0xA0) continue;
        // The bytes ED A0 BD ED B8 80 give 0x10000 + 0xF600 = 0x1F600, written back as F0 9F 98
        // 80.
        const int code = 0x10000 + (bits(1, 0x0F) << 16 | bits(2, 0x3F) << 10 | bits(4, 0x0F) << 6 | bits(5, 0x3F));
        const auto byte = [&](int lead, int shift) { return static_cast<char>(lead | (code >> shift & 0x3F)); };
        text.replace(at, 6, std::string{byte(0xF0, 18), byte(0x80, 12), byte(0x80, 6), byte(0x80, 0)});
    }
    return text;
}

std::vector<std::string> readArguments(const std::string& signature, const jvalue* values) {
    std::vector<std::string> arguments;
    // Starts behind the opening bracket. "(Ljava/lang/String;I)V" yields a text and a number.
    for (size_t at = 1; signature[at] != ')'; ++at, ++values) {
        if (signature[at] == 'L') {
            // Object arguments must come from newReference(), since they are read as std::string.
            arguments.push_back(*reinterpret_cast<const std::string*>(values->l));
            at = signature.find(';', at);
        } else {
            arguments.push_back(std::to_string(values->i));
        }
    }
    return arguments;
}

}  // namespace

StandInVm::StandInVm() {
    // The tables must be full before the engine learns of the VM.
    fillTables();
    engine::setJavaVm(&vm_);
}

StandInVm::~StandInVm() { engine::setJavaVm(nullptr); }

void StandInVm::fillTables() {
    // The third parameter is generic because the two entries differ in its type.
    const auto giveEnv = [](JavaVM* vm, void** env, auto /*versionOrArguments*/) -> jint {
        *env = static_cast<JNIEnv*>(static_cast<Vm*>(vm)->env);
        return JNI_OK;
    };
    vmTable_.GetEnv = giveEnv;
    vmTable_.AttachCurrentThread = giveEnv;

    envTable_.FindClass = [](JNIEnv* env, const char* path) {
        return static_cast<jclass>(of(env).finds(path) ? of(env).newReference(path) : nullptr);
    };
    envTable_.GetStaticMethodID = [](JNIEnv* env, jclass, const char* name, const char* signature) {
        return of(env).findMethod(name, signature);
    };
    envTable_.NewStringUTF = [](JNIEnv* env, const char* text) {
        return static_cast<jstring>(of(env).newReference(fromModifiedUtf8(text)));
    };
    envTable_.DeleteLocalRef = [](JNIEnv* env, jobject reference) {
        // Compares addresses and not texts, as two references may hold the same text.
        of(env).references_.remove_if([&](std::string& text) { return reinterpret_cast<jobject>(&text) == reference; });
    };
    envTable_.CallStaticIntMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* values) {
        return of(env).call(id, values);
    };
    envTable_.CallStaticVoidMethodA = [](JNIEnv* env, jclass, jmethodID id, const jvalue* values) {
        of(env).call(id, values);
    };
    envTable_.ExceptionCheck = [](JNIEnv* env) -> jboolean { return of(env).hasException_; };
    envTable_.ExceptionClear = [](JNIEnv* env) { of(env).hasException_ = false; };
}

bool StandInVm::finds(const std::string& name) {
    // As in JNI, a failed lookup leaves an exception pending besides the null that the callers
    // return.
    if (lacking_.contains(name)) hasException_ = true;
    return !lacking_.contains(name);
}

jobject StandInVm::newReference(std::string text) {
    return reinterpret_cast<jobject>(&references_.emplace_back(std::move(text)));
}

jmethodID StandInVm::findMethod(const char* name, const char* signature) {
    if (!finds(name)) return nullptr;
    // The name alone is the key, so a later lookup with another signature replaces the earlier
    // one.
    return reinterpret_cast<jmethodID>(&(methods_[name] = {name, signature}));
}

int StandInVm::call(jmethodID id, const jvalue* values) {
    const Method& method = *reinterpret_cast<const Method*>(id);
    // Recorded before the check below, so calls that throw are listed too, though the listener
    // does not hear of them.
    calls_.push_back({method.name, readArguments(method.signature, values)});
    if (throwing_.contains(method.name)) {
        hasException_ = true;
    } else if (listener_) {
        listener_(calls_.back());
    }
    return answers_[method.name];
}

}  // namespace replay
