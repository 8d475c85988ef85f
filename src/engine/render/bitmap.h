#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/pixel_memory.h"

namespace engine {

// The colour is premultiplied by the alpha.
struct alignas(std::uint32_t) Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel, PixelAllocator<Pixel>> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    bool isEmpty() const { return pixels.empty(); }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// Half as wide and high, rounded up; each pixel is the mean of four.
Bitmap halved(const Bitmap& bitmap);

// Spreads every pixel over those within `radius` of it.
void blur(Bitmap& bitmap, int radius);

}  // namespace engine
