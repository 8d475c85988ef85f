/*
 * Opens the help window, shows its opening page and closes it again from the close button. Nothing
 * is built if openWindow gives no panel.
 */
#include "title/plovik_top.h"

namespace plovik {

void Plovik_Top::DSP_HELP_WINDOW() {
    Sprite* panel = openWindow();
    if (!panel) return;
    addHelpPages(*panel, HELP_PAGE_NUM, fadeOnArrival(kContentFadeSeconds));
    addCloseButton(*panel, {&Plovik_Top::HELP_CLOSE_BTN_TOUCH_UP, &Plovik_Top::HELP_CLOSE_BTN_TOUCH_DOWN,
                            &Plovik_Top::HELP_CLOSE_BTN_DRAG_OUT, &Plovik_Top::HELP_CLOSE_BTN_DRAG_IN});
    // Runs last, when the pages have been added to the panel; its contents fade in over the same
    // time as theirs.
    SET_HELP_EXPLAIN_IMAGE_OPENING();
}

void Plovik_Top::SET_HELP_EXPLAIN_IMAGE_OPENING() {
    showHelpPage(__func__, HelpLinks::MailAndNewWork, fadeOnArrival(kContentFadeSeconds));
}

void Plovik_Top::HELP_CLOSE_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Plovik_Top::DEL_HELP_WINDOW); }
void Plovik_Top::HELP_CLOSE_BTN_TOUCH_DOWN(Button& sender) { pressWindowButton(sender); }
void Plovik_Top::HELP_CLOSE_BTN_DRAG_OUT(Button& sender) { releaseWindowButton(sender); }
void Plovik_Top::HELP_CLOSE_BTN_DRAG_IN(Button& sender) { releaseWindowButton(sender); }

}  // namespace plovik
