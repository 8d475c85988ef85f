#pragma once

#include "play/plovik_play.h"

// What the frog man and the frog monster have in common.
namespace plovik::frog {

inline constexpr int kPulseAction = 777;
inline constexpr float kSecondJoltSeconds = 0.15f;  // each ball shakes its frog twice

// The frog man's height. Short windows have a low bottom area, which he makes up for.
float standardHeight(const PlovikPlay& play);

// Balls are thrown harder from a mouth that is higher up and further in.
inline Vec2 spitImpulse(Vec2 mouth) { return mouth * 0.2f; }

// Swells and ebbs for ever.
Action sweat(int lowOpacity);
// Ends the pulse of a part, and leaves it at that opacity.
void stopPulse(Node& part, int opacity);

// Jerks the figure to a spot a few points off `center`.
void jolt(Node& figure, float waitSeconds, Vec2 center, float scale);

}  // namespace plovik::frog
