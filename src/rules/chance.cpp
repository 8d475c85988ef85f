/*
 * Draws numbers from arc4random; everything goes through randomBelow, so a count below 1 gives 0.
 */
#include "rules/chance.h"

#include <cstdlib>

namespace plovik {

int randomBelow(int count) { return count > 0 ? static_cast<int>(arc4random() % static_cast<unsigned>(count)) : 0; }

int randomBetween(int low, int high) { return low + randomBelow(high - low + 1); }

// Odds of 1 or less come true every time.
bool oneIn(int odds) { return randomBelow(odds) == 0; }

float randomSeconds(float baseSeconds, int spreadMs) {
    return baseSeconds + static_cast<float>(randomBetween(1, spreadMs)) / 1000;
}

}  // namespace plovik
