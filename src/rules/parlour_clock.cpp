/*
 * Keeps the parlour's clock, which opens at nine and advances with balls spent and bonus time, not
 * with real time.
 */
#include "rules/parlour_clock.h"

#include <algorithm>

#include "rules/machine.h"

namespace plovik {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kOpeningTime = 9 * kHour;
constexpr float kSecondsPerBall = 0.9f;

int openSeconds(int mode) { return (mode == kBlueMode ? 12 : 22) * kHour - kOpeningTime; }

}  // namespace

int secondsPlayed(int ballsSpent, int bonusSeconds) {
    return static_cast<int>(static_cast<float>(ballsSpent) * kSecondsPerBall) + bonusSeconds;
}

bool isClosingTime(int mode, int played) { return played >= openSeconds(mode); }

HoursMinutes timeOfDay(int mode, int played) {
    // In red mode the clock runs on past closing time; in other modes it stops there.
    const int time = kOpeningTime + (mode == kRedMode ? played : std::min(played, openSeconds(mode)));
    return {time / kHour, time % kHour / kMinute};
}

HoursMinutes timeLeft(int mode, int played) {
    const int left = std::max(openSeconds(mode) - played, 0);
    // Minutes are rounded up, and 59 is the limit: 3599 seconds show as 0:59, not 0:60.
    return {left / kHour, std::min((left % kHour + kMinute - 1) / kMinute, 59)};
}

}  // namespace plovik
