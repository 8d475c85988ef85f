#include "engine/platform/device_language.h"

#include <glib.h>

#include <string_view>

namespace engine {

DeviceLanguage deviceLanguage() {
    const std::string_view locale = g_get_language_names()[0];
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "ja") return DeviceLanguage::Japanese;
    return language == "zh" ? DeviceLanguage::Chinese : DeviceLanguage::English;
}

}  // namespace engine
