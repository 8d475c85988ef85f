#include "rules/balance_history.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plovik {
namespace {

TEST(BalanceHistory, ABlockKeepsItsEndsAndItsPayouts) {
    std::vector<int> samples(kSamplesPerBlock, -20);
    std::fill(samples.begin() + 41, samples.end(), 1480);
    std::fill(samples.begin() + 70, samples.end(), 480);  // a step of exactly 1000 is still smooth

    const std::vector<UniquePoint> kept{{300, -20}, {340, -20}, {341, 1480}, {399, 480}};
    EXPECT_EQ(keptPoints(samples, 3), kept);
}

}  // namespace
}  // namespace plovik
