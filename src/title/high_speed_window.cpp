/*
 * Shows the high-speed window over the mode window and takes the player back from it.
 * DSP_HI_SIM_WINDOW makes the covered panel transparent and builds its own; goBack animates the
 * way out and ends in MODORU_BTN_TOUCH_UP_CALLBACK, which restores the covered panel. Three flags
 * guard the order: START_MENU_LOCK lets one button of the mode window act, POP_JIKKI_WIN_OPEN_FLG
 * keeps that window's buttons quiet while it is covered, and JIKKI_MENU_FLG_LOCK refuses going
 * back during the entrance and after the first touch.
 */
#include <algorithm>
#include <utility>

#include "common/motion.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;

constexpr std::array kOptions{"ST_PNL_PI_PIN_OPEN_%02d.png", "ST_PNL_PI_MAN_OPEN_%02d.png",
                              "ST_PNL_PI_SOU_OPEN_%02d.png", "ST_PNL_PI_SPE1_OPEN_%02d.png"};
// The tags run without a gap, because partsOf walks a range of them: 1 to 6 for all of this
// window. The panel beneath uses 2 to 5 for its own four options.
constexpr int kHeadingTag = 1;
constexpr int kFirstOptionTag = 2;
constexpr int kLastOptionTag = 5;
constexpr int kBackTag = 6;

constexpr float kContentScale = 0.9f;
constexpr float kHeadingStartY = 0.65f;  // a share of the panel
constexpr float kMoveSeconds = 0.2f;
constexpr float kFadeSeconds = 0.1f;

// The panel's children with those tags; none unless the panel and all of them are there.
std::vector<Node*> partsOf(const Node* panel, int firstTag, int lastTag) {
    std::vector<Node*> parts;
    for (int tag = firstTag; panel && tag <= lastTag; ++tag) parts.push_back(panel->child(tag));
    // One missing child empties the list, so callers need only test for empty and never meet a
    // null.
    if (std::ranges::count(parts, nullptr) > 0) parts.clear();
    return parts;
}

// Hides or shows the panel beneath with its four options; false if it has none.
bool setCoveredOpacity(Top& title, int opacity) {
    Node* covered = Top::kWindow.panel(title);
    const auto options = partsOf(covered, kFirstOptionTag, kLastOptionTag);
    if (options.empty()) return false;
    covered->setOpacity(opacity);
    for (Node* option : options) option->setOpacity(opacity);
    return true;
}

Action moveHeading(float y) { return backOut(moveTo(kMoveSeconds, kPanelSize.at(0.5f, y))); }

void goBack(Top& title, float headingY, const char* method) {
    // The exchange sets the lock and tells whether it was set before, so a second touch during the
    // way out is refused.
    if (std::exchange(title.JIKKI_MENU_FLG_LOCK, true)) return trace("Plovik_Top::%s: going back is locked", method);
    const auto parts = partsOf(title.child(title_tag::kHighSpeedPanel), kHeadingTag, kBackTag);
    if (parts.empty()) return trace("Plovik_Top::%s: the high-speed window is not there", method);

    title.PlayBTNPushSound();
    // The heading waits 0.1 s while the buttons fade, then moves for 0.2 s; the callback removes
    // the window only after both, so the moving parts outlive their actions.
    parts.front()->run(
        sequence(delay(kFadeSeconds), moveHeading(headingY), call(&title, &Top::MODORU_BTN_TOUCH_UP_CALLBACK)));
    for (Node* button : std::span(parts).subspan(1)) button->run(fadeTo(kFadeSeconds, kTransparent));
}

// Lets one button of the mode window act, and locks the others.
bool takeMenu(Top& title, const char* handler) {
    // While the high-speed window is open, the test stops at its flag and START_MENU_LOCK stays as
    // it was.
    const bool isFree = !title.POP_JIKKI_WIN_OPEN_FLG && !std::exchange(title.START_MENU_LOCK, true);
    if (!isFree) trace("Plovik_Top::%s: the mode window is locked", handler);
    return isFree;
}

// Unlike the other windows' buttons, these say why they give no feedback.
void showUncovered(const Top& title, Button& sender, void (*look)(Button&), const char* handler) {
    if (title.POP_JIKKI_WIN_OPEN_FLG) return trace("Plovik_Top::%s: the high-speed window covers it", handler);
    look(sender);
}

}  // namespace

