// The seven-segment font of the top bar's counters. The installed segment fonts are over 0.8 em wide, at which the
// counters run into their captions, so the game has a narrow one of its own.
#pragma once

#include <filesystem>

namespace art {

// Writes the font under the names that the game loads: for digits and for signs.
void writeCounterFonts(const std::filesystem::path& folder);

}  // namespace art
