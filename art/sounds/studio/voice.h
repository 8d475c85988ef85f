#pragma once

#include <string>

#include "audio.h"

namespace studio {

// A small creature's voice. Each syllable is "sounds:milliseconds:notes" and glides through its sounds and its notes,
// as in "hia:200:C5,G5,E5". The sounds are the vowels, 'm' (a hum) and 'h' (breath); a bare number is a pause.
Audio chirp(const std::string& syllables);

}  // namespace studio
