/*
 * Draws at random how a bonus's six dancers look and what they dance.
 */
#include "rules/troupe.h"

#include <numeric>
#include <utility>

#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kMixedVariantsOdds = 10;

constexpr int kFormations = 6;
constexpr int kPatterns = 3;
// Each row fixes who is a frog and who a rabbit, and its patterns vary only the dances within
// those kinds: in the third row, 3 becomes 4 for the second and third dancers, who stay rabbits.
constexpr PerDancer<int> kDances[kFormations][kPatterns]{
    {{1, 1, 1, 1, 1, 1}, {1, 2, 2, 1, 1, 1}, {1, 2, 1, 1, 1, 2}},
    {{3, 3, 3, 3, 3, 3}, {3, 4, 4, 3, 3, 3}, {3, 4, 3, 3, 3, 4}},
    {{1, 3, 3, 1, 1, 1}, {1, 4, 4, 1, 1, 1}, {1, 4, 4, 1, 1, 1}},
    {{3, 1, 1, 3, 3, 3}, {3, 2, 2, 3, 3, 3}, {3, 2, 2, 3, 3, 3}},
    {{1, 3, 3, 3, 1, 1}, {1, 4, 4, 3, 1, 1}, {1, 4, 4, 4, 1, 1}},
    {{3, 1, 1, 1, 3, 3}, {3, 2, 2, 1, 3, 3}, {3, 2, 2, 2, 3, 3}},
};

}  // namespace

PerDancer<int> drawDancerVariants() {
    PerDancer<int> variants;
    if (oneIn(kMixedVariantsOdds)) {
        std::iota(variants.begin(), variants.end(), 0);
        // Shuffles 0 to 5 by swapping from the end, so no variant comes twice.
        for (int last = kDancers - 1; last > 0; --last) std::swap(variants[last], variants[randomBelow(last + 1)]);
    } else {
        variants.fill(randomBelow(kDancerVariants));
    }
    return variants;
}

PerDancer<int> drawDances() {
    const auto& formation = kDances[randomBelow(kFormations)];
    return formation[randomBelow(kPatterns)];
}

}  // namespace plovik
