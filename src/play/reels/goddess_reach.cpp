/*
 * Plays a long reach in which the goddess appears, the reels spin without end and then settle on
 * the stored result. `DSP_START_MEGAMI` books the stages up front, all timed from her entry. Each
 * reel then keeps itself going, since a step names the method to call after it, until the stop
 * flag makes it name the ending instead.
 */
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// The reach, in seconds from her entry.
constexpr float kStepsBack = 18;
// Each time builds on the one before: the reels run at 18 + 2 = 20 seconds, the window swings at
// 25 and the door opens at 37.
constexpr float kReelsRun = kStepsBack + 2;
constexpr float kWindowSwings = kReelsRun + 5;
constexpr float kDoorOpens = kWindowSwings + 12;

void loop(PlovikPlay& play, Side side, PlovikPlay::Method again, PlovikPlay::Method end) {
    // Read afresh for each cell, so a tap speeds up a running reel from its next step.
    const float secondsPerCell = play.OSE_BTN_TAP_FLG ? 0.1f : 0.3f;
    // The flag is looked at when a step begins. If it is raised during a step, the reel still
    // finishes that one and makes one more before its end method runs.
    play.stepEndlessly(side, secondsPerCell, play.MUGEN_LOOP_STOP_FLG ? end : again);
}

}  // namespace

void PlovikPlay::STOP_KARA_ATARI_MEGAMI_SUPER() {
    feignMiss();
    afterUnlessEnded(randomSeconds(2, 1500), &PlovikPlay::DSP_START_MEGAMI);
    CHANGE_SUPER_REACH_BG_FADE(true, 3, 6);
}

void PlovikPlay::DSP_START_MEGAMI() {
    if (oneIn(2)) PlayRealKYUINSoundNo(2);
    MakeWoman_FELMO();
    DISP_WMAN_FELMO();
    WOMAN_BGM_START();
    FORCE_HANDLE_OFF();
    clearDisplay(0.5f, 1);
    CHG_KAERU_BIKKURI();

    // Both flags must be lowered before the loops start: a stop flag left from an earlier reach
    // would end each reel after a single cell.
    MUGEN_LOOP_STOP_FLG = false;
    OSE_BTN_TAP_FLG = false;
    afterUnlessEnded(kStepsBack, &PlovikPlay::CHG_WMAN_ZORDER_BACK_WRAP);
    afterUnlessEnded(kReelsRun, &PlovikPlay::REEL_CTRL_CTR_MUGEN_AMATERASU);
    afterUnlessEnded(kReelsRun, &PlovikPlay::REEL_CTRL_LFT_MUGEN_AMATERASU);
    afterUnlessEnded(kReelsRun, &PlovikPlay::REEL_CTRL_RIG_MUGEN_AMATERASU);
    afterUnlessEnded(kReelsRun, &PlovikPlay::ALL_REEL_PIKA_PIKA);
    // The sky has to exist before the fades booked for `kWindowSwings`, five seconds later, which
    // otherwise find nothing to change.
    afterUnlessEnded(kReelsRun, &PlovikPlay::BG_GINGA_START);
    afterUnlessEnded(kWindowSwings, &PlovikPlay::REEL_BASE_SPECIAL_ROTATE);
    afterUnlessEnded(kWindowSwings, &PlovikPlay::FADE_OFF_HIMIKO_AFTER_GINGA);
    OPEN_HANDLE_DOOR(kDoorOpens, 1, false);
}

void PlovikPlay::ALL_REEL_PIKA_PIKA() {
    // The look is set before the start call, because lighting a cell reads the kind and texture at
    // once.
    FIRE_BALL_KIND = FireBallKind::StarBall;
    FIRE_BALL_COLOR_NO = randomBelow(5);
    STAR_BALL_TEX_NO = 0;
    Start_Fire_Ball_EFFECT_ALL_KIGUU();
    PAI_FADE_HANTOUMEI_ALL(1, 180);
}

void PlovikPlay::REEL_CTRL_LFT_MUGEN_AMATERASU() {
    loop(*this, Side::Left, &PlovikPlay::REEL_CTRL_LFT_MUGEN_AMATERASU, &PlovikPlay::REEL_CTRL_LFT_MUGEN_AMATERASU_END);
}

void PlovikPlay::REEL_CTRL_CTR_MUGEN_AMATERASU() {
    loop(*this, Side::Center, &PlovikPlay::REEL_CTRL_CTR_MUGEN_AMATERASU,
         &PlovikPlay::REEL_CTRL_CTR_MUGEN_AMATERASU_END);
}

void PlovikPlay::REEL_CTRL_RIG_MUGEN_AMATERASU() {
    loop(*this, Side::Right, &PlovikPlay::REEL_CTRL_RIG_MUGEN_AMATERASU,
         &PlovikPlay::REEL_CTRL_RIG_MUGEN_AMATERASU_END);
}

void PlovikPlay::REEL_CTRL_LFT_MUGEN_AMATERASU_END() {
    // The spin does not track the result, so the reel is set from `LAST_DEME` whatever cell it has
    // reached.
    SET_DEME_LFT(LAST_DEME.left.middle);
    LFT_REEL_STOP_YOIN();
}

void PlovikPlay::REEL_CTRL_CTR_MUGEN_AMATERASU_END() { SET_DEME_CTR(LAST_DEME.center.middle); }

void PlovikPlay::REEL_CTRL_RIG_MUGEN_AMATERASU_END() {
    SET_DEME_RIG(LAST_DEME.right.middle);
    RIG_REEL_STOP_YOIN();
}

void PlovikPlay::STOP_MUGEN_LOOP_REEL() { MUGEN_LOOP_STOP_FLG = true; }

}  // namespace plovik
