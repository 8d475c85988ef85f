/*
 * Holds the stereo sample type, the unit conversions and the simple filter that sound code builds
 * on.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace studio {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

struct Frame {
    float left = 0;
    float right = 0;

    float peak() const { return std::max(std::abs(left), std::abs(right)); }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(Frame other) {
        left += other.left;
        right += other.right;
    }
};

using Audio = std::vector<Frame>;

inline std::size_t framesIn(double seconds) { return std::lround(seconds * kSampleRate); }
// This is for amplitudes, where -20 decibels is a tenth. Powers need 10 in place of 20.
inline float gainOf(double decibels) { return std::pow(10.0, decibels / 20); }

// A one-pole filter.
class Filter {
public:
    explicit Filter(double hertz) : step_(1 - std::exp(-kTurn * hertz / kSampleRate)) {}
    // Each call moves the level on by one sample, so a filter serves one channel and is called
    // once per sample, through either method. The tiny offset keeps a fading level out of the slow
    // denormal range.
    float lowPass(float sample) { return level_ += step_ * (sample + kAgainstDenormals - level_); }
    float highPass(float sample) { return sample - lowPass(sample); }

private:
    static constexpr float kAgainstDenormals = 1e-12f;
    float step_;
    float level_ = 0;
};

}  // namespace studio
