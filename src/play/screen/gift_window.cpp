/*
 * Runs a pop-up window that is opened by a gift button, shows a picture with a No and a Yes
 * button, and closes on either answer. The result of releaseResultButton() decides whether a touch
 * on the gift button opens it. For each button the touch-up handler carries the action, while the
 * other three follow the press and release. Opening and closing go through the shared pop-up
 * functions, which are handed this window's own two removal methods.
 */
#include "common/buttons.h"
#include "common/window_frame.h"
#include "play/screen/pop_up.h"
#include "play/tags.h"

// An offer of a video (douga), for a gift button that the result screen's row does not have at present.
namespace plovik {
namespace {

constexpr int kOfferTag = 1;
constexpr int kGiftButtonTag = tag::kFirstResultButton + 3;
constexpr float kAnswersUp = 0.125f;

}  // namespace

void PlovikPlay::GIFT_BTN_TOUCH_UP(Button& sender) {
    if (releaseResultButton(sender, __func__)) DSP_GIFT_WINDOW();
}
void PlovikPlay::GIFT_BTN_TOUCHI_DOWN(Button& sender) { pressResultButton(sender); }
void PlovikPlay::GIFT_BTN_DRAG_OUT(Button& sender) { releaseResultButton(sender, __func__); }
void PlovikPlay::GIFT_BTN_DRAG_IN(Button& sender) { releaseResultButton(sender, __func__); }

void PlovikPlay::DSP_GIFT_WINDOW() {
    using P = PlovikPlay;
    Node* panel = pop_up::open(*this, __func__);
    if (!panel) return;
    addPanelPicture(*panel, kOfferTag, localPicture("DOUGA_GIRL_%d.png"));
    // The handlers go in the order touch up, touch down, drag out, drag in. They share one
    // signature, so a swapped pair would still compile.
    connect(
        addAnswerButton(*panel, Answer::No, kAnswersUp, localPicture("DOUGA_BTN_NO_%d.png")), this,
        {&P::DOUGA_NO_BTN_TOUCH_UP, &P::DOUGA_NO_BTN_TOUCH_DOWN, &P::DOUGA_NO_BTN_DRAG_OUT, &P::DOUGA_NO_BTN_DRAG_IN});
    connect(addAnswerButton(*panel, Answer::Yes, kAnswersUp, localPicture("DOUGA_BTN_YES_%d.png")), this,
            {&P::DOUGA_YES_BTN_TOUCH_UP, &P::DOUGA_YES_BTN_TOUCH_DOWN, &P::DOUGA_YES_BTN_DRAG_OUT,
             &P::DOUGA_YES_BTN_DRAG_IN});
}

void PlovikPlay::DEL_GIFT_WINDOW() { pop_up::close(*this, &PlovikPlay::DEL_GIFT_BG, &PlovikPlay::DEL_GIFT_POP); }
void PlovikPlay::DEL_GIFT_BG() { pop_up::removeDim(*this, __func__); }
void PlovikPlay::DEL_GIFT_POP() { pop_up::removePanel(*this, __func__); }

void PlovikPlay::DOUGA_NO_BTN_TOUCH_UP(Button& sender) {
    showReleased(sender);
    PlayBTNPushSound();
    DEL_GIFT_WINDOW();
}
void PlovikPlay::DOUGA_NO_BTN_TOUCH_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::DOUGA_NO_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::DOUGA_NO_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

void PlovikPlay::DOUGA_YES_BTN_TOUCH_UP(Button& sender) {
    pop_up::release(sender, "DOUGA_CLOSE_BTN_TOUCH_UP");
    PlayBTNPushSound();
    // Yes moves the gift button out of view instead of removing it: 1.1 of the width lies beyond
    // the right edge and -0.5 of the height below the lower one. The button may be absent, hence
    // the test.
    if (Node* giftButton = child(kGiftButtonTag)) giftButton->setPosition(VISIBLE_SIZE.at(1.1f, -0.5f));
    DEL_GIFT_WINDOW();
}
void PlovikPlay::DOUGA_YES_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender); }
void PlovikPlay::DOUGA_YES_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
void PlovikPlay::DOUGA_YES_BTN_DRAG_IN(Button& sender) { showReleased(sender); }

}  // namespace plovik
