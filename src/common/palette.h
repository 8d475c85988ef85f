/*
 * Gives the game its shared colours as inline constants, which several source files can include
 * without clashing definitions. The plain colours take channels from 0 to 255, while the graph's
 * line colours take fractions from 0 to 1 and a fourth value for opacity.
 */
#pragma once

#include "engine/core/color.h"

namespace plovik {

inline constexpr engine::Color COL_BLACK{0, 0, 0};
inline constexpr engine::Color COL_BLACK2{0, 0, 0};
inline constexpr engine::Color COL_BLUE{0, 0, 255};
inline constexpr engine::Color COL_CYAN{0, 255, 255};
inline constexpr engine::Color COL_DARK_ORANGE{255, 140, 0};
inline constexpr engine::Color COL_GREEN{0, 255, 0};
inline constexpr engine::Color COL_GREY{80, 80, 80};
inline constexpr engine::Color COL_MAGENTA{255, 0, 255};
inline constexpr engine::Color COL_ORANGE_RED{255, 69, 0};
inline constexpr engine::Color COL_PINK_RED{255, 0, 100};
inline constexpr engine::Color COL_RED{255, 0, 0};
inline constexpr engine::Color COL_SKY_BLUE{0, 204, 255};
inline constexpr engine::Color COL_SLATE{80, 80, 200};
inline constexpr engine::Color COL_WHITE{255, 255, 255};
inline constexpr engine::Color COL_YELLOW{255, 255, 0};

// The line of the slump graph, while the player is behind and ahead.
inline constexpr engine::ColorF LINE_COL_MAGENTA{1, 0, 1, 0.9f};
// 0.8 of 255 is 204, so this is COL_SKY_BLUE at nine tenths opacity.
inline constexpr engine::ColorF LINE_COL_AZURE{0, 0.8f, 1, 0.9f};

}  // namespace plovik
