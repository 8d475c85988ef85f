#pragma once

#include <span>
#include <vector>

#include "rules/balance_history.h"

// The slump graph: the course of the ball balance, scaled to a plot.
namespace plovik {

// The lowest and the highest balance of a game, which starts at 0.
struct BalanceRange {
    int lowest = 0;
    int highest = 0;
};

// x runs from 0 to 1 across the plot; y from -1 to 1, with a balance of 0 in the middle.
struct PlotPoint {
    float x = 0;
    float y = 0;
};

// The whole course: the kept points, and from the place of the last one on, the samples of the open block.
std::vector<UniquePoint> balanceCourse(std::span<const UniquePoint> kept, std::span<const int> samples);

BalanceRange rangeOf(std::span<const UniquePoint> course);

// The line takes more of the plot as the game goes on, and is drawn flatter before the first hit.
std::vector<PlotPoint> plotCourse(std::span<const UniquePoint> course, int sampleCount, bool hasHit);

}  // namespace plovik
