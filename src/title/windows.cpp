/*
 * Opens and closes the title's pop-up window, one at a time. Opening raises the flags and disables
 * the display; closing starts a fade of the dim and a slide of the panel, and their callbacks
 * remove the nodes and enable the display again.
 */
#include <utility>

#include "title/plovik_top.h"

namespace plovik {

Sprite* Plovik_Top::openWindow() { return openWindow({}); }

// Returns null when it refuses, so callers must check before adding to the panel.
Sprite* Plovik_Top::openWindow(WindowStyle style) {
    // A panel that is still sliding out would clear the new window's flags as it goes, and leave it stuck open.
    if (POP_WIN_OPEN_FLG || kWindow.panel(*this)) return nullptr;

    POP_WIN_OPEN_FLG = true;
    // A style without a sound of its own gets the ordinary button sound.
    style.sound ? (this->*style.sound)() : PlayBTNPushSound();
    DisableDisplay();
    POP_JIKKI_WIN_OPEN_FLG = false;
    START_MENU_LOCK = true;
    WINDOW_SCALE = panelScale(VISIBLE_SIZE);
    return &kWindow.open(*this, style.borderOpacity);
}

void Plovik_Top::addCloseButton(Node& panel, const Handlers& handlers, int tag, float fadeSeconds) {
    connect(plovik::addCloseButton(panel, tag, setting_lang_type), this, handlers).run(fadeOnArrival(fadeSeconds));
}

void Plovik_Top::closeWindow() {
    // The two animations run side by side and each removes its own node. The display stays
    // disabled until the panel's callback.
    kWindow.fadeDim(*this, [this] { DEL_START_BG(); });
    kWindow.slideOut(*this, [this] { DEL_START_POP(); });
}

void Plovik_Top::closeByButton(Button& sender, void (Plovik_Top::*close)()) {
    // Tests and clears the flag in one step, so a second press during the slide neither plays the
    // sound nor starts another slide.
    if (!std::exchange(POP_WIN_OPEN_FLG, false)) return;
    showReleased(sender);
    PlayBTNPushSound();
    (this->*close)();
}

void Plovik_Top::pressWindowButton(Button& sender) {
    if (!POP_JIKKI_WIN_OPEN_FLG) showPressed(sender);
}

void Plovik_Top::releaseWindowButton(Button& sender) {
    if (!POP_JIKKI_WIN_OPEN_FLG) showReleased(sender);
}

void Plovik_Top::DEL_HELP_WINDOW() { closeWindow(); }
void Plovik_Top::DEL_SETTING_WINDOW() { closeWindow(); }

void Plovik_Top::SETTING_CLOSE_BTN_TOUCH_UP(Button& sender) {
    // closeByButton would refuse this press as well; returning here adds the trace.
    if (!POP_WIN_OPEN_FLG) return trace("Plovik_Top::%s: the window is already closing", __func__);
    closeByButton(sender, &Plovik_Top::DEL_SETTING_WINDOW);
}
void Plovik_Top::SETTING_CLOSE_BTN_TOUCH_DOWN(Button& sender) { pressWindowButton(sender); }
void Plovik_Top::SETTING_CLOSE_BTN_DRAG_OUT(Button& sender) { releaseWindowButton(sender); }
void Plovik_Top::SETTING_CLOSE_BTN_DRAG_IN(Button& sender) { releaseWindowButton(sender); }

void Plovik_Top::DEL_START_WINDOW() {
    kWindow.fadeDim(*this, [this] { DEL_START_BG(); });
    kWindow.slideOutTo(*this, VISIBLE_SIZE.at(-1, 0.5f), [this] { DEL_START_POP(); });
}

void Plovik_Top::DEL_START_WINDOW_NO_ANIM() {
    DEL_START_BG();
    DEL_START_POP();
}

void Plovik_Top::DEL_START_BG() {
    DEL_START_BG_NO_AD();
    START_WIN_OPEN_FLG = false;
}

void Plovik_Top::DEL_START_BG_NO_AD() { removeChild(title_tag::kDim); }

void Plovik_Top::DEL_START_POP() {
    DEL_START_POP_DESABLE();
    EnableDisplay();
}

// Leaves the display disabled; DEL_START_POP is the variant that enables it.
void Plovik_Top::DEL_START_POP_DESABLE() {
    removeChild(title_tag::kPanel);
    NOW_DSP_APL_FIN_FLG = POP_WIN_OPEN_FLG = false;
}

}  // namespace plovik
