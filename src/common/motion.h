#pragma once

#include "common/engine.h"

// Small actions that recur all over the game.
namespace plovik {

inline Action fadeAfter(float waitSeconds, float seconds, int opacity) {
    return sequence(delay(waitSeconds), fadeTo(seconds, opacity));
}

// Fades to one opacity and to the other, for ever.
inline Action pulse(float stepSeconds, int first, int second) {
    return repeatForever(fadeTo(stepSeconds, first), fadeTo(stepSeconds, second));
}

// Turns clockwise for ever; a negative time turns the other way.
inline Action spinForever(float secondsPerTurn) {
    return secondsPerTurn < 0 ? repeatForever(rotateBy(-secondsPerTurn, -360))
                              : repeatForever(rotateBy(secondsPerTurn, 360));
}

}  // namespace plovik
