/*
 * Asks the player for a review in a window over the title, with a picture, a request and two
 * answers. DSP_REVIEW_KOTEI_WINDOW opens it and connects the answers to their handlers. "No" only
 * closes the window, while "Yes" leaves for the app's page and takes the window down without an
 * animation. POP_WIN_OPEN_FLG tells whether an answer still counts.
 */
#include <utility>

#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;

constexpr int kPictureTag = 1, kRequestTag = 2;
constexpr float kReviewAnswerY = 0.15f;  // a share of the panel

constexpr Top::Handlers kReviewNo{&Top::REVIEW_NO_BTN_TOUCH_UP, &Top::REVIEW_NO_BTN_TOUCH_DOWN,
                                  &Top::REVIEW_NO_BTN_DRAG_OUT, &Top::REVIEW_NO_BTN_DRAG_IN};
constexpr Top::Handlers kReviewYes{&Top::REVIEW_YES_BTN_TOUCH_UP, &Top::REVIEW_YES_BTN_TOUCH_DOWN,
                                   &Top::REVIEW_YES_BTN_DRAG_OUT, &Top::REVIEW_YES_BTN_DRAG_IN};

// The node is made transparent before the action starts; otherwise it would begin at full opacity
// and have nothing to fade in from.
void fadeInOnArrival(Node& node) {
    node.setOpacity(kTransparent);
    node.run(fadeOnArrival(Top::kContentFadeSeconds));
}

}  // namespace

void Plovik_Top::DSP_REVIEW_KOTEI_WINDOW() {
    // Only Japanese names a spoken request as the opening sound. With no panel to fill, nothing
    // below may run.
    Sprite* panel = openWindow({.sound = setting_lang_type == kJapanese ? &Top::PlayOnegaiSound : nullptr});
    if (!panel) return;

    fadeInOnArrival(addPanelPicture(*panel, kPictureTag, "EXIT_PNL_IMAGE_JUEL2_PIC.png"));
    fadeInOnArrival(addPanelPicture(*panel, kRequestTag, localPicture("REVIEW_GIRL_TEXT_%d.png")));
    fadeInOnArrival(connect(addAnswerButton(*panel, Answer::No, kReviewAnswerY, localPicture("REVIEW_BTN_NO_%d.png")),
                            this, kReviewNo));
    fadeInOnArrival(connect(addAnswerButton(*panel, Answer::Yes, kReviewAnswerY, localPicture("REVIEW_BTN_YES_%d.png")),
                            this, kReviewYes));
}

void Plovik_Top::DEL_REVIEW_WINDOW() { closeWindow(); }
void Plovik_Top::DEL_REVIEW_KOTEI_WINDOW() { closeWindow(); }
// Shares the start window's removal, so a change to that one also affects "Yes" here.
void Plovik_Top::DEL_REVIEW_WINDOW_NO_ANIM() { DEL_START_WINDOW_NO_ANIM(); }

void Plovik_Top::REVIEW_NO_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Top::DEL_REVIEW_WINDOW); }
void Plovik_Top::REVIEW_NO_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender, "Plovik_Top", __func__); }
void Plovik_Top::REVIEW_NO_BTN_DRAG_OUT(Button& sender) { showReleased(sender, "Plovik_Top", __func__); }
void Plovik_Top::REVIEW_NO_BTN_DRAG_IN(Button& sender) { showReleased(sender, "Plovik_Top", __func__); }

// Clears the flag in the same step that tests it. A second release, or one that comes after the
// window was closed, ends here and cannot open the page twice.
void Plovik_Top::REVIEW_YES_BTN_TOUCH_UP(Button& sender) {
    if (!std::exchange(POP_WIN_OPEN_FLG, false)) return;
    showReleased(sender);
    setting_lang_type == kJapanese ? PlayArigatouSound() : PlayBTNPushSound();
    GO_APP_URL_JUMP();
    // Comes after the jump and needs no closing animation, as the player is already on the way out
    // of the app.
    DEL_REVIEW_WINDOW_NO_ANIM();
}
void Plovik_Top::REVIEW_YES_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender, "Plovik_Top", __func__); }
void Plovik_Top::REVIEW_YES_BTN_DRAG_OUT(Button& sender) { showReleased(sender, "Plovik_Top", __func__); }
void Plovik_Top::REVIEW_YES_BTN_DRAG_IN(Button& sender) { showReleased(sender, "Plovik_Top", __func__); }

}  // namespace plovik
