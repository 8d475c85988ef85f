#pragma once

#include "audio.h"

namespace studio {

// Loudness as the ear weighs it, in decibels below full scale. Rests do not count.
double loudness(const Audio& audio);

// Adds `source` to `mix`, which grows to hold it. `pan` runs from -1 (left) to 1 (right).
void mixInto(Audio& mix, const Audio& source, float gain, float pan = 0);

// What a hall gives back of `dry`, without the dry sound itself.
Audio reverberation(const Audio& dry);

// A loop of `seconds` that begins at `start`. Whatever rings on past its end is heard over its beginning.
Audio foldIntoLoop(const Audio& audio, double seconds, double start = 0);

// Cuts the silence from both ends.
void trim(Audio& audio);

// Brings music to the loudness that all music shares, and ducks the few peaks that would then clip.
void masterMusic(Audio& audio);

// Brings an effect's loudest moment to `decibels`, or as near as it comes without clipping.
void masterEffect(Audio& audio, double decibels);

}  // namespace studio
