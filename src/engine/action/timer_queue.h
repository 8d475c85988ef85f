#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

// The timers of one node, on a clock that runs only while its scene does.
class TimerQueue {
public:
    // Fires after `seconds`, and then every `seconds` if it repeats.
    void add(float seconds, bool repeats, Callback callback, std::string_view key);
    void cancel(std::string_view key);
    void clear() { timers_.clear(); }

    bool isIdle() const { return timers_.empty(); }
    int count() const { return static_cast<int>(timers_.size()); }

    // Opens a step that lasts `seconds`: a timer added from here on counts from the step's end.
    void admit(float seconds);
    // Fires the admitted timers that are due, in time order. Callbacks may add and cancel timers.
    void fireDue();

private:
    struct Timer {
        double due;
        std::optional<float> interval;
        Callback callback;
        std::string key;
        bool isAdmitted = false;
    };

    std::vector<Timer>::iterator nextDue();

    std::vector<Timer> timers_;  // in the order added, which settles ties
    double now_ = 0;
};

}  // namespace engine
