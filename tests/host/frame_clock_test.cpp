/*
 * Asks a frame clock at chosen times how many steps of 0.1 s are due.
 */
#include "host/frame_clock.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(FrameClock, ALateFrameCatchesUpAFewStepsAndGivesUpTheRest) {
    FrameClock clock;
    clock.restart({});
    const auto stepsAt = [&](int ms) {
        return clock.takeDueSteps(FrameClock::Clock::time_point(std::chrono::milliseconds(ms)), 0.1f);
    };
    EXPECT_EQ(stepsAt(0), 1);
    EXPECT_EQ(stepsAt(99), 0);
    // The steps of 100, 200 and 300 ms are due together; that of 400 follows at 401.
    EXPECT_EQ(stepsAt(350), 3);
    EXPECT_EQ(stepsAt(401), 1);
    EXPECT_EQ(stepsAt(60'050), FrameClock::kMostStepsInAFrame);
    // The steps beyond the limit were dropped, not put off.
    EXPECT_EQ(stepsAt(60'060), 0);
}

}  // namespace
}  // namespace host
