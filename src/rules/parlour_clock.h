#pragma once

// The parlour's clock is no timer: it follows from the balls spent and the bonuses won.
// `played` is its reading in seconds since the parlour opened.
namespace plovik {

struct HoursMinutes {
    int hours = 0;
    int minutes = 0;

    friend bool operator==(HoursMinutes, HoursMinutes) = default;
};

int secondsPlayed(int ballsSpent, int bonusSeconds);
bool isClosingTime(int mode, int played);
// On a 24-hour dial. It stops at the closing time, except in the red mode.
HoursMinutes timeOfDay(int mode, int played);
// A minute that has begun counts, but never as the sixtieth.
HoursMinutes timeLeft(int mode, int played);

}  // namespace plovik
