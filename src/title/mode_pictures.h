#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace plovik {

// The plates of the red, blue and gold mode, which the mode window and the data window both show.
inline constexpr std::array kModePictures{"ST_MODE_KAKUHEN_%d.png", "ST_MODE_NORMAL_%d.png", "ST_MODE_JISSEN_%d.png"};
inline constexpr int kModeCount = kModePictures.size();
inline constexpr engine::Size kModePictureSize{320, 120};

}  // namespace plovik
