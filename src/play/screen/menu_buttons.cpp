/*
 * Answers the touches on the menu's buttons and chooses the products whose icons it shows. Touch
 * down and the two drags do no more than log and change a button's look. A touch up first passes
 * acceptPress, which refuses it while the menu is locked, or acceptLastPress, which also locks the
 * menu behind a button that closes it. The product part keeps names and links in the same slot
 * order, so that the tag of a tapped icon leads to its link.
 */
#include "app/services/net_launcher.h"
#include "common/buttons.h"
#include "play/screen/pop_up.h"

namespace plovik {
namespace {

constexpr LocalText kNoticeTitle{"【お知らせ】", "【Notice】", "【通知】", "【通知】"};
constexpr LocalText kNoCashOut{"ボーナスゲーム中は精算できません", "You can't Quit during the bonus game",
                               "你不能退出 bonus game", "你不能退出 bonus game"};
constexpr float kCatchUpSeconds = 1;

// The end of the game closes the menu without locking it.
bool isLocked(const PlovikPlay& play) { return play.EXIT_MENU_LOCK || play.GAME_END_FLG_MJ; }

// Gives a press its look and its sound, unless the menu is locked.
bool acceptPress(PlovikPlay& play, Button& sender, const char* handler) {
    if (isLocked(play)) {
        trace("PlovikPlay::%s EXIT_MENU_LOCK ON RETURN", handler);
        return false;
    }
    showReleased(sender);
    play.PlayBTNPushSound();
    return true;
}

// The same for a button that closes the menu: no press can follow it.
bool acceptLastPress(PlovikPlay& play, Button& sender, const char* handler) {
    if (!acceptPress(play, sender, handler)) return false;
    // Set only after acceptPress, which reads the same flag and would otherwise refuse this very
    // press.
    play.EXIT_MENU_LOCK = true;
    return true;
}

// A switch is read when its moment comes. These are the cases in which that moment had already passed.
void catchUpWithSwitches(PlovikPlay& play) {
    // The handle is still running by itself although its switch is now off.
    if (!play.SWITCH_ON_KIBA_SW_FLG && play.HANDLE_ON_FLG == HandleState::Automatic) play.HANDLE_OFF_ANIMATION();

    if (play.GACHA_CAPSULE_STS == CapsuleState::WaitsForTap && play.SWITCH_ON_AUTO_CAPSULE_NOW_FLG) {
        // The state changes before the wait, not after it, so a second pass through here cannot
        // schedule the opening twice.
        play.GACHA_CAPSULE_STS = CapsuleState::OpensByItself;
        play.after(kCatchUpSeconds, &PlovikPlay::OPEN_GACHA_CAPSULE_AUTO_GET);
    }

    // The automatic push is made up for only if the button is standing by and nobody has begun to
    // push it. The NOW flag tells that the switch was turned on in the settings; turning it on and
    // off again leaves the flag false, and nothing is caught up with.
    const bool awaitsPush = play.OSE_BTN_STANDBY_FLG == Latch::Set && play.OSE_BTN_PUSH_BEGIN_FLG != Latch::Set;
    if (awaitsPush && play.SWITCH_ON_SHURI_SW_FLG && play.SWITCH_ON_SHURI_SW_NOW_FLG) {
        play.after(kCatchUpSeconds, &PlovikPlay::AUTO_OSE_BTN_PUSH);
    }
}

}  // namespace

void PlovikPlay::GO_SETSUMEI_BTN_TOUCH_UP(Button& sender) {
    // The help, like the settings below, replaces the contents of the panel and leaves the window
    // open. It must not set the lock, or the close button would refuse to close it.
    if (acceptPress(*this, sender, __func__)) DSP_SETSUMEI_INFO_MAIN();
}
void PlovikPlay::GO_SETSUMEI_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::GO_SETSUMEI_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::GO_SETSUMEI_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

void PlovikPlay::GO_SETTEI_BTN_TOUCH_UP(Button& sender) {
    if (acceptPress(*this, sender, __func__)) DSP_SETTING_INFO_MAIN();
}
void PlovikPlay::GO_SETTEI_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::GO_SETTEI_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::GO_SETTEI_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

void PlovikPlay::MUSIC_BTN_TOUCH_UP(Button& sender) {
    if (!acceptLastPress(*this, sender, __func__)) return;
    // The variant without a slide, as another scene is pushed right after it.
    DEL_EXIT_WINDOW_0S();
    PUSHSCENE_ZUKAN();
}
void PlovikPlay::MUSIC_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::MUSIC_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::MUSIC_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

void PlovikPlay::GO_TOP_BTN_TOUCH_UP(Button& sender) {
    if (!acceptLastPress(*this, sender, __func__)) return;
    // Asked for before the window closes: DEL_EXIT_POP reads POPSCENE_NOW_FLG when the panel has
    // left, and keeps the display disabled if it is set.
    POPSCENE_MJ();
    DEL_EXIT_WINDOW();
}
void PlovikPlay::GO_TOP_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::GO_TOP_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::GO_TOP_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

void PlovikPlay::SEISAN_BTN_TOUCH_UP(Button& sender) {
    if (!acceptLastPress(*this, sender, __func__)) return;
    DEL_EXIT_WINDOW();
    // The menu closes in both cases, but while a bonus payment is pending the player gets a notice
    // and the game goes on.
    if (BONUS_PAY_PENDING_FLG) {
        showReply(local(kNoticeTitle), local(kNoCashOut));
    } else {
        GAME_END_ENTAME_MODE();
    }
}
void PlovikPlay::SEISAN_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::SEISAN_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::SEISAN_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

void PlovikPlay::CLOSE_BTN_TOUCH_UP(Button& sender) {
    if (!acceptLastPress(*this, sender, __func__)) return;
    DEL_EXIT_WINDOW();
    // The settings are left by this same button, so this is where switches changed in them take
    // effect on a game already waiting.
    catchUpWithSwitches(*this);
}
void PlovikPlay::CLOSE_BTN_TOUCHI_DOWN(Button& sender) { pop_up::press(sender, __func__); }
void PlovikPlay::CLOSE_BTN_DRAG_OUT(Button& sender) { pop_up::release(sender, __func__); }
void PlovikPlay::CLOSE_BTN_DRAG_IN(Button& sender) { pop_up::release(sender, __func__); }

// ---- Product icons

void PlovikPlay::INIT_ALL_VINT_APP_PLAT_HOME() {
    PROMO_APP_ICON = productColumn(&about::Product::icon);
    PROMO_APP_URL = productColumn(&about::Product::homePage);
}

void PlovikPlay::SET_VINT_ICON_NAME() {
    // One set of picks serves both lists below, so a slot holds the name and the link of the same
    // product. The picks and the product columns have to be ready before inSlots combines them.
    PROMO_ICON_PICK = pickProducts();
    INIT_ALL_VINT_APP_PLAT_HOME();
    PROMO_ICON_NAME = inSlots(PROMO_APP_ICON, PROMO_ICON_PICK);
    PROMO_ICON_URL = inSlots(PROMO_APP_URL, PROMO_ICON_PICK);
}

void PlovikPlay::Callback_VINT_BTN(Button& sender) {
    // An icon in slot 2 carries kFirstProductTag + 2, so the difference is its index in
    // PROMO_ICON_URL.
    const int slot = sender.tag() - kFirstProductTag;
    const char* link = PROMO_ICON_URL.at(slot);
    trace("PlovikPlay::Callback_VINT_BTN() tag =[%d] BTN_NO=[%d] URL=[%s]_/_/_/_/_/_/_/", sender.tag(), slot, link);
    // The icons stay on the panel while it slides away, so a late tap has to be turned down here.
    if (isLocked(*this)) return trace("Plovik_Top::Callback_VINT_BTN すでにウィンドウが閉じています！！！！");
    NetLauncher::launchUrl(link);
}

}  // namespace plovik
