/*
 * Gives both frogs their common height, their pulse of sweat and the jolt they make when a ball
 * leaves.
 */
#include "play/bonus/frog.h"

#include "common/motion.h"
#include "rules/chance.h"

namespace plovik::frog {

float standardHeight(const PlovikPlay& play) {
    return play.DSP_BTM_AREA_TOP_Y * (play.ASPECT_TYPE == Aspect::Tall ? 1 : 2);
}

Action sweat(int lowOpacity) { return repeatForever(fadeAfter(2, 3, kOpaque), fadeAfter(2, 3, lowOpacity)); }

void stopPulse(Node& part, int opacity) {
    part.stop(kPulseAction);
    part.setOpacity(opacity);
}

void jolt(Node& figure, float waitSeconds, Vec2 center, float scale) {
    constexpr float kSeconds = 0.1f;
    constexpr int kReach = 3;
    constexpr float kStretch = 1.05f;

    // One draw settles both the vertical offset and the stretch, so a downward jolt also makes the
    // figure 5% taller. Offsets are taken from `center`, not from where the figure stands, so
    // repeated jolts do not add up.
    const bool isDownwards = oneIn(2);
    const bool isLeftwards = oneIn(2);
    const Vec2 offset{randomBetween(1, kReach) * (isLeftwards ? -1 : 1),
                      randomBetween(1, kReach) * (isDownwards ? -1 : 1)};
    figure.run(sequence(delay(waitSeconds), moveTo(kSeconds, center + offset)));
    figure.run(sequence(delay(waitSeconds), scaleTo(kSeconds, {scale, isDownwards ? scale * kStretch : scale})));
}

}  // namespace plovik::frog
