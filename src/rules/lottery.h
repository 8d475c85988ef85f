#pragma once

#include "rules/machine.h"

// What is drawn for a ball that enters the start pocket, beyond hit or miss, and what the ball costs.
namespace plovik {

// ---- Drawn once for a game

// One of the hidden settings, 1 to 5.
int drawSetting();
// The border line: the entries that 250 balls buy on average.
int drawBorderLine();
int meanEntryCost(int borderLine);

// ---- Drawn for each entry

// From 1 to twice the mean, less 1.
int drawEntryCost(int mean);
// In the probability-up state the pocket pays back as much as it takes.
int drawProbabilityUpEntryCost();

// Whether a hit is a probability-up hit.
bool drawProbabilityUp(int settingA);
Presentation drawHitPresentation(bool isProbabilityUp);
LampColor drawHitColor(bool isProbabilityUp, Presentation presentation);
LampColor drawMissColor();

// ---- Drawn when a held spin starts

// For the hit that a candy rush forces.
Presentation drawRushPresentation();
// Whether a miss is shown as a long reach.
bool drawLongReach(LampColor color);

}  // namespace plovik
