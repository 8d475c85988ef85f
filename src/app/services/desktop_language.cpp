/*
 * Maps the system's preferred locale to one of the game's four language codes, looking at the
 * region only for Chinese.
 */
#include "app/services/desktop_language.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "catalog/language_code.h"
#include "engine/platform/device_language.h"

namespace plovik {

int desktopLanguage() {
    // Compared as written, so the region has to arrive in lower case: "hk" gives traditional
    // Chinese, an empty region simplified.
    constexpr std::array<std::string_view, 3> kTraditionalRegions = {"tw", "hk", "mo"};
    const engine::LocaleName locale = engine::preferredLocale();
    if (locale.language == "ja") return kJapanese;
    if (locale.language != "zh") return kEnglish;
    return std::ranges::find(kTraditionalRegions, locale.region) != kTraditionalRegions.end() ? kTraditionalChinese
                                                                                              : kSimplifiedChinese;
}

}  // namespace plovik
