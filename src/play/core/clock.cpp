/*
 * Works out the parlour's clock afresh from the balls spent in the current mode plus a running
 * total of bonus seconds. The formatting and closing-time queries only read the stored result, so
 * a change to either input shows once setClock has run.
 */
#include "play/plovik_play.h"
#include "rules/parlour_clock.h"

namespace plovik {
namespace {

// A bonus takes this many rounds of this many seconds on the parlour's clock.
constexpr int SPEC_ROUND_16 = 16;
constexpr int SPEC_ROUND_SEC = 13;

constexpr LocalText kTimeLeft{"残 %0dh %0dm", "LIMIT %0dh %0dm", "剩餘 %0dh %0dm", "剩余 %0dh %0dm"};

void setClock(PlovikPlay& play) {
    play.TOTAL_CLOCK_TIME_SS =
        secondsPlayed(play.SYS_DATA_SADAMA_SYOUHI_NUM[play.DIN_GAME_MODE], play.TOTAL_CLOCK_TIME_SS_BONUS);
}

}  // namespace

void PlovikPlay::INIT_TIME_STAMP(bool isResumed) {
    // A resumed game keeps the bonus seconds it already holds, so they must be in place before
    // this call.
    if (!isResumed) TOTAL_CLOCK_TIME_SS_BONUS = 0;
    setClock(*this);
}

void PlovikPlay::UPDATE_TIME_STAMP(Booking kind) {
    // One payout adds 16 * 13 = 208 seconds, whatever its number of balls.
    if (kind == Booking::Payout) TOTAL_CLOCK_TIME_SS_BONUS += SPEC_ROUND_SEC * SPEC_ROUND_16;
    setClock(*this);
}

std::string PlovikPlay::CALC_TIME_STAMP() const {
    const auto [hours, minutes] = timeOfDay(DIN_GAME_MODE, TOTAL_CLOCK_TIME_SS);
    // The hour is not reduced to twelve: an hour of 13 prints as "PM 13:05".
    return format(hours < 12 ? "AM %02d:%02d" : "PM %02d:%02d", hours, minutes);
}

std::string PlovikPlay::CALC_TIME_STAMP_REMAIN() const {
    const auto [hours, minutes] = timeLeft(DIN_GAME_MODE, TOTAL_CLOCK_TIME_SS);
    return format(local(kTimeLeft), hours, minutes);
}

bool PlovikPlay::CHECK_GAME_END_TIME(int mode) const { return isClosingTime(mode, TOTAL_CLOCK_TIME_SS); }

}  // namespace plovik
