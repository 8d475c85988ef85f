/*
 * Opens and closes the panel that the play scene's pop-up windows share. Opening disables the
 * display and sets the flags that keep other windows and the menu's buttons from answering.
 * Closing only starts the two movements; the caller's steps run when these end and are the place
 * to call removeDim and removePanel, the second of which enables the display again.
 */
#include "play/screen/pop_up.h"

#include "common/buttons.h"
#include "common/window_frame.h"

namespace plovik::pop_up {
namespace {

constexpr WindowFrame kFrame{.dimTag = 590002, .panelTag = 590003, .dimOpacity = 100};

void logEntry(const char* method) { trace("PlovikPlay::%s-------------------------", method); }

}  // namespace

Node* open(PlovikPlay& play, const char* method, Step sound) {
    if (play.POP_WIN_OPEN_FLG) {
        trace("PlovikPlay::%s すでにウィンドウが開いているのでリターン-------", method);
        return nullptr;
    }
    (play.*sound)();
    play.DisableDisplay();
    play.POP_WIN_OPEN_FLG = play.EXIT_MENU_LOCK = play.EXIT_WIN_OPEN_FLG = true;
    return &kFrame.open(play);
}

void close(PlovikPlay& play, Step dimFaded, Step panelGone) {
    play.POP_WIN_OPEN_FLG = false;
    // The steps hold the scene by pointer, so it has to outlive both movements.
    kFrame.fadeDim(play, std::bind_front(dimFaded, &play));
    kFrame.slideOut(play, std::bind_front(panelGone, &play));
}

void removeDim(PlovikPlay& play, const char* method) {
    logEntry(method);
    play.removeChild(kFrame.dimTag);
}

void removePanel(PlovikPlay& play, const char* method) {
    logEntry(method);
    play.removeChild(kFrame.panelTag);
    play.EnableDisplay();
}

void press(Button& sender, const char* handler) {
    logEntry(handler);
    showPressed(sender);
}

void release(Button& sender, const char* handler) {
    logEntry(handler);
    showReleased(sender);
}

}  // namespace plovik::pop_up
