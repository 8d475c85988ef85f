#pragma once

namespace replay {

// A program that links the harness has its own arc4random in place of the system's. This starts it again.
void seedRandom(unsigned seed);

}  // namespace replay
