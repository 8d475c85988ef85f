/*
 * Checks how balls and spins turn into playing time, and how each mode turns that time into a
 * clock that opens at 9:00 and stops at its own hour.
 */
#include "rules/parlour_clock.h"

#include <gtest/gtest.h>

#include "rules/machine.h"

namespace plovik {
namespace {

TEST(ParlourClock, TwelveThousandBallsCloseTheBlueMode) {
    // Blue closes after three hours, 10,800 seconds, which makes 0.9 seconds a ball.
    EXPECT_FALSE(isClosingTime(kBlueMode, secondsPlayed(11'999, 0)));
    EXPECT_TRUE(isClosingTime(kBlueMode, secondsPlayed(12'000, 0)));
    for (const int mode : {kRedMode, kGoldMode}) {
        EXPECT_FALSE(isClosingTime(mode, 13 * 3600 - 1));
        EXPECT_TRUE(isClosingTime(mode, 13 * 3600));
    }
}

TEST(ParlourClock, StopsAtClosingTimeExceptInTheRedMode) {
    EXPECT_EQ(timeOfDay(kBlueMode, secondsPlayed(0, 208)), (HoursMinutes{9, 3}));
    EXPECT_EQ(timeOfDay(kBlueMode, 14 * 3600), (HoursMinutes{12, 0}));
    EXPECT_EQ(timeOfDay(kGoldMode, 14 * 3600), (HoursMinutes{22, 0}));
    EXPECT_EQ(timeOfDay(kRedMode, 14 * 3600), (HoursMinutes{23, 0}));
}

TEST(ParlourClock, TimeLeftCountsBegunMinutes) {
    // Minutes are rounded up, so 3601 seconds show as 1:01, and time past closing shows as zero.
    const std::pair<int, HoursMinutes> cases[] = {
        {-500, {0, 0}}, {59, {0, 1}}, {60, {0, 1}}, {3599, {0, 59}}, {3601, {1, 1}}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(timeLeft(kBlueMode, 3 * 3600 - seconds), shown) << seconds;
}

}  // namespace
}  // namespace plovik
