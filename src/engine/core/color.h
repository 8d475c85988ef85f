#pragma once

#include <cstdint>

namespace engine {

// Opacity runs from 0 to 255.
inline constexpr int kTransparent = 0;
inline constexpr int kOpaque = 255;

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

// A colour with its alpha, each from 0 to 1; not premultiplied.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(ColorF, ColorF) = default;
};

constexpr ColorF withOpacity(Color color, int opacity) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, static_cast<float>(opacity) / kOpaque};
}

}  // namespace engine
