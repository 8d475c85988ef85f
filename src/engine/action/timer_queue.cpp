/*
 * Fires callbacks by due time on a clock of its own. The caller opens a step with admit(), which
 * moves the clock and lets in the timers present, and then calls fireDue(). That looks for the
 * earliest due timer afresh after each callback, so callbacks may change the list.
 */
#include "engine/action/timer_queue.h"

#include "engine/action/time_slack.h"

namespace engine {

void TimerQueue::add(float seconds, bool repeats, Callback callback, std::string_view key) {
    timers_.push_back({.due = now_ + seconds,
                       .interval = repeats ? std::optional(seconds) : std::nullopt,
                       .callback = std::move(callback),
                       .key = std::string(key)});
}

void TimerQueue::cancel(std::string_view key) {
    // Several timers may share a key, since add() does not replace; all of them go.
    std::erase_if(timers_, [key](const Timer& timer) { return timer.key == key; });
}

void TimerQueue::admit(float seconds) {
    now_ += seconds;
    for (Timer& timer : timers_) timer.isAdmitted = true;
}

void TimerQueue::fireDue() {
    for (auto timer = nextDue(); timer != timers_.end(); timer = nextDue()) {
        const Callback callback = timer->callback;  // the list may change under it
        if (timer->interval) {
            // Counts from the last due time, not from now, so lateness does not build up: a 1
            // second timer fired at 1.02 is next due at 2.
            timer->due += *timer->interval;
            timer->isAdmitted = false;  // at most once a step, however short its interval
        } else {
            timers_.erase(timer);
        }
        // Comes last, when the timer is already rescheduled or erased, so a callback that cancels
        // its own key really ends it.
        callback();
    }
}

std::vector<TimerQueue::Timer>::iterator TimerQueue::nextDue() {
    auto earliest = timers_.end();
    for (auto timer = timers_.begin(); timer != timers_.end(); ++timer) {
        if (!timer->isAdmitted || timer->due > now_ + kTimeSlack) continue;
        // The strict comparison keeps the first added of two timers due together.
        if (earliest == timers_.end() || timer->due < earliest->due) earliest = timer;
    }
    return earliest;
}

}  // namespace engine
