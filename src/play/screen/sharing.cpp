// Sharing the play screen, from the top bar or from the result screen.

#include "common/sharing.h"

#include "common/about.h"
#include "common/buttons.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

// The Java side's answers. Any other means that the player cancelled.
constexpr int kPosted = 1, kNoApplication = -1;

// Once the home button has been accepted, the result screen's share button is dead.
bool refuses(const PlovikPlay& play, const char* handler) {
    if (play.GEND_ALREADY_PUSH_FLG) {
        trace("PlovikPlay::%s GEND_ALREADY_PUSH_FLG==1 RETURN -------------------------", handler);
    }
    return play.GEND_ALREADY_PUSH_FLG;
}

}  // namespace

void PlovikPlay::Push_TWITTER_PACHI() {
    trace("PlovikPlay::Push_TWITTER_PACHI() スタート!!!!!!!!");
    Push_TWITTER_PACHI_CHIEN();
}

void PlovikPlay::Push_TWITTER_PACHI_CHIEN() {
    shareScreen(GetTwitterTxt(), [play = Ref(*this)] {
        if (play) play->POP_WIN_OPEN_FLG = false;
    });
}

std::string PlovikPlay::GetTwitterTxt() const {
    const std::string LBL_MESSAGE = shareText(setting_lang_type, format("#slot #%s", about::kTitle.english).c_str());
    trace("PlovikPlay::Push_TWITTER_PACHI() LBL_MESSAGE.c_str() =[%s] ", LBL_MESSAGE.c_str());
    return LBL_MESSAGE;
}

void PlovikPlay::RCV_TwitterResponceAndroid(int code) {
    POP_WIN_OPEN_FLG = false;
    const bool isJapanese = setting_lang_type == kJapanese;
    const auto tell = [this](const char* title, const char* message) {
        DSP_TERMINAL_MESSAGE_W(0.2f, 2.5f, 0.36f * VISIBLE_SIZE.height, title, message);
    };
    if (code == kPosted) {
        trace("PlovikPlay::RCV_TwitterResponce RCODE=[%d] 投稿完了", code);
        if (isJapanese) tell("【御礼】", "ツイートありがとう！");
    } else if (code == kNoApplication) {
        trace("PlovikPlay::RCV_TwitterResponce RCODE=[%d] ツイッタークライアントなし", code);
        isJapanese ? tell("【お知らせ】", "ツイートクライアントアプリが必要です")
                   : tell("【Notice】", "Not found tweet client application");
    } else {
        trace("PlovikPlay::RCV_TwitterResponceAndroid RCODE=[%d] 投稿キャンセル", code);
    }
}

// ---- The result screen's button

void PlovikPlay::CAMERA_BTN_TOUCH_UP(Button& sender) {
    if (refuses(*this, __func__)) return;
    trace("PlovikPlay::CAMERA_BTN_TOUCH_UP-------------------------");
    showReleased(sender);
    if (POP_WIN_OPEN_FLG) return;
    POP_WIN_OPEN_FLG = true;
    PlayBTNPushSound();
    Push_TWITTER_PACHI();
}

void PlovikPlay::CAMERA_BTN_TOUCHI_DOWN(Button& sender) {
    if (!refuses(*this, "TOUCHI_DOWN_CAMERABTN")) showPressed(sender);
}

void PlovikPlay::CAMERA_BTN_DRAG_OUT(Button& sender) {
    if (!refuses(*this, __func__)) showReleased(sender);
}

void PlovikPlay::CAMERA_BTN_DRAG_IN(Button& sender) {
    if (!refuses(*this, __func__)) showReleased(sender);
}

}  // namespace plovik
