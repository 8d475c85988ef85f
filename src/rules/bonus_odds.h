#pragma once

#include "rules/machine.h"

namespace plovik {

// A candy mode is 2 to 8, from the shortest rush to the longest and rarest.
inline constexpr int kNoCandyRush = 0;

// Whether a bonus starts a candy rush, and which. The higher the hidden setting, the more often.
int drawCandyMode(int settingC);
// The spins of that rush; 0 for a mode that is none.
int candyRushSpins(int candyMode);

// The odds that follow a normal hit. The higher the hidden setting, the better.
Odds drawOddsAfterNormalHit(int settingB);

}  // namespace plovik
