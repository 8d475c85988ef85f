/*
 * Runs the push button from the moment it is armed to the effects its press sets off. A standby
 * method arms it for the reach or the roulette, a tap or the timer presses it, and takePress lets
 * one press through per arming. OSE_BTN_ROULET_FLG tells the automatic press which of the two taps
 * to perform.
 */
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr float kAutomaticPressSeconds = 3;

void arm(PlovikPlay& play, bool isForRoulette) {
    play.OSE_BTN_STANDBY_FLG = Latch::Set;
    play.OSE_BTN_PUSH_BEGIN_FLG = Latch::Clear;
    play.OSE_BTN_ROULET_FLG = isForRoulette;
    if (play.SWITCH_ON_SHURI_SW_FLG) play.after(kAutomaticPressSeconds, &PlovikPlay::AUTO_OSE_BTN_PUSH);
}

// Uses the button up and shuts its door, if it was waiting for a press.
bool takePress(PlovikPlay& play, const char* caller) {
    if (play.OSE_BTN_STANDBY_FLG != Latch::Set) {
        trace("PlovikPlay::%s OSE_BTN_STANDBY_FLG != 1 リターン ", caller);
        return false;
    }
    play.OSE_BTN_STANDBY_FLG = Latch::Spent;
    // Spent differs from Set, so a timer that fires after a tap still gets past the check in
    // AUTO_OSE_BTN_PUSH. It is then turned away above, because the standby latch is spent too.
    play.OSE_BTN_PUSH_BEGIN_FLG = Latch::Spent;
    // Comes after the latches are spent: a press at the end of the game is used up without any
    // effect.
    if (play.GAME_END_FLG_MJ) return false;
    play.CLOSE_HANDLE_DOOR(0, 0.8f);
    return true;
}

}  // namespace

void PlovikPlay::OSE_BTN_STANDBY() {
    arm(*this, false);
    CHG_KAERU_NORMAL();
}

void PlovikPlay::OSE_BTN_STANDBY_ROULET() { arm(*this, true); }

void PlovikPlay::CHANGE_OSE_BTN_IMAGE(bool isPressed) {
    if (!POCHI_BTN_VINT_Sp) return trace("PlovikPlay::CHANGE_OSE_BTN_IMAGE() POCHI_BTN_VINT_Sp is missing");
    if (isPressed) PlayOseBtnPochiSound();
    POCHI_BTN_VINT_Sp->setPicture(isPressed ? "HANDLE_PUSH_BTN_ON.png" : "HANDLE_PUSH_BTN_OFF.png");
}

void PlovikPlay::AUTO_OSE_BTN_PUSH() {
    if (OSE_BTN_PUSH_BEGIN_FLG == Latch::Set) {
        return trace("PlovikPlay::AUTO_OSE_BTN_PUSH OSE_BTN_PUSH_BEGIN_FLG==1 Already OSE PUSH  >>");
    }
    OSE_BTN_PUSH_BEGIN_FLG = Latch::Set;
    OSE_BTN_ROULET_FLG ? OSE_BTN_Tap_ROULET() : OSE_BTN_Tap();
}

void PlovikPlay::OSE_BTN_Tap_ROULET() {
    if (takePress(*this, __func__)) ROU_ROOP_STOP_SUB();
}

void PlovikPlay::OSE_BTN_Tap() {
    if (!takePress(*this, __func__)) return;
    STOP_MOTION_ROLLING_REEL(0, 3);
    OSE_BTN_TAP_FLG = true;
    LAMP_CHIKA_CHIKA1();
    OPEN_HANDLE_DOOR_HIBIS(3, 1);
    PlayKIRARIN1_LOOP_START();
    PAI_HISHAGE_ALL_START_NEO();

    // Delays count from the press, not from one another. The numbers in the names do not give the
    // order: LATER2 runs at 5 seconds, LATER1 at 8.
    after(4, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH);
    after(4.2f, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER0);
    after(5, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER2);
    after(8, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER1);
    afterUnlessEnded(10, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER_VOICE);
    after(14, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER3);
    afterUnlessEnded(17, &PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER4);
}

}  // namespace plovik
