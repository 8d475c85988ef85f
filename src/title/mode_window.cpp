/*
 * Shows the window in which the player picks the red, blue or gold mode, and starts the game in
 * that mode. Each mode's touch methods only pass their mode and their own name to the shared
 * helpers press, letGo and choose. These first ask isCovered, so a window lying on top blocks
 * them, and press and choose then ask isLocked. The lock is read from storage when the window
 * opens and holds for the picture and the touches alike.
 */
#include "common/stored_keys.h"
#include "rules/machine.h"
#include "title/mode_pictures.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;

constexpr int kHeadingTag = 1;
// The mode is added to this, giving 11 to 13, which must stay clear of kVeilTag.
constexpr int kFirstModeTag = 11;
constexpr int kVeilTag = 15;
constexpr int kRestingOpacity = 220;
constexpr float kFadeSeconds = 0.2f;

// By play mode. Dragging back onto a mode's button does not dim it again.
constexpr std::array<Top::Handlers, kModeCount> kModeHandlers{{
    {&Top::KAKUHEN_BTN_TOUCH_UP, &Top::KAKUHEN_BTN_TOUCH_DOWN, &Top::KAKUHEN_BTN_DRAG_OUT, &Top::KAKUHEN_BTN_DRAG_IN},
    {&Top::TSUJO_BTN_TOUCH_UP, &Top::TSUJO_BTN_TOUCH_DOWN, &Top::TSUJO_BTN_DRAG_OUT, &Top::TSUJO_BTN_DRAG_IN},
    {&Top::JISSEN_BTN_TOUCH_UP, &Top::JISSEN_BTN_TOUCH_DOWN, &Top::JISSEN_BTN_DRAG_OUT, &Top::JISSEN_BTN_DRAG_IN},
}};

// The stored lock concerns the blue mode alone; red and gold are open whatever its value.
bool isLocked(const Top& title, int mode) { return mode == kBlueMode && title.OPEN_LOCK_MODE_TSUJO; }

void addModeButton(Top& title, Node& panel, int mode) {
    // The buttons stand one below the other, at 0.55, 0.40 and 0.25 of the panel's height.
    const Vec2 at = kPanelSize.at(0.6f, 0.55f - 0.15f * static_cast<float>(mode));
    const char* picture = isLocked(title, mode) ? "ST_MODE_NORMAL_LOCK_%d.png" : kModePictures[mode];
    connect(panel.add<Button>({.tag = kFirstModeTag + mode, .at = at, .opacity = kRestingOpacity},
                              title.localPicture(picture), kModePictureSize),
            &title, kModeHandlers[mode]);
}

// While the high-speed window lies over the modes, their buttons only report that they were touched.
bool isCovered(const Top& title, const char* method) {
    if (!title.POP_JIKKI_WIN_OPEN_FLG) return false;
    trace("Plovik_Top::%s: the high-speed window covers the modes", method);
    return true;
}

// A locked mode answers with a vibration and the lock sound and does not take on the pressed look.
void press(Top& title, Button& sender, int mode, const char* method) {
    if (isCovered(title, method)) return;
    if (!isLocked(title, mode)) return showPressed(sender);
    title.VIB_GO();
    title.PlayLockSound();
}

void letGo(const Top& title, Button& sender, const char* method) {
    if (!isCovered(title, method)) sender.setOpacity(kRestingOpacity);
}

void choose(Top& title, Button& sender, int mode, const char* method) {
    if (isCovered(title, method)) return;
    // The resting look comes back before the lock is checked, so a locked button is reset too,
    // though it starts nothing and leaves the window open.
    sender.setOpacity(kRestingOpacity);
    if (isLocked(title, mode)) return;
    title.START_FELMO_PLAY_SCENE(mode);
    title.DEL_START_WINDOW_NO_ANIM();
}

}  // namespace

void Plovik_Top::DSP_FELMO_START_WINDOW() {
    if (NOW_ALLREADDY_GAME_START_FLG) return trace("Plovik_Top::DSP_FELMO_START_WINDOW: a game is starting");
    // openWindow gives null while another window is there. Both refusals return before any flag is
    // changed.
    Sprite* panel = START_WIN_OPEN_FLG ? nullptr : openWindow({.borderOpacity = 120});
    if (!panel) return;

    // This must come before the buttons are added, because addModeButton chooses the locked or the
    // open picture by it. Any stored value but 0 means locked.
    OPEN_LOCK_MODE_TSUJO = keys::kBlueModeLock.read() != 0;
    START_WIN_OPEN_FLG = true;
    START_MENU_LOCK = false;

    addPanelPicture(*panel, kHeadingTag, localPicture("ST_PNL_IMAGE_FELMU_K_%d.png"));
    addPanelPicture(*panel, kVeilTag, "START_PANEL_NO_PIC.png").run(fadeOnArrival(kFadeSeconds, kTransparent));
    for (int mode = 0; mode < kModeCount; ++mode) addModeButton(*this, *panel, mode);
    addCloseButton(*panel,
                   {&Top::SETTING_CLOSE_BTN_TOUCH_UP, &Top::SETTING_CLOSE_BTN_TOUCH_DOWN,
                    &Top::SETTING_CLOSE_BTN_DRAG_OUT, &Top::SETTING_CLOSE_BTN_DRAG_IN},
                   title_tag::kCloseButton, kFadeSeconds);
}

void Plovik_Top::KAKUHEN_BTN_TOUCH_UP(Button& sender) { choose(*this, sender, kRedMode, __func__); }
void Plovik_Top::KAKUHEN_BTN_TOUCH_DOWN(Button& sender) { press(*this, sender, kRedMode, __func__); }
void Plovik_Top::KAKUHEN_BTN_DRAG_OUT(Button& sender) { letGo(*this, sender, __func__); }
// The result is dropped on purpose: the call is made for its trace line, and the button keeps its
// look.
void Plovik_Top::KAKUHEN_BTN_DRAG_IN(Button&) { isCovered(*this, __func__); }

void Plovik_Top::TSUJO_BTN_TOUCH_UP(Button& sender) { choose(*this, sender, kBlueMode, __func__); }
void Plovik_Top::TSUJO_BTN_TOUCH_DOWN(Button& sender) { press(*this, sender, kBlueMode, __func__); }
void Plovik_Top::TSUJO_BTN_DRAG_OUT(Button& sender) { letGo(*this, sender, __func__); }
void Plovik_Top::TSUJO_BTN_DRAG_IN(Button&) { isCovered(*this, __func__); }

void Plovik_Top::JISSEN_BTN_TOUCH_UP(Button& sender) { choose(*this, sender, kGoldMode, __func__); }
void Plovik_Top::JISSEN_BTN_TOUCH_DOWN(Button& sender) { press(*this, sender, kGoldMode, __func__); }
void Plovik_Top::JISSEN_BTN_DRAG_OUT(Button& sender) { letGo(*this, sender, __func__); }
void Plovik_Top::JISSEN_BTN_DRAG_IN(Button&) { isCovered(*this, __func__); }

}  // namespace plovik
