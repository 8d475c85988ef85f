/*
 * Composes the text for a shared picture and runs the capture and the post. shareScreen() only
 * asks for the next frame and returns; the callback later makes the text, hands it over with the
 * picture and reports a failure of any step through `failed`.
 */
#include "common/sharing.h"

#include "app/services/net_launcher.h"
#include "common/about.h"
#include "common/engine.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace plovik {
namespace {

constexpr LocalText kHashtags{"\n#パチンコ #スロット", "\n#SLOT #Pachinko", "\n#柏青哥 #老虎機", "#柏青哥 #老虎机"};

std::string titleIn(int language) {
    const char* title = about::kTitle.in(language);
    if (language == kJapanese) return format("『パチンコ %s %s』", title, about::kTitleReading);
    // Languages other than Japanese and English share the Chinese form, here and in the store
    // links.
    return language == kEnglish ? format("%s SLOT GAME", title) : format("柏青哥 %s", title);
}

std::string storeLinksIn(int language) {
    if (language == kEnglish) return format("Android %s\niPhone %s", about::kAndroidStorePage, about::kIosStorePage);
    return format("【Android版 %s】\n【iPhone版 %s】%s", about::kAndroidStorePage, about::kIosStorePage,
                  language == kJapanese ? "\n" : "");
}

}  // namespace

std::string shareText(int language, const char* fallbackHashtags) {
    // An unknown language comes back as a different one, and that difference is what selects the
    // fallback hashtags below.
    const int shown = pictureLanguage(language);
    const char* lead = shown == kJapanese ? " " : "";
    const char* hashtags = shown == language ? kHashtags.in(language) : fallbackHashtags;
    return format("%s\n%s %s\n%s", lead, titleIn(shown).c_str(), hashtags, storeLinksIn(shown).c_str());
}

void shareScreen(ShareText text, std::function<void()> failed) {
    // Every capture has the same file name, so a texture kept from the last one would otherwise
    // stand in for the new picture.
    textures().forget(files().writablePath(kScreenshotFile));
    director().captureNextFrame(
        kScreenshotFile, [text = std::move(text), failed = std::move(failed)](bool captured, const std::string& path) {
            const std::optional<std::string> message = captured ? text() : std::nullopt;
            // The order matters: the text is read and the post tried only if there is a message.
            // No capture and no text both count as not posted.
            const bool posted = message && NetLauncher::tweetUrlPic(*message, path);
            if (!posted && failed) failed();
        });
}

}  // namespace plovik
