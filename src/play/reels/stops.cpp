/*
 * Brings each reel to rest and settles what follows. A side reel bounces and, in a long reach, the
 * right one also opens the wait for the centre reel. The centre reel's end closes the spin: a hit
 * starts the bonus, a miss books the end of the spin after a pause. Both ordinary spins and
 * re-spins pass through endSpin().
 */
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr float PUNYU_START_DELAY = 1;

// A factor on time, so 0.5 makes the bounce take half as long as kSlowPace.
constexpr float YOIN_SPEED_RATE = 0.5f;  // the pace of the ordinary bounce
constexpr float kSlowPace = 1;

// Both side reels stand, and only the centre reel is left to decide.
void beginReach(PlovikPlay& play) {
    play.PAI_HANTOUMEI_LFT();
    play.PAI_HANTOUMEI_RIG();
    play.BGM_LONGREACH_STOP();
    play.BGM_LONGREACH_START();
    // The pulse starts a second after the side reels are dimmed.
    play.after(PUNYU_START_DELAY, &PlovikPlay::PAI_PUNYU_LFT_START);
    play.after(PUNYU_START_DELAY, &PlovikPlay::PAI_PUNYU_RIG_START);
    play.LAMP_CHIKA_CHIKA1();
}

void endOnMiss(PlovikPlay& play) {
    play.PAI_FUTOUMEI_ALL();
    // The lamps, the music and the frame rate are put back only after a long reach.
    if (play.LONG_REACH_FLG) {
        play.LAMP_CHIKA_STOP();
        play.BGM_STOP();
        play.PlayReelStopSound();
        play.CHANGE_FRAME_RATE(play.NORMAL_FRAME_RATE);
    }
    play.after(play.REEL_STOP_WAIT, &PlovikPlay::ALL_REEL_STOP_MJ);
}

void endSpin(PlovikPlay& play) {
    play.spin(Side::Center).stop();
    play.LONG_REACH_FLG ? play.CTR_REEL_STOP_YOIN_SLOW() : play.CTR_REEL_STOP_YOIN();
    play.ATARI_FLG_MJ ? play.REEL_CTR_END_ATARI_START() : endOnMiss(play);
    // Reached after a hit and a miss alike.
    play.SET_LAST_DEME();
}

}  // namespace

// Needs REEL_CELL_H, so MakeInitReel_FELMO_BASE has to run first. A cell height of 100 gives a
// depth of 8.
void PlovikPlay::SETTING_REEL_STOP_YOIN() { YOIN_DEPTH = 0.08f * REEL_CELL_H; }

void PlovikPlay::LFT_REEL_STOP_YOIN() { reel(Side::Left).bounce(YOIN_DEPTH, YOIN_SPEED_RATE); }
void PlovikPlay::CTR_REEL_STOP_YOIN() { reel(Side::Center).bounce(YOIN_DEPTH, YOIN_SPEED_RATE); }
void PlovikPlay::RIG_REEL_STOP_YOIN() { reel(Side::Right).bounce(YOIN_DEPTH, YOIN_SPEED_RATE); }

void PlovikPlay::LFT_REEL_STOP_YOIN_SLOW() { reel(Side::Left).bounce(YOIN_DEPTH, kSlowPace); }
void PlovikPlay::CTR_REEL_STOP_YOIN_SLOW() { reel(Side::Center).bounce(YOIN_DEPTH, kSlowPace); }
void PlovikPlay::RIG_REEL_STOP_YOIN_SLOW() { reel(Side::Right).bounce(YOIN_DEPTH, kSlowPace); }

void PlovikPlay::REEL_LFT_END() {
    spin(Side::Left).stop();
    if (!LONG_REACH_FLG) return LFT_REEL_STOP_YOIN();
    LFT_REEL_STOP_YOIN_SLOW();
    PlayReelStopSound();
}

void PlovikPlay::REEL_RIG_END() {
    spin(Side::Right).stop();
    if (!LONG_REACH_FLG) return RIG_REEL_STOP_YOIN();
    RIG_REEL_STOP_YOIN_SLOW();
    PlayReelStopSound();
    // The right reel's end stands for both sides, whose long spins are planned from the same base
    // time.
    beginReach(*this);
}

void PlovikPlay::REEL_CTR_END() {
    if (LONG_REACH_FLG) {
        // Stops the pulse begun by beginReach or by a slide.
        PAI_PUNYU_LFT_STOP();
        PAI_PUNYU_RIG_STOP();
    }
    endSpin(*this);
}

void PlovikPlay::REEL_CTR_END_REACHE_3() {
    // Used after a re-spin, where the side pulses were already stopped when the first hit was
    // shown.
    trace("PlovikPlay::REEL_CTR_END_REACHE_3() >>>");
    endSpin(*this);
}

void PlovikPlay::REEL_CTR_END_ATARI_START() {
    // Set before the bonus is started at the end of this method.
    BONUS_PAY_PENDING_FLG = true;
    SYS_RENEW_ATARI_MAIN_CHIEN();
    KYUIN_PEKA();
    PAI_HANTOUMEI_ALL_ATARI();
    HIDE_RUSH_TXT();
    HIDE_KAKURITSU_LBL_NUM();
    BONUS_MAIN_START();
}

}  // namespace plovik
