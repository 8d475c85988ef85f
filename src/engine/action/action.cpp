/*
 * Builds the values that describe what a node does over time; nothing moves until a runner plays
 * them. A factory packs a duration and a begin function into one segment. Begin reads the node's
 * state when its turn comes and returns an update, which sets the node from that start and the
 * progress. The easing functions wrap the begin functions of a finished action, and then() joins
 * lists of segments.
 */
#include "engine/action/action.h"

#include <cassert>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Moves the node along `path(start, progress)`.
template <class Path>
Action travel(float seconds, Path path) {
    return tween(seconds, [path](Node& node) {
        // Each position is worked out from the noted start, so rounding does not build up over the
        // frames. The node is held by reference and must outlive the update.
        return [&node, path, start = node.position()](float progress) { node.setPosition(path(start, progress)); };
    });
}

template <class Curve>
Action ease(Action action, Curve curve) {
    // The curve applies to each segment on its own, so easing a sequence of two moves slows the
    // start of both.
    for (Action::Segment& segment : action.segments) {
        segment.begin = [begin = std::move(segment.begin), curve](Node& node) -> Action::Update {
            Action::Update update = begin(node);
            // An empty update must stay empty: the runner tests for that, and wrapping it would
            // end in a call to an empty function.
            if (!update) return {};
            // The end bypasses the curve, so that rounding in it cannot leave the node just short
            // of its target.
            return [update = std::move(update), curve](float progress) { update(progress < 1 ? curve(progress) : 1); };
        };
    }
    return action;
}

Action::Update turn(Node& node, float start, float degrees) {
    return [&node, start, degrees](float progress) { node.setRotation(start + degrees * progress); };
}

// Dips a tenth below 0 on its way to 1.
float pullBack(float progress) {
    constexpr float kOvershoot = 1.70158f;
    // Halfway this gives 0.25 * (1.351 - 1.702), about -0.09; it climbs back above 0 at a progress
    // of about 0.63.
    return progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

}  // namespace

Action& Action::then(Action next) {
    assert(!loopFrom && "nothing follows an endless action");
    // Must come before the segments are added, while the size still counts only the lead-in. A
    // loop from 0 placed after two segments becomes a loop from 2, so those two play once.
    if (next.loopFrom) loopFrom = segments.size() + *next.loopFrom;
    for (Segment& segment : next.segments) segments.push_back(std::move(segment));
    return *this;
}

Action tween(float seconds, Action::Begin begin) {
    Action action;
    action.segments.push_back({seconds, std::move(begin)});
    return action;
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return Action::Update(); });
}

Action call(Callback callback) {
    // The callback runs as the segment begins, so it is called once per pass, and zero seconds
    // lets the runner go straight on to the next segment.
    return tween(0, [callback = std::move(callback)](Node&) {
        if (callback) callback();
        return Action::Update();
    });
}

Action removeSelf() {
    return tween(0, [](Node& node) {
        node.remove();
        // Without an update, this segment does not touch the node again after its removal.
        return Action::Update();
    });
}

Action moveTo(float seconds, Vec2 target) {
    return travel(seconds, [target](Vec2 start, float progress) { return lerp(start, target, progress); });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float progress) {
        // The part of the current hop that is done. With 2 jumps, a progress of 0.25 gives 0.5,
        // the top of the first hop, where 4 * 0.5 * 0.5 is the full height. At the end it is 0, so
        // the node lands on the target.
        const float hop = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return lerp(start, target, progress) + Vec2{0, height * 4 * hop * (1 - hop)};
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return travel(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + target * (t * t * t);
    });
}

Action scaleTo(float seconds, Scale target) {
    return tween(seconds, [target](Node& node) {
        return [&node, target, start = node.scale()](float progress) {
            node.setScale({lerp(start.x, target.x, progress), lerp(start.y, target.y, progress)});
        };
    });
}

// Both turns drop whole circles first, so that a node spinning for days keeps its precision.
Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        const float start = std::fmod(node.rotation(), 360.0f);
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns on
        // to 370 instead of back through 340 degrees.
        return turn(node, start, std::remainder(degrees - start, 360.0f));
    });
}

Action rotateBy(float seconds, float degrees) {
    // Only the start is reduced, not the turn: 720 degrees still goes round twice.
    return tween(seconds, [degrees](Node& node) { return turn(node, std::fmod(node.rotation(), 360.0f), degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, opacity, start = node.opacity()](float progress) {
            // Rounds instead of cutting off, so halfway from 0 to 255 is 128.
            node.setOpacity(start + static_cast<int>(std::lround(static_cast<float>(opacity - start) * progress)));
        };
    });
}

Action easeIn(float rate, Action action) {
    return ease(std::move(action), [rate](float progress) { return std::pow(progress, rate); });
}

// A rate of 2 takes the square root, so a quarter of the time covers half the way. The rate must
// not be 0.
Action easeOut(float rate, Action action) { return easeIn(1 / rate, std::move(action)); }

Action backIn(Action action) { return ease(std::move(action), pullBack); }

Action backOut(Action action) {
    // The same curve turned about its middle: the dip below 0 near the start becomes a rise to
    // about 1.1 near the end.
    return ease(std::move(action), [](float progress) { return 1 - pullBack(1 - progress); });
}

}  // namespace engine
