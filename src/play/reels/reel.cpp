/*
 * Moves a reel's strip from cell to cell and lets it bounce when it stops. `position` is an index
 * into `heights`, which gives the strip's y, and x is left alone.
 */
#include "play/reels/reel.h"

#include <cmath>

#include "common/lookup.h"
#include "engine/action/time_slack.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr float YOIN_DOWN_TIME = 0.1f, YOIN_HOLD_TIME = 0.05f, YOIN_UP_TIME = 0.1f;

// The next move only starts with the next frame. Filling the last frame of this one keeps the strip from stuttering.
float inWholeFrames(float seconds) {
    const float frame = director().frameInterval();
    // Rounds up to whole frames: with frames of 1/60 second, 0.11 seconds is 6.6 frames and
    // becomes 7. The slack comes off first so that float noise in an exact multiple does not add a
    // frame.
    return frame * static_cast<float>(std::ceil((seconds - kTimeSlack) / frame));
}

}  // namespace

Node* findReelWindow(Node& scene, const char* caller) {
    Node* grid = findOrLog(scene, {tag::kReelGrid}, "reel grid", caller);
    return grid ? findOrLog(*grid, {tag::kReelWindow}, "reel window sprite", caller) : nullptr;
}

void Reel::placeAt(int newPosition) const {
    position = newPosition;
    if (strip) strip->setPosition({strip->position().x, heights[position]});
}

void Reel::moveOneCell(float seconds, Action then) const {
    // Without a strip `then` does not run either, so a chain of steps ends here.
    if (!strip) return;
    // Going back to 0 before the increment keeps the index within `heights`.
    if (position >= kLastPosition) placeAt(0);
    ++position;
    strip->run(sequence(moveTo(inWholeFrames(seconds), {strip->position().x, heights[position]}), std::move(then)));
}

void Reel::bounce(float depth, float pace) const {
    if (!strip) return;
    // The bounce returns to wherever the strip is now, so it should start only once the strip has
    // stopped.
    const Vec2 rest = strip->position();
    strip->run(sequence(easeIn(2, moveTo(YOIN_DOWN_TIME * pace, rest - Vec2{0, depth})), delay(YOIN_HOLD_TIME * pace),
                        easeOut(2, moveTo(YOIN_UP_TIME * pace, rest))));
}

}  // namespace plovik
