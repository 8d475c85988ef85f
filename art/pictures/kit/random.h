// Seeded chance: the same numbers with every compiler and library, so the same pictures.
#pragma once

#include <cstdint>
#include <iterator>

#include "kit/geometry.h"

namespace art {

// Draw each number in a statement of its own, or inside braces: the order of a call's arguments is not fixed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // From 0 up to, but not including, 1 (SplitMix64).
    double unit() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
    }
    double range(double low, double high) { return low + (high - low) * unit(); }
    int below(int count) { return static_cast<int>(unit() * count); }
    bool chance(double probability) { return unit() < probability; }
    Point within(Rect box) { return {range(box.x, box.right()), range(box.y, box.bottom())}; }
    const auto& pick(const auto& items) { return items[below(static_cast<int>(std::size(items)))]; }

private:
    std::uint64_t state_;
};

}  // namespace art
