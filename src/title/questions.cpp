/*
 * Asks the player whether to quit or to write a review, and reports a connection error. Each
 * window puts its pictures and answer buttons on a panel and connects the buttons to this scene's
 * touch methods. A "no" closes the window through closeByButton; the quit dialog's "yes" ends the
 * director, and the review's "yes" goes to the store page. The error window borrows the quit
 * dialog's "yes", so changing that handler changes both.
 */
#include <cstdlib>
#include <utility>

#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;

constexpr float kQuitAnswerY = 0.1f;  // shares of the panel
constexpr float kReviewAnswerY = 0.15f;
constexpr int kQuitIconCount = 5;

constexpr Top::Handlers kQuitNo{&Top::APL_FIN_NO_BTN_TOUCH_UP, &Top::APL_FIN_NO_BTN_TOUCH_DOWN,
                                &Top::APL_FIN_NO_BTN_DRAG_OUT, &Top::APL_FIN_NO_BTN_DRAG_IN};
constexpr Top::Handlers kQuitYes{&Top::APL_FIN_YES_BTN_TOUCH_UP, &Top::APL_FIN_YES_BTN_TOUCH_DOWN,
                                 &Top::APL_FIN_YES_BTN_DRAG_OUT, &Top::APL_FIN_YES_BTN_DRAG_IN};
constexpr Top::Handlers kReviewNo{&Top::REVIEW_NO_BTN_TOUCH_UP, &Top::REVIEW_NO_BTN_TOUCH_DOWN,
                                  &Top::REVIEW_NO_BTN_DRAG_OUT, &Top::REVIEW_NO_BTN_DRAG_IN};
constexpr Top::Handlers kReviewYes{&Top::REVIEW_YES_BTN_TOUCH_UP, &Top::REVIEW_YES_BTN_TOUCH_DOWN,
                                   &Top::REVIEW_YES_BTN_DRAG_OUT, &Top::REVIEW_YES_BTN_DRAG_IN};

// The answers of the quit dialog are lettered in Japanese or in English only.
std::string quitAnswer(const Top& title, const char* answer) {
    // The language number goes into the file name. A language other than Japanese gets the number
    // of English, so no further pictures are needed.
    return format("APL_FIN_%s_%d.png", answer, title.setting_lang_type == kJapanese ? kJapanese : kEnglish);
}

void fadeInOnArrival(Node& node) {
    // Hidden first, so that the content does not ride in with the panel but appears once the panel
    // has arrived.
    node.setOpacity(kTransparent);
    node.run(fadeOnArrival(Top::kContentFadeSeconds));
}

}  // namespace

// ---- Quitting

void Plovik_Top::DSP_APL_FIN_WINDOW() {
    Sprite* panel = NOW_DSP_APL_FIN_FLG ? nullptr : openWindow();
    if (!panel) return;
    // Set only after the panel exists: if openWindow refuses, the flag stays false and the dialog
    // can be asked for again later.
    NOW_DSP_APL_FIN_FLG = true;

    addPanelPicture(*panel, 1, localPicture("FIN_PNL_IMAGE_FELMO_%d.png"));
    offerProducts(*panel, kQuitIconCount, {.y = 0.28f, .iconShare = 0.7f});
    connect(addAnswerButton(*panel, Answer::No, kQuitAnswerY, quitAnswer(*this, "NO")), this, kQuitNo);
    connect(addAnswerButton(*panel, Answer::Yes, kQuitAnswerY, quitAnswer(*this, "YES")), this, kQuitYes);
}

void Plovik_Top::DEL_APL_FIN_WINDOW() { closeWindow(); }

void Plovik_Top::APL_FIN_NO_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Top::DEL_APL_FIN_WINDOW); }
void Plovik_Top::APL_FIN_NO_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender); }
void Plovik_Top::APL_FIN_NO_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
// Dragging back onto the button leaves it looking released, as the other answers here do.
void Plovik_Top::APL_FIN_NO_BTN_DRAG_IN(Button& sender) { showReleased(sender); }

