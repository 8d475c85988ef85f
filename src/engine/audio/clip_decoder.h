#pragma once

#include <string>

#include "engine/audio/effect_mixer.h"

namespace engine {

// Makes the choices that SDL and SDL_mixer would otherwise make on the first file decoded, which is not safe on several
// threads at once. Called once the device is open, before any decoder starts.
void prepareDecoders();

// Logs why a file cannot be played, once SDL has said so.
void warnUnplayable(const std::string& path);

// Whether a failure is logged: a file that fails again is not reported again.
enum class FailureReport { Log, Quiet };

// A whole effect in the device's format; empty if it cannot be decoded. Safe on any thread once the decoders are ready.
EffectMixer::Samples decodeClip(const std::string& path, FailureReport report);

}  // namespace engine
