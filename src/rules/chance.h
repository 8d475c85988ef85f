#pragma once

namespace plovik {

// The game's one source of chance: the system's generator, reduced with a remainder.

// One of 0 .. count - 1.
int randomBelow(int count);
// One of low .. high.
int randomBetween(int low, int high);
// True once in `odds` times.
bool oneIn(int odds);
// `baseSeconds` plus 1 to `spreadMs` milliseconds.
float randomSeconds(float baseSeconds, int spreadMs);

}  // namespace plovik
