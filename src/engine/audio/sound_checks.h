#pragma once

#include <algorithm>
#include <string_view>

#include "engine/platform/files.h"

// What both kinds of player make sure of before they turn to the back end.
namespace engine {

// NaN counts as silence.
inline float safeVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

inline bool requireSoundFile(std::string_view file) {
    if (files().hasAsset(file)) return true;
    files().reportMissing(file);
    return false;
}

}  // namespace engine
