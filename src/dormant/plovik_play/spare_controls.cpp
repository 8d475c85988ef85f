/*
 * Holds separate controls and small services of the play scene: the skip button, the touch
 * handlers of another button, a help page, the reply to a post, a ball count, a draw and a log
 * line. They share little beyond the scene's members, among them EXIT_MENU_LOCK, which lets one
 * release through and turns away later ones while it stays set.
 */
#include <ctime>

#include "common/buttons.h"
#include "common/window_frame.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {

// It waits beyond the right edge of the window.
void PlovikPlay::MakeSkipBtn() {
    constexpr int kButtonTag = 60405, kMarkTag = 1;
    constexpr Size kPictureSize{140, 140};
    // The side sets the scale against the 140-wide picture: a handle area of 200 in a window that
    // is not square gives 140, so scale 1. The mark is a child and is scaled along with it.
    const float side = HANDLE_AREA_SZ * (ASPECT_TYPE == Aspect::Square ? 1.1f : 0.7f);
    SKIP_BTN_POS_X = 0.86f * VISIBLE_SIZE.width;
    SKIP_BTN_POS_Y = HANDLE_POS_Y;
    // The centre lies a full side past the edge, which leaves a gap of half a side between window
    // and button.
    SKIP_BTN_OUT_X = VISIBLE_SIZE.width + side;
    add<Sprite>({.tag = kButtonTag, .at = {SKIP_BTN_OUT_X, SKIP_BTN_POS_Y}, .scale = side / kPictureSize.width},
                "GIRE_BTN_GREEN_SKIP.png")
        .add<Sprite>({.tag = kMarkTag, .at = kPictureSize.center()}, "GIRE_OUT_BTN.png");
}

void PlovikPlay::GO_ZUKAN_BTN_TOUCH_UP(Button& sender) {
    if (EXIT_MENU_LOCK) return trace("PlovikPlay::%s EXIT_MENU_LOCK ON RETURN", __func__);
    EXIT_MENU_LOCK = true;
    trace("PlovikPlay::%s", __func__);
    showReleased(sender);
    PlayBTNPushSound();
}
void PlovikPlay::GO_ZUKAN_BTN_TOUCHI_DOWN(Button& sender) { showPressed(sender); }
void PlovikPlay::GO_ZUKAN_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
void PlovikPlay::GO_ZUKAN_BTN_DRAG_IN(Button& sender) { showReleased(sender); }

void PlovikPlay::SET_HELP_EXPLAIN_IMAGE_OPENING() {
    showHelpPage(__func__, HelpLinks::MailOnly, fadeOnArrival(kContentFadeSeconds));
}

void PlovikPlay::RCV_TwitterResponce(int code) {
    constexpr int kPosted = 1;
    // Cleared for any code, so a failed post does not leave the window marked as open.
    POP_WIN_OPEN_FLG = false;
    trace("PlovikPlay::%s() code=[%d]", __func__, code);
    if (code == kPosted && setting_lang_type == kJapanese) {
        showReply("【御礼】", "ツイートありがとう！");
    }
}

// Unlike a booking, this leaves the clock and the graph alone.
void PlovikPlay::SYS_COUNT_UP_SADAMA_NUM(int mode) {
    // A KON_TAMA that fails the check is noted and not added; the unchanged balance is shown all
    // the same. The mode indexes the array unchecked, so the caller must pass a valid one.
    if (isPossibleBalance(KON_TAMA)) {
        SYS_DATA_SADAMA_NUM[mode] += KON_TAMA;
    } else {
        noteSystemError(SystemError::CountUp, KON_TAMA);
        USER_DEFAULT.flush();
    }
    showBalance(SYS_DATA_SADAMA_NUM[mode]);
}

// With 3 wins out of 10, the draws 0, 1 and 2 win. An outOf below 1 loses before any number is
// drawn, and wins equal to outOf cannot lose.
bool PlovikPlay::Chusen_flow(int wins, int outOf) { return outOf >= 1 && randomBelow(outOf) < wins; }

void PlovikPlay::addLog(const std::string& topic, const std::string& text) {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    // Fills the local struct, where std::localtime would return a pointer to shared storage.
    localtime_r(&now, &time);
    trace("[%02d:%02d:%02d: %s:%s\n]", time.tm_hour, time.tm_min, time.tm_sec, topic.c_str(), text.c_str());
}

}  // namespace plovik
