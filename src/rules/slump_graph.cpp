/*
 * Turns the sampled ball balances of a game into a line for the plot. balanceCourse joins the kept
 * points and the open samples into one course, and plotCourse scales it by the game's length and
 * by its largest swing from 0.
 */
#include "rules/slump_graph.h"

#include <algorithm>
#include <array>
#include <limits>

namespace plovik {
namespace {

// The shares of the plot that the line may take, while there are at most `lastCount` samples.
struct Band {
    int lastCount;
    float width;
    float heightBeforeHit;
    float heightAfterHit;
};

constexpr std::array<Band, 8> kBands{{
    {49, 0.1f, 0.05f, 0.2f},
    {69, 0.2f, 0.1f, 0.4f},
    {99, 0.3f, 0.15f, 0.5f},
    {199, 0.4f, 0.2f, 0.55f},
    {299, 0.5f, 0.25f, 0.6f},
    {399, 0.6f, 0.3f, 0.6f},
    {499, 0.7f, 0.35f, 0.7f},
    {std::numeric_limits<int>::max(), 0.8f, 0.4f, 0.8f},
}};

}  // namespace

std::vector<UniquePoint> balanceCourse(std::span<const UniquePoint> kept, std::span<const int> samples) {
    std::vector<UniquePoint> course;
    course.reserve(kept.size() + samples.size());
    course.assign(kept.begin(), kept.end());
    int place = kept.empty() ? 0 : kept.back().POINT;
    for (const int balance : samples) course.push_back({place++, balance});
    return course;
}

BalanceRange rangeOf(std::span<const UniquePoint> course) {
    // Both ends begin at 0, so an empty course gives 0 and 0, and a course that is all gains still
    // has a lowest of 0.
    BalanceRange range;
    for (const UniquePoint& point : course) {
        range.lowest = std::min(range.lowest, point.SDATA);
        range.highest = std::max(range.highest, point.SDATA);
    }
    return range;
}

std::vector<PlotPoint> plotCourse(std::span<const UniquePoint> course, int sampleCount, bool hasHit) {
    // Finds the first band whose lastCount is not below the count: 50 samples pass 49 and take the
    // band of 69, so each step is 0.2 / 50 = 0.004 wide. The last band holds the largest int, so
    // the search cannot run off the end.
    const Band& band = *std::ranges::lower_bound(kBands, sampleCount, {}, &Band::lastCount);
    const auto [lowest, highest] = rangeOf(course);
    // At least one ball, so that a course that never left 0 lies on the zero line.
    const float reach = std::max({1.0f, -static_cast<float>(lowest), static_cast<float>(highest)});
    const float perSample = band.width / static_cast<float>(std::max(sampleCount, 1));
    const float perBall = (hasHit ? band.heightAfterHit : band.heightBeforeHit) / reach;

    std::vector<PlotPoint> line;
    line.reserve(course.size());
    for (const auto [place, balance] : course) line.push_back({place * perSample, balance * perBall});
    return line;
}

}  // namespace plovik
