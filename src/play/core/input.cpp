/*
 * Routes touches and the back key to the actions of the play scene. The start of a touch works the
 * capsule or the handle; its end lets go of the handle, completes a button press and then tries
 * the plates under the finger. HANDLE_ON_FLG decides what a touch on the handle means, and
 * OSE_BTN_PUSH_BEGIN_FLG carries a button press from its start to its end.
 */
#include "play/game_keys.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kMaxCountedEnlargements = 4;

void touchCapsule(PlovikPlay& play) {
    if (play.NOW_GACHA_CAPLULE_IS_OPEN_FLG) return;
    play.GACHA_OPEN_BUSY_FLG = true;
    play.OPEN_GACHA_CAPSULE(CapsuleKind::Character);
    play.OPEN_GACHA_OFF_LATER();
}

void beginPushButtonPress(PlovikPlay& play) {
    // A press begins only while the button is waiting for one, and a second finger cannot begin it
    // again.
    if (play.OSE_BTN_STANDBY_FLG != Latch::Set || play.OSE_BTN_PUSH_BEGIN_FLG == Latch::Set) return;
    play.CHANGE_OSE_BTN_IMAGE(true);
    play.OSE_BTN_PUSH_BEGIN_FLG = Latch::Set;
}

void completePushButtonPress(PlovikPlay& play) {
    // The place of the lift is not checked: once a press has begun, it completes wherever the
    // finger leaves the screen.
    if (play.OSE_BTN_PUSH_BEGIN_FLG != Latch::Set) return;
    play.OSE_BTN_ROULET_FLG ? play.OSE_BTN_Tap_ROULET() : play.OSE_BTN_Tap();
}

void touchHandle(PlovikPlay& play) {
    const bool isAutomatic = play.SWITCH_ON_KIBA_SW_FLG;
    // While the handle is locked, the same plate serves as the push button. A handle already held
    // ignores further touches, as onTouchEnded lets it go.
    switch (play.HANDLE_ON_FLG) {
        case HandleState::Off:
            isAutomatic ? play.FULL_AUTO_HANDLE_START() : play.HANDLE_ON_ANIMATION(HandleState::Held);
            break;
        case HandleState::Automatic:
            if (isAutomatic) play.FULL_AUTO_HANDLE_STOP();
            break;
        case HandleState::Locked: beginPushButtonPress(play); break;
        case HandleState::Held: break;
    }
}

void enlargeGraph(PlovikPlay& play) {
    play.CHANGE_BIG_GRAPH();
    play.ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = true;
    // The count goes from 3 to 4 and then stays there, however many more times the graph is
    // enlarged.
    if (play.TAP_NUM_GRAPH_CHG < kMaxCountedEnlargements) ++play.TAP_NUM_GRAPH_CHG;
    keys::kGraphWasEnlarged.write(true);
    keys::kGraphEnlargements.write(play.TAP_NUM_GRAPH_CHG);
    play.USER_DEFAULT.flush();
}

void openMenu(PlovikPlay& play) {
    play.EXIT_WIN_REQ_FLG = true;
    play.DSP_EXIT_WINDOW();
}

void tapPlate(PlovikPlay& play, int plate) {
    if (plate == tag::kSkipPlate) trace("PlovikPlay::onTouchEnded the skip area is touched [%d]", plate);
    // The graph's present size is tested along with the plate, so a plate that belongs to the
    // other size does nothing.
    if (plate == tag::kSmallGraphPlate && !play.GRAPH_BIG_STATUS_FLG) enlargeGraph(play);
    if (plate == tag::kBigGraphPlate && play.GRAPH_BIG_STATUS_FLG) play.CHANGE_SML_GRAPH();
    if (plate == tag::kMenuPlate && !play.NOW_FREEZE_FLG) openMenu(play);
    if (plate == tag::kSharePlate) {
        play.PlayBTNPushSound();
        play.Push_TWITTER_PACHI();
    }
}

bool hearsTouches(const PlovikPlay& play) { return play.TOUCHI_ENABLE_FLG && !play.GAME_END_FLG_MJ; }

}  // namespace

// Every touch is claimed, so that its end comes here too.
bool PlovikPlay::onTouchBegan(Vec2 location) {
    if (!TOUCHI_ENABLE_FLG) trace("PlovikPlay::onTouchBegan TOUCHI_ENABLE_FLG=[0]");
    if (!hearsTouches(*this)) return true;
    if (isTouched(tag::kCapsule, location)) {  // it may lie over the handle
        touchCapsule(*this);
    } else if (isTouched(tag::kHandlePlate, location)) {
        touchHandle(*this);
    }
    return true;
}

void PlovikPlay::onTouchMoved(Vec2) {
    if (!TOUCHI_ENABLE_FLG) trace("PlovikPlay::onTouchMoved TOUCHI_ENABLE_FLG=[0]");
}

void PlovikPlay::onTouchEnded(Vec2 location) {
    // A held handle needs no release after the game has ended, because GAME_END_ENTAME_MODE has
    // already turned it back and locked it.
    if (GAME_END_FLG_MJ || POPSCENE_NOW_FLG) return;
    // The handle is let go wherever the finger has slid to, even if a window has opened meanwhile: it would go on
    // spending balls with no finger on it.
    if (HANDLE_ON_FLG == HandleState::Held) HANDLE_OFF_ANIMATION();
    if (!hearsTouches(*this)) return;  // a press of the button that has begun waits for a lift that is heard

    completePushButtonPress(*this);
    // The loop runs over a copy, so an action that changes TOUCH_TAG_LIST cannot disturb it.
    for (const std::vector plates = TOUCH_TAG_LIST; const int plate : plates) {
        if (isTouched(plate, location)) tapPlate(*this, plate);
    }
}

void PlovikPlay::onKeyReleased(Key key) {
    trace("PlovikPlay::onKeyReleased keyCode=[%d]", static_cast<int>(key));
    if (key != Key::Back) return;
    // The key opens the menu when it is closed, though not after the game has ended, and closes it
    // when it is open. EXIT_MENU_LOCK is set on closing, so that a second press does not close the
    // same window twice.
    if (!EXIT_WIN_OPEN_FLG) {
        if (!GAME_END_FLG_MJ) openMenu(*this);
    } else if (!EXIT_MENU_LOCK) {
        EXIT_MENU_LOCK = true;
        PlayBTNPushSound();
        DEL_EXIT_WINDOW();
    }
}

}  // namespace plovik
