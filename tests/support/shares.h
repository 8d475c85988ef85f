#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <type_traits>

namespace plovik {

// Draws many times. Each value must come up in proportion to its weight, within four standard deviations, and no
// other value at all.
template <class Draw, class Value = std::invoke_result_t<Draw>>
void expectShares(Draw draw, const std::map<std::type_identity_t<Value>, double>& weights, int draws = 200'000) {
    std::map<Value, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[draw()];

    double total = 0;
    for (const auto& [value, weight] : weights) total += weight;
    for (const auto& [value, weight] : weights) {
        const double share = weight / total;
        EXPECT_NEAR(counts[value], share * draws, 4 * std::sqrt(draws * share * (1 - share)))
            << "of value " << static_cast<int>(value);
    }
    EXPECT_EQ(counts.size(), weights.size()) << "a value without a weight was drawn";
}

inline void expectChance(auto draw, double chance, int draws = 200'000) {
    expectShares(draw, {{true, chance}, {false, 1 - chance}}, draws);
}

}  // namespace plovik
