/*
 * Thins a full block of balance samples to the points that shape the graph.
 */
#include "rules/balance_history.h"

#include <cstdlib>

namespace plovik {

std::vector<UniquePoint> keptPoints(std::span<const int> samples, int blockNumber) {
    constexpr int kLargestSmoothStep = 1000;
    const int last = static_cast<int>(samples.size()) - 1;

    std::vector<UniquePoint> points;
    const auto keep = [&](int i) { points.push_back({blockNumber * kSamplesPerBlock + i, samples[i]}); };
    keep(0);
    for (int i = 1; i < last; ++i) {
        if (std::abs(samples[i] - samples[i - 1]) <= kLargestSmoothStep) continue;
        // Points can repeat: a large step at i = 1 keeps sample 0 a second time.
        keep(i - 1);
        keep(i);
    }
    keep(last);
    return points;
}

}  // namespace plovik
