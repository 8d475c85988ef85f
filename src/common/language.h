#pragma once

#include <string>

#include "catalog/language_code.h"

namespace plovik {

// One thing in four languages.
template <class T>
struct Localized {
    T japanese, english, traditional, simplified;

    // An unknown code reads simplified Chinese.
    constexpr const T& in(int language) const {
        switch (language) {
            case kJapanese: return japanese;
            case kEnglish: return english;
            case kTraditionalChinese: return traditional;
            default: return simplified;
        }
    }
};

using LocalText = Localized<const char*>;

// The code that picture names carry: there are pictures for the four languages, and English stands in for others.
constexpr int pictureLanguage(int language) {
    return language >= kJapanese && language <= kSimplifiedChinese ? language : kEnglish;
}

// Fills the one number in a picture's name with that code.
std::string localPicture(const char* pattern, int language);

}  // namespace plovik
