#pragma once

#include "play/plovik_play.h"

namespace plovik {

// The height of every picture of a dancer, on stage or on the scroll.
inline constexpr float kDancerPictureHeight = 300;

// A dancer is two sprites that move as one: the lit one, and over it a dark one for the rounds with the lights out.
enum class Lighting { Lit, Dark };

constexpr int dancerTag(int slot, Lighting lighting) { return (lighting == Lighting::Lit ? 50087 : 50097) - slot; }

// The animal's word in picture names.
constexpr const char* pictureWord(DancerKind kind) { return kind == DancerKind::Frog ? "KAERU" : "USAGI"; }

// Adds both sprites of a dancer, still transparent, and returns the lit one.
Sprite& addDancer(PlovikPlay& play, int slot, Vec2 at, float height);

// The seconds from the opening of the scroll to the first step of this bonus's dance.
float danceStartSeconds(const PlovikPlay& play);

}  // namespace plovik
