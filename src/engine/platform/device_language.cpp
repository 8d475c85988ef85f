/*
 * Works out the player's language from the environment in two steps: preferredLocale() finds the
 * first usable entry and has nameOf() split it, then deviceLanguage() looks at the language part
 * alone.
 */
#include "engine/platform/device_language.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kSeparators = "-_.@";

// Changes only A to Z, so the result does not depend on the process's own locale.
std::string lowercase(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
    return lowered;
}

// "zh_TW.UTF-8" gives "zh" and "tw". With no region, "ja.UTF-8" gives "ja" and "utf", since the
// hyphen ends a part too.
LocaleName nameOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of(kSeparators));
    if (language.size() == locale.size()) return {lowercase(language), ""};
    const std::string_view rest = locale.substr(language.size() + 1);
    return {lowercase(language), lowercase(rest.substr(0, rest.find_first_of(kSeparators)))};
}

}  // namespace

DeviceLanguage deviceLanguage() {
    const std::string language = preferredLocale().language;
    if (language == "ja") return DeviceLanguage::Japanese;
    return language == "zh" ? DeviceLanguage::Chinese : DeviceLanguage::English;
}

LocaleName preferredLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string_view entries = std::getenv(variable) ? std::getenv(variable) : "";
        while (!entries.empty()) {
            const std::string_view entry = entries.substr(0, entries.find(':'));
            if (!entry.empty()) return nameOf(entry);
            // Reached only for an empty entry, so this steps over one colon: "::ja" takes two
            // rounds to reach "ja".
            entries.remove_prefix(std::min(entries.size(), entry.size() + 1));
        }
    }
    return {};
}

}  // namespace engine
