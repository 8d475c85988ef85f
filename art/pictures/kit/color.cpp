/*
 * Converts hue, saturation and value to RGB.
 */
#include "kit/color.h"

#include <algorithm>
#include <cmath>

namespace art {

Color hsv(double hue, double saturation, double value) {
    const double sector = (hue / 360 - std::floor(hue / 360)) * 6;
    // Hue 120 gives sector 2 and k of 1, 5 and 3, so only green escapes `saturation`.
    const auto channel = [&](double offset) {
        const double k = std::fmod(offset + sector, 6);
        return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace art
