#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"

namespace engine {

class Node;

// Something that a node does over time: a list of segments played one after the other.
// An Action is a plain value, so one can be built once and run on many nodes.
struct Action {
    // Shows a segment's progress, from 0 to 1. It is called with exactly 1 when the segment ends.
    using Update = std::function<void(float progress)>;
    // Called as a segment begins, to note where the node starts from. May return an empty Update.
    using Begin = std::function<Update(Node&)>;

    struct Segment {
        float seconds = 0;
        Begin begin;
    };

    std::vector<Segment> segments;
    std::optional<std::size_t> loopFrom;  // the segment that follows the last one

    // Plays `next` after what is there.
    Action& then(Action next);
};

// The general form behind all that follow.
Action tween(float seconds, Action::Begin begin);

Action delay(float seconds);
Action call(Callback callback);
Action removeSelf();

Action moveTo(float seconds, Vec2 target);
// Hops to the target in `jumps` parabolas of the given height.
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
// Follows a cubic curve; all three points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);
Action scaleTo(float seconds, Scale target);
// Takes the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);

// Starts slowly: progress to the power of `rate`.
Action easeIn(float rate, Action action);
// Arrives slowly: progress to the power of 1 / `rate`.
Action easeOut(float rate, Action action);
// Pulls back a little before it leaves.
Action backIn(Action action);
// Overshoots a little and settles.
Action backOut(Action action);

// Plays the actions in turn; time left over from one is carried into the next.
Action sequence(std::same_as<Action> auto... actions) {
    Action result;
    (result.then(std::move(actions)), ...);
    return result;
}

// Plays the actions in turn, again and again. Nothing can follow it in a sequence.
Action repeatForever(std::same_as<Action> auto... actions) {
    Action result = sequence(std::move(actions)...);
    result.loopFrom = 0;
    return result;
}

// Calls a method of an object that outlives the action, as a scene outlives the actions of its nodes.
template <class Object>
Action call(Object* object, void (Object::*method)()) {
    return call([object, method] { (object->*method)(); });
}

}  // namespace engine
