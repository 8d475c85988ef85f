#pragma once

#include <string>

namespace engine {

// The values appear in the log. A language that is not listed counts as English.
enum class DeviceLanguage { English = 0, Chinese = 1, Japanese = 9 };

// The player's first choice, from the environment.
DeviceLanguage deviceLanguage();

// A locale's name is language[_REGION][.encoding][@variant]; any of - _ . @ ends a part.
struct LocaleName {
    std::string language;
    std::string region;  // the part after the language, which may be the encoding
};

// The desktop's first choice, lowercased: the first entry that is not empty of LANGUAGE (a list of preferences),
// LC_ALL, LC_MESSAGES and LANG, whether or not that locale is installed. Empty if there is none.
LocaleName preferredLocale();

}  // namespace engine
