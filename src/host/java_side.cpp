#include "host/java_side.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/java_classes.h"
#include "engine/core/format.h"
#include "engine/platform/java.h"
#include "engine/platform/log.h"
#include "host/java_class_files.h"

namespace host {
namespace {

// The VM takes the encoding of file names and of programs' arguments from the locale as it starts, and the player's may
// not be installed. It also switches the whole process to that locale, which is undone here.
class Utf8LocaleScope {
public:
    Utf8LocaleScope() {
        if (const char* value = std::getenv(kVariable)) previous_ = value;
        setenv(kVariable, "C.UTF-8", true);
    }
    ~Utf8LocaleScope() {
        previous_ ? setenv(kVariable, previous_->c_str(), true) : unsetenv(kVariable);
        std::setlocale(LC_ALL, "C");
    }

private:
    static constexpr const char* kVariable = "LC_ALL";
    std::optional<std::string> previous_;
};

[[gnu::format(printf, 2, 0)]] jint logVmOutput(FILE* /*stream*/, const char* pattern, va_list arguments) {
    const std::string text = engine::formatList(pattern, arguments);
    engine::traceTagged("java", "%s", text.substr(0, text.find_last_not_of('\n') + 1).c_str());
    return static_cast<jint>(text.size());
}

// Loaded by hand, so that the game still starts when the VM has been uninstalled.
auto* loadVmFactory() {
    void* library = dlopen(PLOVIK_JVM_LIBRARY, RTLD_NOW);
    void* factory = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!factory) throw std::runtime_error(dlerror());
    return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(factory);
}

// No path of the game's reaches the VM: it would decode a folder's name as UTF-8, and take a class path through a file
// URL, which not every name survives. The game's classes are defined from their bytes instead (defineGameClasses), and
// its library is built into the process (JNI_OnLoad_plovik). The class path is a file that holds no classes, since an
// empty one stands for the working folder.
JavaVM* createVm(std::initializer_list<const char*> extraOptions) {
    std::vector<std::string> texts = {
        "-Djava.class.path=/dev/null",
        "-Xrs",    // signals are the host's
        "-Xss8m",  // the VM holds the thread that starts it to this, and that thread is the engine's
        "-Xint",
        "-Xmx16m",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
    };
    texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());

    std::string outputHook = "vfprintf";
    std::vector<JavaVMOption> options{{outputHook.data(), reinterpret_cast<void*>(logVmOutput)}};
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    const Utf8LocaleScope locale;
    if (loadVmFactory()(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("--verbose tells why");
    return vm;
}

jobject systemClassLoader(JNIEnv* env) {
    const jclass loaders = env->FindClass("java/lang/ClassLoader");
    const jmethodID method =
        loaders ? env->GetStaticMethodID(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    const jobject loader = method ? env->CallStaticObjectMethod(loaders, method) : nullptr;
    if (env->ExceptionCheck() || !loader) throw std::runtime_error("it has no class loader");
    env->DeleteLocalRef(loaders);
    return loader;
}

bool define(JNIEnv* env, jobject loader, const JavaClassFile& file) {
    const jclass defined = env->DefineClass(file.name, loader, reinterpret_cast<const jbyte*>(file.bytes.data()),
                                            static_cast<jsize>(file.bytes.size()));
    if (!defined) env->ExceptionClear();
    env->DeleteLocalRef(defined);
    return defined != nullptr;
}

// Into the system class loader, where the native side's lookups find them. A class whose superclass or interface is
// another of the game's can only be defined after that one, so each pass defines what it can.
void defineGameClasses(JavaVM* vm) {
    void* env = nullptr;
    vm->GetEnv(&env, JNI_VERSION_1_8);
    JNIEnv* jni = static_cast<JNIEnv*>(env);
    const jobject loader = systemClassLoader(jni);
    const std::span<const JavaClassFile> files = javaClassFiles();
    std::vector<JavaClassFile> pending(files.begin(), files.end());
    for (std::size_t before = 0; before != pending.size();) {
        before = pending.size();
        std::erase_if(pending, [&](const JavaClassFile& file) { return define(jni, loader, file); });
    }
    jni->DeleteLocalRef(loader);
    if (!pending.empty()) throw std::runtime_error(engine::format("%s does not load", pending.front().name));
}

bool callDeliverEvents() {
    return engine::callStaticMethod(plovik::kActivityClass, "deliverEvents", "()V").has_value();
}

}  // namespace

bool startJavaSide(std::initializer_list<const char*> extraOptions) {
    try {
        JavaVM* vm = createVm(extraOptions);
        engine::setJavaVm(vm);
        defineGameClasses(vm);
        if (!callDeliverEvents()) throw std::runtime_error("the Java side does not start");
        return true;
    } catch (const std::runtime_error& failure) {
        engine::setJavaVm(nullptr);
        engine::warn("Java cannot start (%s); playing without links or posts", failure.what());
        return false;
    }
}

void deliverJavaEvents() {
    if (engine::javaVm()) callDeliverEvents();
}

}  // namespace host
