/*
 * Opens, closes and answers two windows of the play scene, the request for a review and the camera
 * window, and handles some further close buttons. A DSP_ method gets a panel from pop_up::open(),
 * fills it and connects each button to four handlers, in the order up, down, drag out, drag in.
 * Closing goes through pop_up::close(), which is given one method to remove the dim layer and one
 * to remove the panel.
 */
#include "common/buttons.h"
#include "common/window_frame.h"
#include "play/screen/pop_up.h"

namespace plovik {
namespace {

using P = PlovikPlay;

constexpr int kPictureTag = 1;
constexpr int kRequestTag = 2;
constexpr int kCloseTag = 30;
constexpr int kCaptionTag = 100;
constexpr float kAnswersUp = 0.15f;

// The 1 is fixed text: the flag itself is not read here.
void logOpening(const char* method) { trace("PlovikPlay::%s POP_WIN_OPEN_FLG=[1]-------------------------", method); }

// The common course of a closing button: it is released while its panel is still there, the push
// sound plays, and the closing step comes last.
void closeBy(PlovikPlay& play, Button& sender, const char* handler, pop_up::Step close) {
    pop_up::release(sender, handler);
    play.PlayBTNPushSound();
    (play.*close)();
}

}  // namespace

// ---- The request for a review

void PlovikPlay::DSP_HEART_WINDOW() {
    Node* panel =
        pop_up::open(*this, __func__, setting_lang_type == kJapanese ? &P::PlayOnegaiSound : &P::PlayBTNPushSound);
    // Without a panel there is nothing to fill, so the method leaves before logging an opening.
    if (!panel) return;
    logOpening(__func__);
    addPanelPicture(*panel, kPictureTag, "EXIT_PNL_IMAGE_JUEL2_PIC.png");
    addPanelPicture(*panel, kRequestTag, localPicture("REVIEW_GIRL_TEXT_%d.png"));
    // Both answers sit at 0.15 * 768 = 115.2 above the panel's lower edge, No at 0.28 * 640 =
    // 179.2 across and Yes at 460.8.
    connect(addAnswerButton(*panel, Answer::No, kAnswersUp, localPicture("REVIEW_BTN_NO_%d.png")), this,
            {&P::REVIEW_NO_BTN_TOUCH_UP, &P::REVIEW_NO_BTN_TOUCH_DOWN, &P::REVIEW_NO_BTN_DRAG_OUT,
             &P::REVIEW_NO_BTN_DRAG_IN});
    connect(addAnswerButton(*panel, Answer::Yes, kAnswersUp, localPicture("REVIEW_BTN_YES_%d.png")), this,
            {&P::REVIEW_YES_BTN_TOUCH_UP, &P::REVIEW_YES_BTN_TOUCH_DOWN, &P::REVIEW_YES_BTN_DRAG_OUT,
             &P::REVIEW_YES_BTN_DRAG_IN});
}

void PlovikPlay::DEL_HEART_WINDOW() { pop_up::close(*this, &P::DEL_HEART_BG, &P::DEL_HEART_POP); }
void PlovikPlay::DEL_HEART_BG() { pop_up::removeDim(*this, __func__); }
void PlovikPlay::DEL_HEART_POP() { pop_up::removePanel(*this, __func__); }

// Closes at once: it calls the two removal methods directly instead of handing them to
// pop_up::close(), and clears the flag itself.
void PlovikPlay::DEL_HEART_WINDOW_NO_ANIM() {
    trace("PlovikPlay::DEL_HEART_WINDOW_NO_ANIM-------------------------");
    DEL_HEART_BG();
    DEL_HEART_POP();
    POP_WIN_OPEN_FLG = false;
}

void PlovikPlay::REVIEW_NO_BTN_TOUCH_UP(Button& sender) { closeBy(*this, sender, __func__, &P::DEL_HEART_WINDOW); }
void PlovikPlay::REVIEW_NO_BTN_TOUCH_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::REVIEW_NO_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
// A finger that slides back in does not press the button again, as only TOUCH_DOWN calls press().
void PlovikPlay::REVIEW_NO_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

// Does not use closeBy(), because this answer has a sound of its own and closes without the slide.
void PlovikPlay::REVIEW_YES_BTN_TOUCH_UP(Button& sender) {
    pop_up::release(sender, __func__);
    PlayArigatouSound();
    GO_APP_URL_JUMP();
    // Comes last, since it removes the panel that holds the button: sender should not be used
    // after it.
    DEL_HEART_WINDOW_NO_ANIM();
}
void PlovikPlay::REVIEW_YES_BTN_TOUCH_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::REVIEW_YES_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::REVIEW_YES_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

// ---- The camera window

void PlovikPlay::DSP_CAMERA_WINDOW() {
    Node* panel = pop_up::open(*this, __func__);
    if (!panel) return;
    logOpening(__func__);
    panel->add<Sprite>({.tag = kCaptionTag, .at = kPanelSize.at(0.5f, 0.9f)}, "SETTING_SETTEI_TXT.png");
    // addCloseButton() returns a transparent button, and nothing here fades it in, so it is made
    // opaque at once.
    connect(addCloseButton(*panel, kCloseTag, setting_lang_type), this,
            {&P::CAMERA_CLOSE_BTN_TOUCH_UP, &P::CAMERA_CLOSE_BTN_TOUCHI_DOWN, &P::CAMERA_CLOSE_BTN_DRAG_OUT,
             &P::CAMERA_CLOSE_BTN_DRAG_IN})
        .setOpacity(kOpaque);
}

void PlovikPlay::DEL_CAMERA_WINDOW() { pop_up::close(*this, &P::DEL_CAMERA_BG, &P::DEL_CAMERA_POP); }
void PlovikPlay::DEL_CAMERA_BG() { pop_up::removeDim(*this, __func__); }
void PlovikPlay::DEL_CAMERA_POP() { pop_up::removePanel(*this, __func__); }

// Takes the same course as the No answer, with the camera window's closing step.
void PlovikPlay::CAMERA_CLOSE_BTN_TOUCH_UP(Button& sender) { closeBy(*this, sender, __func__, &P::DEL_CAMERA_WINDOW); }
void PlovikPlay::CAMERA_CLOSE_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::CAMERA_CLOSE_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::CAMERA_CLOSE_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

// ---- Close buttons that no window has

void PlovikPlay::HEART_CLOSE_BTN_TOUCH_UP(Button& sender) { closeBy(*this, sender, __func__, &P::DEL_HEART_WINDOW); }
void PlovikPlay::HEART_CLOSE_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::HEART_CLOSE_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::HEART_CLOSE_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

// Follows the pattern of the other close buttons: only this handler closes the window, while the
// next three just change the button's look.
void PlovikPlay::GIFT_CLOSE_BTN_TOUCH_UP(Button& sender) { closeBy(*this, sender, __func__, &P::DEL_GIFT_WINDOW); }
void PlovikPlay::GIFT_CLOSE_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::GIFT_CLOSE_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::GIFT_CLOSE_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

}  // namespace plovik
