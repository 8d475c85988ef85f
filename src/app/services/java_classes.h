#pragma once

namespace plovik {

// The two classes of the Java side. The names of the native callbacks follow from the first.
inline constexpr const char* kActivityClass = "plovik/GameActivity";
inline constexpr const char* kAdvertisementClass = "plovik/NativeCodeAst";

}  // namespace plovik
