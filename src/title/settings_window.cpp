/*
 * Opens the settings window, switches the automatic handle and decides which presses on its
 * buttons count.
 */
#include "common/stored_keys.h"
#include "title/plovik_top.h"

namespace plovik {

// A settings press needs the window to be open, a feedback press needs the other window to be
// closed, and help is always taken.
bool Plovik_Top::takes(Press press) const {
    switch (press) {
        case Press::Setting: return POP_WIN_OPEN_FLG;
        case Press::Feedback: return !POP_JIKKI_WIN_OPEN_FLG;
        case Press::Help: break;
    }
    return true;
}

void Plovik_Top::DSP_SETTING_WINDOW() {
    Sprite* panel = openWindow();
    if (!panel) return;
    // The veil fades away from the panel, so the rows are added without a fade of their own.
    addPanelPicture(*panel, title_tag::kVeil, "START_PANEL_HIDE2.png")
        .run(fadeOnArrival(kContentFadeSeconds, kTransparent));
    addSettingsRows(*panel, /*fadesIn=*/false);
    addCloseButton(*panel, {&Plovik_Top::SETTING_CLOSE_BTN_TOUCH_UP, &Plovik_Top::SETTING_CLOSE_BTN_TOUCH_DOWN,
                            &Plovik_Top::SETTING_CLOSE_BTN_DRAG_OUT, &Plovik_Top::SETTING_CLOSE_BTN_DRAG_IN});
}

void Plovik_Top::SETTING_AHDL_BTN_TOUCH_DOWN(Button&) {
    CHANGE_AHDL_IMG_FLG();
    PlayBTNPushSound();
}

// The flag, its stored key and the picture's tag go together, so that all three change at once.
void Plovik_Top::CHANGE_AHDL_IMG_FLG() { toggleSwitch(SWITCH_ON_FULL_AUTO_FLG, keys::kFullAuto, kAutoHandleStateTag); }

}  // namespace plovik
