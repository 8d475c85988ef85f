#include <cstdlib>

#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;

constexpr int kErrorMessageTag = 0, kQuestionTag = 1;
constexpr float kQuitAnswerY = 0.1f;  // a share of the panel
constexpr int kQuitIconCount = 5;

constexpr Top::Handlers kQuitNo{&Top::APL_FIN_NO_BTN_TOUCH_UP, &Top::APL_FIN_NO_BTN_TOUCH_DOWN,
                                &Top::APL_FIN_NO_BTN_DRAG_OUT, &Top::APL_FIN_NO_BTN_DRAG_IN};
constexpr Top::Handlers kQuitYes{&Top::APL_FIN_YES_BTN_TOUCH_UP, &Top::APL_FIN_YES_BTN_TOUCH_DOWN,
                                 &Top::APL_FIN_YES_BTN_DRAG_OUT, &Top::APL_FIN_YES_BTN_DRAG_IN};

// The answers of the quit dialog are lettered in Japanese or in English only.
std::string quitAnswer(const Top& title, const char* answer) {
    return format("APL_FIN_%s_%d.png", answer, title.setting_lang_type == kJapanese ? kJapanese : kEnglish);
}

}  // namespace

void Plovik_Top::DSP_APL_FIN_WINDOW() {
    // Refused silently while a window is open, and with a word while the dialog is still leaving.
    if (!POP_WIN_OPEN_FLG && NOW_DSP_APL_FIN_FLG) return trace("Plovik_Top::%s: the dialog is still leaving", __func__);
    Sprite* panel = openWindow();
    if (!panel) return;
    NOW_DSP_APL_FIN_FLG = true;

    addPanelPicture(*panel, kQuestionTag, localPicture("FIN_PNL_IMAGE_FELMO_%d.png"));
    offerProducts(*panel, kQuitIconCount, {.y = 0.28f, .iconShare = 0.7f});
    connect(addAnswerButton(*panel, Answer::No, kQuitAnswerY, quitAnswer(*this, "NO")), this, kQuitNo);
    connect(addAnswerButton(*panel, Answer::Yes, kQuitAnswerY, quitAnswer(*this, "YES")), this, kQuitYes);
}

void Plovik_Top::DEL_APL_FIN_WINDOW() { closeWindow(); }

void Plovik_Top::APL_FIN_NO_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Top::DEL_APL_FIN_WINDOW); }
void Plovik_Top::APL_FIN_NO_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender); }
void Plovik_Top::APL_FIN_NO_BTN_DRAG_OUT(Button& sender) { showReleased(sender); }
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
    std::exit(EXIT_SUCCESS);
}

// It does not count as an open window, so the back key cannot close it: the only way on is out.
void Plovik_Top::DSP_COM_ERR_WINDOW() {
    DisableDisplay();
    WINDOW_SCALE = panelScale(VISIBLE_SIZE);
    Sprite& panel = kWindow.show(*this);
    addPanelPicture(panel, kErrorMessageTag, localPicture("HELP_NETWORK_ERR_%d_AND.png"));
    connect(addAnswerButton(panel, Answer::Only, kQuitAnswerY, quitAnswer(*this, "YES")), this, kQuitYes);
}

}  // namespace plovik
