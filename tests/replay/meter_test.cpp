/*
 * Checks a fixed-size record of durations against exact figures, then the statistics a running
 * game gives. Known samples go into Durations, whose 99th percentile may read up to one part in
 * 128 above the exact sample but not below it, while its maximum must match exactly. The last test
 * shows that reading a Harness's stats also clears them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <type_traits>
#include <vector>

#include "replay/harness.h"
#include "replay/meter.h"

namespace replay {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kResolution = 1.0 / 128;

// As the samples themselves would give it: the smallest that `percent` of them do not exceed.
double exactPercentile(std::vector<float> samples, size_t percent) {
    // The nearest rank, counted from zero: 100 samples at 99 percent give 9899 / 100 = 98, the
    // 99th smallest, and 101 give 99, the 100th. Needs at least one sample and a percent above
    // zero, since the subtraction is unsigned.
    const auto rank = samples.begin() + (samples.size() * percent - 1) / 100;
    std::ranges::nth_element(samples, rank);
    return *rank;
}

// The margin grows with the value, so an exact 0 leaves no room and must be read as 0.
testing::Matcher<double> atMostAStepAbove(double exact) { return AllOf(Ge(exact), Le(exact * (1 + kResolution))); }

TEST(Durations, KnowTheirPercentileAndMaximum) {
    struct Run {
        int count;
        float ms;
    };
    // Of 100 samples the 99th smallest counts, so one outlier leaves the percentile at 1 and two
    // raise it to 50. Of a million it is the 990,000th, which takes 10,001 outliers to move.
    const struct {
        const char* name;
        std::vector<Run> runs;
        double p99;
        double max;
    } cases[] = {
        {"none", {}, 0, 0},
        {"one", {{1, 3.7f}}, 3.7f, 3.7f},
        {"many equal", {{100'000, 16.7f}}, 16.7f, 16.7f},
        {"zeros", {{5, 0}}, 0, 0},
        {"one in a hundred stays out", {{99, 1}, {1, 50}}, 1, 50},
        {"two in a hundred count", {{98, 1}, {2, 50}}, 50, 50},
        {"the same at scale, stays out", {{990'000, 2}, {10'000, 40}}, 2, 40},
        {"the same at scale, counts", {{989'999, 2}, {10'001, 40}}, 40, 40},
        {"out of order", {{1, 50}, {99, 1}}, 1, 50},
        {"under the first bucket", {{1, 1e-6f}}, 1e-6f, 1e-6f},
        {"over the last bucket", {{1, 1e-4f}, {99, 1e6f}}, 1e6f, 1e6f},
    };
    for (const auto& [name, runs, p99, max] : cases) {
        Durations durations;
        for (const auto& [count, ms] : runs) {
            for (int n = 0; n < count; ++n) durations.add(ms);
        }
        EXPECT_THAT(durations.percentile(99), atMostAStepAbove(p99)) << name;
        EXPECT_EQ(durations.max(), max) << name;
    }
}

TEST(Durations, ReadNoMoreThanAStepAboveTheSamplesAcrossTheRange) {
    std::mt19937 random(7);
    // Even in the logarithm, so short durations are drawn as often as long ones.
    std::uniform_real_distribution<double> exponent(std::log(1e-4), std::log(6e4));  // from 0.1 µs to a minute
    for (const int count : {1, 2, 99, 100, 101, 1000, 54321}) {
        Durations durations;
        std::vector<float> samples;
        for (int n = 0; n < count; ++n) {
            samples.push_back(static_cast<float>(std::exp(exponent(random))));
            durations.add(samples.back());
        }
        EXPECT_THAT(durations.percentile(99), atMostAStepAbove(exactPercentile(samples, 99))) << count;
        EXPECT_EQ(durations.max(), exactPercentile(samples, 100)) << count;
    }
}

TEST(Durations, TakeTheSameRoomForAnyNumberOfSamples) {
    // No vector nor any other container can hide in a trivially copyable type.
    static_assert(std::is_trivially_copyable_v<Durations>);
    static_assert(sizeof(Durations) < 64 * 1024);
}

TEST(Meter, StartsAfreshAtEachTake) {
    Harness game({.draws = true});
    game.start();
    game.wait(1);
    const Stats first = game.stats();
    EXPECT_LE(first.stepMsP99, first.frameMsP99) << "a frame includes its step";
    EXPECT_LE(first.frameMsP99, first.frameMsMax);
    // No time passes between the two takes, so the second has nothing to report.
    const Stats second = game.stats();
    EXPECT_EQ(second.stepMsP99, 0);
    EXPECT_EQ(second.frameMsP99, 0);
    EXPECT_EQ(second.frameMsMax, 0);
}

}  // namespace
}  // namespace replay
