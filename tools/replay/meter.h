#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

struct Stats {
    // Of the running scene, now
    int nodes = 0;
    int actions = 0;
    double textureMb = 0;
    std::vector<std::string> missing;

    // Of the steps and frames that were measured
    double stepMsP99 = 0;
    double frameMsP99 = 0;
    double frameMsMax = 0;
    int drawCallsMax = 0;
    double overdrawMax = 0;  // the area drawn, in screens
};

// Durations in milliseconds, counted and not kept, so that a long wait takes no more memory than a short one. Each
// counts in the bucket of its float's exponent and the first 7 bits of its mantissa: 128 buckets an octave, none wider
// than 1/128 of where it starts. Those under 2^-14 ms, less than a report shows, share the first bucket, and those from
// 65 s on the last, which ends at the maximum.
class Durations {
public:
    void add(float ms);
    // The end of the bucket of the smallest duration that `percent` of them do not exceed, or the maximum if that is
    // less: never too low, and at most 1/128 too high. 0 without any.
    double percentile(int percent) const;
    // Exactly; 0 without any.
    double max() const { return max_; }

private:
    static constexpr int kBitsDropped = 16;  // of the mantissa's 23
    static constexpr uint32_t kFirst = std::bit_cast<uint32_t>(0x1p-14f) >> kBitsDropped;
    static constexpr uint32_t kEnd = std::bit_cast<uint32_t>(0x1p16f) >> kBitsDropped;

    std::array<uint64_t, kEnd - kFirst> counts_{};
    uint64_t total_ = 0;
    float max_ = 0;
};

// Steps and draws the game, and measures what that costs.
class Meter {
public:
    void step();
    // The frame of the last step, whose time counts towards it.
    void drawFrame();
    // Starts the measuring afresh.
    Stats take();

private:
    float lastStepMs_ = 0;
    Durations stepMs_;
    Durations frameMs_;
    Stats peaks_;
};

}  // namespace replay
