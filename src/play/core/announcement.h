#pragma once

#include "play/plovik_play.h"

// The frog may announce a held probability-up hit, hopping one stop nearer with each spin, or pretend to.
namespace plovik::announcement {

// Before the row advances: finds such a hit, and may begin a genuine announcement or a decoy.
void lookAhead(PlovikPlay& play);
// Whether the lamp that moves to this place is the announced one or stands before it.
bool covers(const PlovikPlay& play, int place);
// After the row has advanced.
void moveFrog(PlovikPlay& play);

}  // namespace plovik::announcement
