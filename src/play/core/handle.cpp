/*
 * Turns the launch handle and keeps HANDLE_ON_FLG, which decides whether LOOP_COUNTUP_LANP_IF_ON
 * asks for new spins. A forced stop remembers the old state in BF_HANDLE_ON_FLG and locks the
 * handle; FULL_SEMI_HANDLE_HUKKI later brings back automatic play or leaves the handle off.
 */
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kTurnAction = 1;
constexpr int kLightAction = 1;
constexpr float kOnDegrees = 50;

void fadeLight(const Ref<Sprite>& light, int opacity) {
    if (light) light->rerun(fadeTo(0.5f, opacity), kLightAction);
}

}  // namespace

void PlovikPlay::HANDLE_ON_ANIMATION(HandleState state) {
    if (GAME_END_FLG_MJ) return;
    HANDLE_Sp->rerun(rotateTo(0.3f, kOnDegrees), kTurnAction);
    HANDLE_ON_FLG = state;
}

void PlovikPlay::HANDLE_OFF_ANIMATION() {
    HANDLE_Sp->rerun(rotateTo(0.05f, 0), kTurnAction);
    // A lock outlasts the turn back: FORCE_HANDLE_OFF sets it first and relies on it staying.
    if (HANDLE_ON_FLG != HandleState::Locked) HANDLE_ON_FLG = HandleState::Off;
}

void PlovikPlay::FULL_AUTO_HANDLE_START() {
    PlayAutoHandleSound();
    BF_HANDLE_ON_FLG = HandleState::Automatic;
    HANDLE_ON_ANIMATION(HandleState::Automatic);
}

void PlovikPlay::FULL_AUTO_HANDLE_STOP() {
    PlayAutoHandleOFFSound();
    HANDLE_OFF_ANIMATION();
}

void PlovikPlay::AUTO_HANDLE_END() {
    // Set first so that a locked handle is released too, as HANDLE_OFF_ANIMATION alone would leave
    // it locked.
    HANDLE_ON_FLG = HandleState::Off;
    HANDLE_OFF_ANIMATION();
}

void PlovikPlay::FORCE_HANDLE_OFF() {
    // Saved before the lock overwrites it.
    BF_HANDLE_ON_FLG = HANDLE_ON_FLG;
    HANDLE_ON_FLG = HandleState::Locked;
    HANDLE_OFF_ANIMATION();
}

void PlovikPlay::FULL_SEMI_HANDLE_HUKKI() {
    if (GAME_END_FLG_MJ) return;
    // Automatic play returns only if its switch is still on. A handle that was held by a finger
    // comes back as off and has to be touched again.
    const bool wasAutomatic = SWITCH_ON_KIBA_SW_FLG && BF_HANDLE_ON_FLG == HandleState::Automatic;
    wasAutomatic ? FULL_AUTO_HANDLE_START() : FREEZE_HANDLE_EABLE();
}

void PlovikPlay::FREEZE_HANDLE_EABLE() { HANDLE_ON_FLG = BF_HANDLE_ON_FLG = HandleState::Off; }

void PlovikPlay::LOOP_COUNTUP_LANP_IF_ON() {
    // A full row is turned away here, before an entry could cost balls.
    if (!isLaunching(HANDLE_ON_FLG) || DIN_LAMP_PIKA_NUM_MJ >= kMaxHeldSpins) return;
    if (GAME_END_FLG_MJ) return trace("PlovikPlay::LOOP_COUNTUP_LANP_IF_ON GAME_END_FLG_MJ=[1]");
    CountUpHoryuLAMP();
}

void PlovikPlay::HANDLE_LIGHT_ON() { fadeLight(POCHI_BTN_EFF1_Sp, kOpaque); }

void PlovikPlay::HANDLE_LIGHT_OFF() { fadeLight(POCHI_BTN_EFF1_Sp, kTransparent); }

void PlovikPlay::HANDLE_LIGHT_OFF_NO_EFF() {
    if (!POCHI_BTN_EFF1_Sp) return trace("PlovikPlay::HANDLE_LIGHT_OFF_NO_EFF POCHI_BTN_EFF1_Sp is missing");
    // A fade still running would go on changing the opacity set below.
    POCHI_BTN_EFF1_Sp->stop(kLightAction);
    POCHI_BTN_EFF1_Sp->setOpacity(kTransparent);
}

}  // namespace plovik
