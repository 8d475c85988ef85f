#pragma once

#include <span>
#include <vector>

// The history behind the slump graph. Samples of the balance gather in a block; a full block shrinks to a few points.
namespace plovik {

inline constexpr int kSamplesPerBlock = 100;

struct UniquePoint {
    int POINT = 0;  // the number of the sample, from the start of the game
    int SDATA = 0;  // the balance

    friend bool operator==(UniquePoint, UniquePoint) = default;
};

// What is kept of a full block: its two ends, and both ends of every step as large as a payout.
std::vector<UniquePoint> keptPoints(std::span<const int> samples, int blockNumber);

}  // namespace plovik
