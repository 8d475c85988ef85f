/*
 * Keeps the books of a game per mode: balls, hits, hit streaks and spins. Balance changes made
 * here go through SYS_UPDATE_SADAMA_DATA, which books the balls, then moves the clock, then adds a
 * sample to the graph, so that both see the new figures. Samples gather in VC_100, and each full
 * block moves in reduced form to VC_T.
 */
#include <algorithm>
#include <iterator>

#include "play/game_keys.h"
#include "play/plovik_play.h"
#include "play/tags.h"
#include "rules/lottery.h"

namespace plovik {
namespace {

constexpr int kMaxMeanEntryCost = 100;

void changeBalance(PlovikPlay& play, int mode, int balls, Booking kind) {
    const bool isPayout = kind == Booking::Payout;
    // An impossible number of balls leaves the books as they are. It is stored as an error instead
    // and flushed at once, so that the next start can report it.
    if (!isPossibleBalance(balls)) {
        play.noteSystemError(isPayout ? SystemError::Payout : SystemError::EntryCost, balls);
        play.USER_DEFAULT.flush();
    } else if (isPayout) {
        play.SYS_DATA_SADAMA_NUM[mode] += balls;
    } else {
        // A cost of 4 lowers the balance by 4 and adds 4 to the balls spent; a cost of -3 raises
        // the balance by 3 and adds 0.
        play.SYS_DATA_SADAMA_NUM[mode] -= balls;
        play.SYS_DATA_SADAMA_SYOUHI_NUM[mode] += std::max(balls, 0);  // balls won back do not turn the clock back
    }
}

void addSample(PlovikPlay& play, int balance) {
    play.VC_100.push_back(balance);
    if (std::ssize(play.VC_100) == kSamplesPerBlock) {
        std::ranges::copy(keptPoints(play.VC_100, play.SADAMA_100_CNT++), std::back_inserter(play.VC_T));
        play.VC_100.clear();
    }
    // Position of the newest sample: the last kept point plus the samples waiting. A last POINT of
    // 200 with 7 waiting gives 207; with nothing kept yet it is 7.
    play.LATEST_H_CNT_SZ = (play.VC_T.empty() ? 0 : play.VC_T.back().POINT) + static_cast<int>(play.VC_100.size());
}

}  // namespace

// ---- The balance

void PlovikPlay::SYS_RENEW_SADAMA_NUM(int mode) {
    // While ATARI_FLG_MJ is set the ordinary cost applies, even in the probability-up state.
    if (FELMO_KAKUHEN_CHU_STS && !ATARI_FLG_MJ) {
        SYS_UPDATE_SADAMA_DATA(mode, CALC_RUSH_TAMA_NUM(), Booking::ProbabilityUpEntryCost);
    } else {
        SYS_UPDATE_SADAMA_DATA(mode, CALC_COUNT_TAMA_NUM(), Booking::EntryCost);
    }
    SYS_RENEW_SADAMA_NUM_ONLY_DSP(mode);
}

int PlovikPlay::CALC_COUNT_TAMA_NUM() {
    // The mean must lie between 1 and 100. The fallback is written back to the field, so later
    // entries draw from it too.
    if (SYS_BORDER_LINE_NUM <= 0 || SYS_BORDER_LINE_NUM > kMaxMeanEntryCost) {
        trace("PlovikPlay::CALC_COUNT_TAMA_NUM() BORDER_LINE_NUM=[%d] ボーダーラインガード起動 ", SYS_BORDER_LINE_NUM);
        SYS_BORDER_LINE_NUM = kFallbackEntryCost;
    }
    return drawEntryCost(SYS_BORDER_LINE_NUM);
}

int PlovikPlay::CALC_RUSH_TAMA_NUM() { return drawProbabilityUpEntryCost(); }

void PlovikPlay::SYS_UPDATE_SADAMA_DATA(int mode, int balls, Booking kind) {
    // Once the game has ended, balance, clock and graph keep their final values.
    if (GAME_END_FLG_MJ) return;
    if (kind != Booking::SampleOnly) {
        changeBalance(*this, mode, balls, kind);
        // Must follow the booking, as the clock is computed from the balls spent.
        UPDATE_TIME_STAMP(kind);
    }
    addSample(*this, SYS_DATA_SADAMA_NUM[mode]);
    DRAW_SLUMP_GRAPH();
}

void PlovikPlay::noteSystemError(SystemError error, int balls) {
    const int number = static_cast<int>(error);
    trace("PlovikPlay::SYS_UPDATE_SADAMA_DATA()  KON_TAMA=[%d] SYSTEM ERROR %d!!!!!!!!!", balls, number);
    keys::kSystemError.write(number);
}

// ---- Hits

void PlovikPlay::SYS_RENEW_ATARI_MAIN_CHIEN() {
    if (GAME_END_FLG_MJ) return;
    SYS_UPDATE_SADAMA_DATA(DIN_GAME_MODE, 0, Booking::SampleOnly);
    SYS_RENEW_ATARI_NUM(DIN_GAME_MODE);
    // Must follow the hit count, as a count of 1 marks the first hit of the game.
    SYS_UPDATE_HORYU_REN(DIN_GAME_MODE);
}

void PlovikPlay::SYS_RENEW_ATARI_NUM(int mode) {
    ++SYS_DATA_ATARI_NUM[mode];
    SYS_INIT_ATARI_NUM(mode);
}

void PlovikPlay::SYS_INIT_ATARI_NUM(int mode) {
    showCount(tag::kHitCount, SYS_DATA_ATARI_NUM[mode], COL_PINK_RED);
    SYS_RENEW_ATARI_KAKURITSU(mode);
}

void PlovikPlay::SYS_UPDATE_HORYU_REN(int mode) {
    int& streak = SYS_DATA_HORYU_REN_NUM[mode];
    int& best = SYS_DATA_HORYU_REN_NUM_MAX[mode];
    // The first hit sets both figures to 1. After that, a hit in the probability-up state takes a
    // streak and best of 3 to 4 and 4, while another hit starts the streak again at 1 and leaves
    // the best alone.
    if (SYS_DATA_ATARI_NUM[mode] == 1) {
        streak = best = 1;
    } else if (FELMO_KAKUHEN_CHU_STS) {
        best = std::max(best, ++streak);
    } else {
        streak = 1;
    }
}

void PlovikPlay::SYS_CLEAR_HORYU_REN(int mode) {
    trace("PlovikPlay::SYS_CLEAR_HORYU_REN mode=[%d]=====", mode);
    SYS_DATA_HORYU_REN_NUM[mode] = 0;
}

// ---- Spins

void PlovikPlay::SYS_RENEW_KAITEN_NUM(int mode) { showCount(tag::kSpinsSinceHit, ++SYS_DATA_K_NUM[mode], COL_GREEN); }

void PlovikPlay::SYS_INIT_KAITEN_NUM(int mode) {
    SYS_DATA_K_NUM[mode] = 0;
    showCount(tag::kSpinsSinceHit, 0, COL_GREEN);
}

void PlovikPlay::SYS_RENEW_TTL_KAITEN_NUM(int mode) {
    showCount(tag::kTotalSpins, ++SYS_DATA_TTL_K_NUM[mode], COL_GREEN);
    SYS_RENEW_ATARI_KAKURITSU(mode);
}

int PlovikPlay::GET_DIGIT_NUM(int number) {
    // Starts at 1 so that 0 has one digit. A sign is not counted: -45 gives 2.
    int digits = 1;
    while ((number /= 10) != 0) ++digits;
    return digits;
}

}  // namespace plovik
