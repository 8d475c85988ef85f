#pragma once

#include <functional>
#include <string>

namespace plovik {

inline constexpr const char* kScreenshotFile = "screenshot.png";  // in the writable folder

// The text that goes with a shared picture. An unknown language gets the English one with `fallbackHashtags`.
std::string shareText(int language, const char* fallbackHashtags);

// Captures the next frame and hands it to the posting dialog with the text.
// `failed` is called if no answer will come: nothing was captured, or the Java side cannot be reached.
// That happens in a later step, when the caller's scene may be gone.
void shareScreen(std::string text, std::function<void()> failed = {});

}  // namespace plovik
