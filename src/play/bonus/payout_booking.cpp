// A bonus is paid exactly once, by whichever comes first: its last ball, or a save. BONUS_PAY_PENDING_FLG says that
// neither has. After a save the show goes on as if nothing had happened, and only adds its few extra balls.

#include <utility>

#include "play/game_keys.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kMostExtraBalls = 99;

void storeSystemError(SystemError error) {
    keys::kSystemError.write(static_cast<int>(error));
    store().flush();
}

// Enlarges the payout that was booked last. It is the graph's newest sample, as no ball enters during a bonus.
void topUpSettlement(PlovikPlay& play, int balls) {
    const int balance = play.SYS_DATA_SADAMA_NUM[play.DIN_GAME_MODE] += balls;
    if (!play.VC_100.empty()) {
        play.VC_100.back() = balance;
    } else if (!play.VC_T.empty()) {
        play.VC_T.back().SDATA = balance;
    }
    play.DRAW_SLUMP_GRAPH();
}

}  // namespace

void PlovikPlay::startRunningBalance() {
    const int paidInAdvance = BONUS_PAY_PENDING_FLG ? 0 : BONUS_DEDAMA;
    SYS_DATA_SADAMA_NUM_BONUS[DIN_GAME_MODE] = SYS_DATA_SADAMA_NUM[DIN_GAME_MODE] - paidInAdvance;
}

void PlovikPlay::SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode) {
    SYS_DATA_SADAMA_NUM_BONUS[mode] += KON_TAMA;
    showBalance(SYS_DATA_SADAMA_NUM_BONUS[mode]);
}

void PlovikPlay::bookPayout() {
    const int mode = DIN_GAME_MODE;
    const int extraBalls = randomBetween(0, kMostExtraBalls);
    if (std::exchange(BONUS_PAY_PENDING_FLG, false)) {
        if (isPossibleBalance(SYS_DATA_SADAMA_NUM_BONUS[mode])) {
            SYS_DATA_SADAMA_NUM[mode] = SYS_DATA_SADAMA_NUM_BONUS[mode];
        } else {
            trace("PlovikPlay::PACHI_TAMA_A_CTRL() LOOPEND SYS_DATA_SADAMA_NUM_BONUS=[%d] SYSTEM ERROR 1 !!!!!!!!!",
                  SYS_DATA_SADAMA_NUM_BONUS[mode]);
            storeSystemError(SystemError::RunningBalance);
        }
        SYS_UPDATE_SADAMA_DATA(mode, extraBalls, Booking::Payout);
    } else {
        topUpSettlement(*this, extraBalls);
    }
    SYS_RENEW_SADAMA_NUM_ONLY_DSP(mode);
}

void PlovikPlay::BONUS_CHUDAN_FLOW() {
    const int mode = DIN_GAME_MODE;
    if (!std::exchange(BONUS_PAY_PENDING_FLG, false)) return;

    SYS_INIT_KAITEN_NUM(mode);
    BONUS_DEDAMA_DATA_FELMO();  // a resumed scene has not seen the hit
    const int balance = SYS_DATA_SADAMA_NUM[mode] + BONUS_DEDAMA;
    if (isPossibleBalance(balance)) {
        SYS_DATA_SADAMA_NUM[mode] = balance;
    } else {
        trace("PlovikPlay::BONUS_CHUDAN_FLOW() SYS_DATA_SADAMA_NUM=[%d] SYSTEM ERROR 3", balance);
        storeSystemError(SystemError::Settlement);
    }
    SYS_UPDATE_SADAMA_DATA(mode, 0, Booking::Payout);
}

}  // namespace plovik
