#pragma once

namespace plovik {

// The desktop's language as the game's code, by the Java side's rules (java/plovik/Language.java), for when Java
// cannot answer: ja is Japanese; zh is traditional Chinese in Taiwan, Hong Kong and Macao, simplified elsewhere;
// anything else, or nothing, is English.
int desktopLanguage();

}  // namespace plovik
