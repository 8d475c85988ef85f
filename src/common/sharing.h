#pragma once

#include <functional>
#include <optional>
#include <string>

namespace plovik {

inline constexpr const char* kScreenshotFile = "screenshot.png";  // in the writable folder

// The text that goes with a shared picture. An unknown language gets the English one with `fallbackHashtags`.
std::string shareText(int language, const char* fallbackHashtags);

// Makes the text of a post once its picture has been taken, or nothing if there is no longer anyone to post for.
using ShareText = std::function<std::optional<std::string>()>;

// Captures the next frame and hands it to the posting dialog with the text that `text` then makes.
// `failed` is called if no answer will come: nothing was captured or posted, or the Java side cannot be reached.
// Both happen in a later step, when the caller's scene may be gone.
void shareScreen(ShareText text, std::function<void()> failed = {});

}  // namespace plovik
