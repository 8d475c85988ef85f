#pragma once

#include "play/plovik_play.h"

// The nodes of the roulette wheel.
namespace plovik::roulette {

inline constexpr Size kSize{640, 640};
inline constexpr int kSegments = 12;  // round the wheel they stand for the three odds in turn

// Its children
inline constexpr int kFrameLight = 0;
constexpr int lampOf(int segment) { return segment + 1; }
inline constexpr int kCenterPlate = 20, kTitle = 21, kStarBurstZ = 30;
inline constexpr int kResultWords = 31, kResultOdds = 32;

// The wheel; if it is missing, that is logged as the reason why `caller` does nothing.
Node* wheelOf(PlovikPlay& play, const char* caller);
// Likewise one of its children, which the log calls `name`.
Sprite* partOf(PlovikPlay& play, int partTag, const std::string& name, const char* caller);

}  // namespace plovik::roulette
