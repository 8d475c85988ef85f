/*
 * Plays the actions of one node step by step. The caller opens a step with admit(), which fixes
 * how many entries take part, and then calls advance(), which moves those on and sweeps out the
 * ones marked as over. Actions started in between wait behind the admitted ones for the next step.
 * Within an entry, time left over from one segment goes to the next.
 */
#include "engine/action/action_runner.h"

#include <algorithm>

#include "engine/action/time_slack.h"

namespace engine {

void ActionRunner::start(Action action, int tag) {
    // An action without segments is dropped, because playing it would index an empty list. Each
    // entry has its own allocation, so it stays put when a callback starts another action and the
    // list grows.
    if (!action.segments.empty()) running_.push_back(std::make_unique<Running>(Running{std::move(action), tag}));
}

void ActionRunner::stop(int tag) {
    for (const auto& entry : running_) entry->isOver |= entry->tag == tag;
}

void ActionRunner::stopAll() {
    for (const auto& entry : running_) entry->isOver = true;
}

bool ActionRunner::isRunning(int tag) const {
    return std::ranges::any_of(running_, [tag](const auto& entry) { return entry->tag == tag && !entry->isOver; });
}

int ActionRunner::count() const {
    return static_cast<int>(std::ranges::count_if(running_, [](const auto& entry) { return !entry->isOver; }));
}

void ActionRunner::admit() { admitted_ = running_.size(); }

void ActionRunner::advance(Node& node, float seconds) {
    // Goes by index because a callback may grow the list, which would invalidate iterators.
    for (std::size_t i = 0; i < admitted_; ++i) running_[i]->advance(node, seconds);
    admitted_ = 0;
    std::erase_if(running_, [](const auto& entry) { return entry->isOver; });
}

void ActionRunner::Running::advance(Node& node, float seconds) {
    elapsed += seconds;
    // Time left is not negative, so -1 cannot match it and the first lap is not taken for a
    // stalled one.
    double leftAtLastLap = -1;
    while (!isOver && playSegment(node)) {
        if (++segment < action.segments.size()) continue;
        if (!action.loopFrom) {
            isOver = true;
            return;
        }
        segment = *action.loopFrom;
        // With a loop of nothing but calls and 0.016 seconds left, the second lap ends with the
        // same 0.016 and stops here.
        if (elapsed == leftAtLastLap) {  // a lap that takes no time would never use up the step
            elapsed = 0;
            return;
        }
        leftAtLastLap = elapsed;
    }
}

// Returns whether the current segment has ended, leaving in `elapsed` the time that is left over.
bool ActionRunner::Running::playSegment(Node& node) {
    const Action::Segment& current = action.segments[segment];
    if (!hasBegun) update = current.begin(node);
    const bool hasEnded = elapsed + kTimeSlack >= current.seconds;
    hasBegun = !hasEnded;
    // A segment of zero seconds has always ended by now, so the division is not reached with 0.
    if (update) update(hasEnded ? 1.0f : static_cast<float>(elapsed / current.seconds));
    // A segment of 0.5 seconds reached at 0.6 passes on 0.1. The slack can end one slightly early,
    // which would otherwise leave a negative time.
    if (hasEnded) elapsed = std::max(0.0, elapsed - current.seconds);
    return hasEnded;
}

}  // namespace engine
