#pragma once

namespace catalog {

// The stored language codes. Each table says for itself what any other code falls back to.
enum LanguageCode { kJapanese = 1, kEnglish = 2, kTraditionalChinese = 3, kSimplifiedChinese = 4 };

}  // namespace catalog
