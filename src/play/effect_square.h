#pragma once

#include "common/engine.h"

// A black square that hosts a particle effect, so that the effect can be scaled and removed with it.
namespace plovik {

inline constexpr float kEffectSquareSide = 100;
inline constexpr Vec2 kEffectSquareCenter{kEffectSquareSide / 2, kEffectSquareSide / 2};

// Adds one that is `side` points wide in its parent.
inline Sprite& addEffectSquare(Node& parent, int tag, Vec2 at, float side, int opacity) {
    return parent.add<Sprite>({.tag = tag, .at = at, .scale = side / kEffectSquareSide, .opacity = opacity},
                              "100_black.png");
}

}  // namespace plovik