void Plovik_Top::DSP_HI_SIM_WINDOW() {
    // Comes before any flag is set or node added: without the panel beneath and its four options,
    // the window does not open.
    if (!setCoveredOpacity(*this, kTransparent)) return;
    POP_JIKKI_WIN_OPEN_FLG = JIKKI_MENU_FLG_LOCK = HI_SIM_WIN_OPEN_FLG = true;

    auto& panel = add<Sprite>({.tag = title_tag::kHighSpeedPanel, .at = VISIBLE_SIZE.center(), .scale = WINDOW_SCALE},
                              "START_PANEL_NO_PIC.png");
    panel
        .add<Sprite>({.tag = kHeadingTag, .at = kPanelSize.at(0.5f, kHeadingStartY), .scale = kContentScale},
                     localPicture("ST_PANEL_KOUSOKU_MODE_TTL_%02d.png"))
        .run(moveHeading(0.9f));

    const Action fadeIn = fadeAfter(kMoveSeconds, kFadeSeconds, kOpaque);
    for (int option = 0; option < std::ssize(kOptions); ++option) {
        // The four options stand at 0.785, 0.61, 0.435 and 0.26 of the panel's height.
        const Vec2 at = kPanelSize.at(0.5f, 0.785f - 0.175f * static_cast<float>(option));
        panel
            .add<Button>({.tag = kFirstOptionTag + option, .at = at, .scale = kContentScale, .opacity = kTransparent},
                         localPicture(kOptions[option]), Size{530, 110})
            .run(fadeIn);
    }

    auto& back = panel.add<Button>({.tag = kBackTag, .at = kPanelSize.at(0.3f, 0.1f)},
                                   localPicture("ST_PANEL_MODORU_%02d.png"), Size{320, 90});
    connect(
        back, this,
        {&Top::MODORU_BTN_TOUCH_UP, &Top::MODORU_BTN_TOUCH_DOWN, &Top::MODORU_BTN_DRAG_OUT, &Top::MODORU_BTN_DRAG_IN});
    // Going back stays locked for the 0.3 s of the entrance; a touch before then finds
    // JIKKI_MENU_FLG_LOCK set.
    back.run(sequence(fadeIn, call(this, &Top::SET_POP_JIKKI_WIN_OPEN)));
}

void Plovik_Top::DEL_HI_SIM_WINDOW() {
    if (!setCoveredOpacity(*this, kOpaque)) return trace("Plovik_Top::DEL_HI_SIM_WINDOW: no window to go back to");
    removeChild(title_tag::kHighSpeedPanel);
    POP_JIKKI_WIN_OPEN_FLG = false;
}

void Plovik_Top::SET_POP_JIKKI_WIN_OPEN() { JIKKI_MENU_FLG_LOCK = false; }
void Plovik_Top::START_LOCK_OFF() { START_MENU_LOCK = false; }

// Sends the heading back to where it started, at 0.65, while the button's own handler stops it at
// 0.55.
void Plovik_Top::MODORU_BTN_TOUCH_UP_CALL() { goBack(*this, kHeadingStartY, __func__); }

void Plovik_Top::MODORU_BTN_TOUCH_UP_CALLBACK() {
    trace("Plovik_Top::%s", __func__);
    // Frees the lock that takeMenu set when this window was opened. The mode window's buttons
    // still wait for DEL_HI_SIM_WINDOW to clear POP_JIKKI_WIN_OPEN_FLG.
    START_LOCK_OFF();
    DEL_HI_SIM_WINDOW();
    HI_SIM_WIN_OPEN_FLG = false;
}

void Plovik_Top::MODORU_BTN_TOUCH_UP(Button&) { goBack(*this, 0.55f, __func__); }
void Plovik_Top::MODORU_BTN_TOUCH_DOWN(Button& sender) { showPressed(sender, "Plovik_Top", __func__); }
void Plovik_Top::MODORU_BTN_DRAG_OUT(Button& sender) { showReleased(sender, "Plovik_Top", __func__); }
void Plovik_Top::MODORU_BTN_DRAG_IN(Button& sender) { showReleased(sender, "Plovik_Top", __func__); }

void Plovik_Top::JIKKI_BTN_TOUCH_UP(Button&) {
    if (!takeMenu(*this, __func__)) return;
    trace("Plovik_Top::%s", __func__);
    PlayBTNPushSound();
    DSP_HI_SIM_WINDOW();
}
void Plovik_Top::JIKKI_BTN_TOUCH_DOWN(Button& sender) { showUncovered(*this, sender, showPressed, __func__); }
void Plovik_Top::JIKKI_BTN_DRAG_OUT(Button& sender) { showUncovered(*this, sender, showReleased, __func__); }
void Plovik_Top::JIKKI_BTN_DRAG_IN(Button& sender) { showUncovered(*this, sender, showReleased, __func__); }

void Plovik_Top::CLOSE_BTN_TOUCH_UP(Button& sender) {
    // The lock keeps a second touch from closing the window again; it is not released here.
    if (!takeMenu(*this, __func__)) return;
    showReleased(sender);
    PlayBTNPushSound();
    DEL_START_WINDOW();
}
void Plovik_Top::CLOSE_BTN_TOUCH_DOWN(Button& sender) { showUncovered(*this, sender, showPressed, __func__); }
void Plovik_Top::CLOSE_BTN_DRAG_OUT(Button& sender) { showUncovered(*this, sender, showReleased, __func__); }
void Plovik_Top::CLOSE_BTN_DRAG_IN(Button& sender) { showUncovered(*this, sender, showReleased, __func__); }

}  // namespace plovik
