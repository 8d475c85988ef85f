/*
 * Feeds arc4random from one Mersenne Twister, so equal seeds give equal draws.
 */
#include "replay/seeded_random.h"

#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

std::mt19937 generator;

}  // namespace

void replay::seedRandom(unsigned seed) { generator.seed(seed); }

extern "C" std::uint32_t arc4random() noexcept { return generator(); }
