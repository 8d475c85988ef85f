#pragma once

#include <algorithm>
#include <chrono>

namespace host {

// Tells how many fixed steps the passing time calls for.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // A frame that is later than this many steps gives the rest up, so a slow machine is not buried in them.
    static constexpr int kMostStepsInAFrame = 5;

    // The next step is due at once, and the time before it is not caught up.
    void restart(Clock::time_point now) { nextStep_ = now; }
    Clock::time_point nextStep() const { return nextStep_; }

    int takeDueSteps(Clock::time_point now, float intervalSeconds) {
        if (now < nextStep_) return 0;
        const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
        const auto due = (now - nextStep_) / interval + 1;
        nextStep_ += due * interval;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsInAFrame));
    }

private:
    Clock::time_point nextStep_ = Clock::now();
};

}  // namespace host
