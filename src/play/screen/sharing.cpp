// Sharing the play screen, from the top bar or from the result screen.

#include "common/sharing.h"

#include <filesystem>

#include "common/about.h"
#include "engine/platform/files.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

// The Java side's answers. Any other means that the player cancelled.
constexpr int kPosted = 1, kNoApplication = -1;

}  // namespace

// The result screen's camera button comes in here; the delayed half runs at once in the same call.
void PlovikPlay::Push_TWITTER_PACHI() {
    trace("PlovikPlay::Push_TWITTER_PACHI() スタート!!!!!!!!");
    Push_TWITTER_PACHI_CHIEN();
}

void PlovikPlay::Push_TWITTER_PACHI_CHIEN() {
    // Only the log uses this answer: sharing goes ahead whether or not the picture exists.
    const bool isThere = std::filesystem::exists(files().writablePath(kScreenshotFile));
    trace("PlovikPlay::Push_TWITTER_PACHI_CHIEN() the last picture is there [%d]", isThere);
    // Both callbacks test the reference before they touch the scene, so without a scene there is
    // no text and no flag to clear.
    shareScreen(
        [play = Ref(*this)]() -> std::optional<std::string> {
            if (!play) return {};
            return play->GetTwitterTxt();
        },
        [play = Ref(*this)] {
            // Until this flag is cleared, CAMERA_BTN_TOUCH_UP ignores further taps.
            if (play) play->POP_WIN_OPEN_FLG = false;
        });
}

std::string PlovikPlay::GetTwitterTxt() const {
    std::string LBL_MESSAGE = shareText(setting_lang_type, format("#slot #%s", about::kTitle.english).c_str());
    trace("PlovikPlay::Push_TWITTER_PACHI() LBL_MESSAGE.c_str() =[%s] ", LBL_MESSAGE.c_str());
    return LBL_MESSAGE;
}

void PlovikPlay::RCV_TwitterResponceAndroid(int code) {
    // Cleared before the code is looked at, so a cancelled or unknown answer frees the camera
    // button too.
    POP_WIN_OPEN_FLG = false;
    const bool isJapanese = setting_lang_type == kJapanese;
    if (code == kPosted) {
        trace("PlovikPlay::RCV_TwitterResponce RCODE=[%d] 投稿完了", code);
        // Thanks are shown in Japanese only; the notice about a lacking application below has a
        // text for other languages as well.
        if (isJapanese) showReply("【御礼】", "ツイートありがとう！");
    } else if (code == kNoApplication) {
        trace("PlovikPlay::RCV_TwitterResponce RCODE=[%d] ツイッタークライアントなし", code);
        isJapanese ? showReply("【お知らせ】", "ツイートクライアントアプリが必要です")
                   : showReply("【Notice】", "Not found tweet client application");
    } else {
        trace("PlovikPlay::RCV_TwitterResponceAndroid RCODE=[%d] 投稿キャンセル", code);
    }
}

// ---- The result screen's button

void PlovikPlay::CAMERA_BTN_TOUCH_UP(Button& sender) {
    // The button is released before the flag is tested, so it does not stay pressed when the tap
    // is then ignored.
    if (!releaseResultButton(sender, __func__)) return;
    trace("PlovikPlay::CAMERA_BTN_TOUCH_UP-------------------------");
    if (POP_WIN_OPEN_FLG) return;
    // Set before sharing starts, so that a second tap cannot start it again.
    POP_WIN_OPEN_FLG = true;
    PlayBTNPushSound();
    Push_TWITTER_PACHI();
}
void PlovikPlay::CAMERA_BTN_TOUCHI_DOWN(Button& sender) { pressResultButton(sender); }
void PlovikPlay::CAMERA_BTN_DRAG_OUT(Button& sender) { releaseResultButton(sender, __func__); }
void PlovikPlay::CAMERA_BTN_DRAG_IN(Button& sender) { releaseResultButton(sender, __func__); }

}  // namespace plovik
