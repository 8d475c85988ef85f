/*
 * Draws the outcome of a spin when it is won and later runs the reels by it. GET_LAMP_ALL_INFO
 * fills the record that waits with the lamp. When a spin is due, EVENT_PACHI_MAIN_MJ begins the
 * countdown, which leads to Atari_Ctrl_MJ for a hit or Hazure_Ctrl_MJ for a miss; both set the
 * reel tables before the reels start.
 */
#include "rules/lottery.h"

#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// The centre reel starts last, so that a reach builds up on the other two.
void startReels(PlovikPlay& play, float gapSeconds) {
    // A gap of 1 second starts the reels at 0, 1 and 2 seconds, one of 0.12 at 0, 0.12 and 0.24.
    play.after(0, &PlovikPlay::REEL_LFT_START);
    play.after(gapSeconds, &PlovikPlay::REEL_RIG_START);
    play.after(2 * gapSeconds, &PlovikPlay::REEL_CTR_START);
}

void startLongSpin(PlovikPlay& play) {
    play.REEL_SETTING_CENTER_LONG();
    play.CHANGE_FRAME_RATE(play.REACH_FRAME_RATE);
    startReels(play, 1.0f);
}

}  // namespace

void PlovikPlay::GET_LAMP_ALL_INFO(HoryuLampSts& record) const {
    record.ONOFF = true;
    record.ATARI = JUDGE_ATARI_HAZURE_FELMO();
    // Each draw builds on the ones before it, so the order matters. A miss skips this draw and can
    // never be probability-up.
    record.KAKUHEN = record.ATARI && JUDGE_KAKUHEN_FELMO();
    record.REACH_TYPE = record.ATARI ? drawHitPresentation(record.KAKUHEN) : Presentation::None;
    record.COLOR = record.ATARI ? drawHitColor(record.KAKUHEN, record.REACH_TYPE) : drawMissColor();
}

bool PlovikPlay::JUDGE_ATARI_HAZURE_FELMO() const {
    // Tested first, so FELMO_KAKUHEN_CHU_3_MODE counts only outside the probability-up state.
    if (FELMO_KAKUHEN_CHU_STS) return oneIn(SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU);
    return oneIn(FELMO_KAKUHEN_CHU_3_MODE == Odds::NormalA ? SPEC_ATARI_KAKURITSU_222 : SPEC_ATARI_KAKURITSU_333);
}

bool PlovikPlay::JUDGE_KAKUHEN_FELMO() const { return drawProbabilityUp(SYS_SETTING_A_KAKUHEN); }

bool PlovikPlay::GET_LONG_REACH_FLG_FROM_MAGA_COLOR(LampColor color) { return drawLongReach(color); }

void PlovikPlay::EVENT_PACHI_MAIN_MJ() {
    // Clears what the last spin left behind. It must come before the countdown, which sets the
    // probability-up flag from the new spin.
    LONG_REACH_FLG = NOW_FREEZE_FLG = NOW_KAKUHEN_ATARI_FLG = false;
    SET_HINOTAMA_COLOR();
    CountDownHoryuLAMP();
}

void PlovikPlay::Atari_Ctrl_MJ() {
    NOW_REACH_TYPE == Presentation::Direct ? SET_REEL_NO_TBL_ATARI() : SET_REEL_NO_TBL_STOP_ATARI();
    LONG_REACH_FLG = true;
    DESIDE_REEL_BGM_NO_AND_TIMMING();
    LONG_REEL_ATARI();
}

void PlovikPlay::Hazure_Ctrl_MJ() {
    // A miss gets its long reach by a draw on the lamp's colour, while a hit always has one. The
    // flag also makes ALL_REEL_STOP_MJ wait 0.3 seconds before the spin counts as over.
    LONG_REACH_FLG = GET_LONG_REACH_FLG_FROM_MAGA_COLOR(NOW_LAMP_COLOR);
    if (LONG_REACH_FLG) {
        DESIDE_REEL_BGM_NO_AND_TIMMING();
        SET_REEL_NO_TBL_HAZURE_REACH();
        LONG_REEL_HAZURE();
    } else {
        SET_REEL_NO_TBL_HAZURE();
        NORMAL_REEL_HAZURE();
    }
}

void PlovikPlay::LONG_REEL_ATARI() { startLongSpin(*this); }

void PlovikPlay::LONG_REEL_HAZURE() { startLongSpin(*this); }

void PlovikPlay::NORMAL_REEL_HAZURE() {
    REEL_SETTING_NORMAL_SHORT();
    startReels(*this, 0.12f);
}

}  // namespace plovik
