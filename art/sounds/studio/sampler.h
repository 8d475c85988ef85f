#pragma once

#include "audio.h"
#include "music.h"

namespace studio {

// Plays notes, timed in seconds, on one instrument of the sound font: dry, and with time for the last to ring out.
Audio playOn(const std::string& instrument, const Notes& notes);

}  // namespace studio
