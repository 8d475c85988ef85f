#pragma once

#include "common/engine.h"

// Small actions that recur all over the game.
namespace plovik {

inline Action fadeAfter(float waitSeconds, float seconds, int opacity) {
    return sequence(delay(waitSeconds), fadeTo(seconds, opacity));
}

// Turns clockwise for ever; a negative time turns the other way.
inline Action spinForever(float secondsPerTurn) {
    return secondsPerTurn < 0 ? repeatForever(rotateBy(-secondsPerTurn, -360))
                              : repeatForever(rotateBy(secondsPerTurn, 360));
}

}  // namespace plovik
