// Colours and the game's palette.
#pragma once

#include <cstdint>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // The same colour with its opacity multiplied.
    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
    // The colour `t` of the way to `to`.
    constexpr Color mix(Color to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
};

constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// Hue in degrees; saturation and value from 0 to 1.
Color hsv(double hue, double saturation, double value);

inline constexpr Color kInk = rgb(0x231f1c);
inline constexpr Color kPaper = rgb(0xf3e7c9);
inline constexpr Color kVermilion = rgb(0xd9381e);
inline constexpr Color kIndigo = rgb(0x23407a);
inline constexpr Color kGold = rgb(0xe2b13c);
inline constexpr Color kMoss = rgb(0x6f9a45);
inline constexpr Color kBlossom = rgb(0xf4a7b9);
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kClear = rgb(0x000000, 0);

}  // namespace art
