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
#include "engine/platform/start_up.h"

namespace host {
namespace {

// The VM takes the encoding of file names from the locale as it starts, and the player's may not be installed. It
// also switches the whole process to that locale, which is undone here.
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

JavaVM* createVm(std::initializer_list<const char*> extraOptions) {
    const std::string folder = engine::executableFolder();
    std::vector<std::string> texts = {
        "-Djava.class.path=" + folder + "/plovik.jar",
        "-Djava.library.path=" + folder,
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

bool callDeliverEvents() {
    return engine::callStaticMethod(plovik::kActivityClass, "deliverEvents", "()V").has_value();
}

}  // namespace

bool startJavaSide(std::initializer_list<const char*> extraOptions) {
    try {
        engine::setJavaVm(createVm(extraOptions));
        if (!callDeliverEvents()) throw std::runtime_error("plovik.jar does not load");
        return true;
    } catch (const std::runtime_error& failure) {
        engine::setJavaVm(nullptr);
        engine::warn("Java cannot start (%s); playing without links, posts or the desktop's language", failure.what());
        return false;
    }
}

void deliverJavaEvents() {
    if (engine::javaVm()) callDeliverEvents();
}

}  // namespace host