void Plovik_Top::APL_FIN_YES_BTN_TOUCH_UP(Button& sender) {
    showReleased(sender);
    EXIT_ANDROID();
}
void Plovik_Top::APL_FIN_YES_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender); }
void Plovik_Top::APL_FIN_YES_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
void Plovik_Top::APL_FIN_YES_BTN_DRAG_IN(Button& sender) { showReleased(sender); }

void Plovik_Top::EXIT_ANDROID() {
    trace("Plovik_Top::EXIT_ANDROID");
    director().end();
}

void Plovik_Top::EXIT_IOS() {
    trace("Plovik_Top::EXIT_IOS");
    director().end();
    // This call keeps the [[noreturn]] promise of the declaration, since end() comes back to the
    // caller. It runs the destructors of static objects, but not those of locals still on the
    // stack.
    std::exit(EXIT_SUCCESS);
}

// It does not count as an open window, so the back key cannot close it: the only way on is out.
void Plovik_Top::DSP_COM_ERR_WINDOW() {
    // This goes to kWindow.show directly, so openWindow's refusal while another window is there
    // does not apply. The touches are turned off and the scale is set here, before the panel is
    // shown.
    DisableDisplay();
    WINDOW_SCALE = panelScale(VISIBLE_SIZE);
    Sprite& panel = kWindow.show(*this);
    addPanelPicture(panel, 0, localPicture("HELP_NETWORK_ERR_%d_AND.png"));
    connect(addAnswerButton(panel, Answer::Only, kQuitAnswerY, quitAnswer(*this, "YES")), this, kQuitYes);
}

// ---- The review request, which is spoken in Japanese

void Plovik_Top::DSP_REVIEW_KOTEI_WINDOW() {
    // A null sound stands for the usual button sound, which players in other languages hear in
    // place of the spoken request.
    Sprite* panel = openWindow({.sound = setting_lang_type == kJapanese ? &Top::PlayOnegaiSound : nullptr});
    if (!panel) return;

    fadeInOnArrival(addPanelPicture(*panel, 1, "EXIT_PNL_IMAGE_JUEL2_PIC.png"));
    fadeInOnArrival(addPanelPicture(*panel, 2, localPicture("REVIEW_GIRL_TEXT_%d.png")));
    // connect passes the button on, so the one that gets its handlers here is also the one that
    // fades in.
    fadeInOnArrival(connect(addAnswerButton(*panel, Answer::No, kReviewAnswerY, localPicture("REVIEW_BTN_NO_%d.png")),
                            this, kReviewNo));
    fadeInOnArrival(connect(addAnswerButton(*panel, Answer::Yes, kReviewAnswerY, localPicture("REVIEW_BTN_YES_%d.png")),
                            this, kReviewYes));
}

void Plovik_Top::DEL_REVIEW_WINDOW() { closeWindow(); }
void Plovik_Top::DEL_REVIEW_KOTEI_WINDOW() { closeWindow(); }
void Plovik_Top::DEL_REVIEW_WINDOW_NO_ANIM() { DEL_START_WINDOW_NO_ANIM(); }

void Plovik_Top::REVIEW_NO_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Top::DEL_REVIEW_WINDOW); }
void Plovik_Top::REVIEW_NO_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender); }
void Plovik_Top::REVIEW_NO_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
void Plovik_Top::REVIEW_NO_BTN_DRAG_IN(Button& sender) { showReleased(sender); }

void Plovik_Top::REVIEW_YES_BTN_TOUCH_UP(Button& sender) {
    // Reads the flag and clears it in one step. The first release finds true and goes on; a second
    // finds false and returns, so the store page is not opened twice. A "no" that has already
    // closed the window has the same effect.
    if (!std::exchange(POP_WIN_OPEN_FLG, false)) return;
    showReleased(sender);
    setting_lang_type == kJapanese ? PlayArigatouSound() : PlayBTNPushSound();
    GO_APP_URL_JUMP();
    DEL_REVIEW_WINDOW_NO_ANIM();
}
void Plovik_Top::REVIEW_YES_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender); }
void Plovik_Top::REVIEW_YES_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
void Plovik_Top::REVIEW_YES_BTN_DRAG_IN(Button& sender) { showReleased(sender); }

}  // namespace plovik
