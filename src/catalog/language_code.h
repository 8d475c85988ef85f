#pragma once

namespace plovik {

// Language codes. The stored code may be any number; each table says for itself what the others fall back to.
inline constexpr int kJapanese = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kTraditionalChinese = 3;
inline constexpr int kSimplifiedChinese = 4;

}  // namespace plovik
