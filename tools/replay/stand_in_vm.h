#pragma once

#include <jni.h>

#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace replay {

struct JavaCall {
    std::string method;
    std::vector<std::string> arguments;  // numbers in decimal

    friend bool operator==(const JavaCall&, const JavaCall&) = default;
};

// Takes the Java VM's place at the JNI function table for as long as it lives: a phone that is online, can
// vibrate and has every method. It is for one thread.
class StandInVm {
public:
    StandInVm();
    StandInVm(const StandInVm&) = delete;
    StandInVm& operator=(const StandInVm&) = delete;
    ~StandInVm();

    // What a method returns; 0 unless set.
    void answer(const std::string& method, int value) { answers_[method] = value; }
    // Makes the lookup of a method, or of a class by its path, fail.
    void lack(const std::string& name) { lacking_.insert(name); }
    void throwFrom(const std::string& method) { throwing_.insert(method); }
    void onCall(std::function<void(const JavaCall&)> listener) { listener_ = std::move(listener); }

    const std::vector<JavaCall>& calls() const { return calls_; }
    // No local reference is left, and no exception is pending.
    bool isClean() const { return references_.empty() && !hasException_; }

private:
    struct Method {
        std::string name;
        std::string signature;
    };
    struct Env : JNIEnv {
        StandInVm* owner;
    };
    struct Vm : JavaVM {
        Env* env;
    };

    static StandInVm& of(JNIEnv* env) { return *static_cast<Env*>(env)->owner; }
    void fillTables();
    bool finds(const std::string& name);
    jobject newReference(std::string text);
    jmethodID findMethod(const char* name, const char* signature);
    int call(jmethodID id, const jvalue* values);

    JNINativeInterface_ envTable_{};
    JNIInvokeInterface_ vmTable_{};
    Env env_{{&envTable_}, this};
    Vm vm_{{&vmTable_}, &env_};

    std::map<std::string, int> answers_{{"VibrateABL", 1}, {"check_communication_ok", 1}};
    std::set<std::string> lacking_;
    std::set<std::string> throwing_;
    std::function<void(const JavaCall&)> listener_;

    std::list<std::string> references_;  // a reference is the address of its text
    std::map<std::string, Method> methods_;
    std::vector<JavaCall> calls_;
    bool hasException_ = false;
};

}  // namespace replay
