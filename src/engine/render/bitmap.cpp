/*
 * Halves and blurs pictures using integer arithmetic. Both average the channels separately, which
 * is right only because the colour is premultiplied: a clear pixel adds no colour of its own.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Averages two channels at a time, each in 16 bits of a word.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto channels = [&](int shift) {
        const auto of = [&](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & kEveryOtherByte; };
        // Four channels and the rounding come to at most 4 * 255 + 2 = 1022, so no sum spills into
        // its neighbour. The shift moves low bits of the upper sum into the lower half, and the
        // mask removes them. Channels 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
        return ((of(a) + of(b) + of(c) + of(d) + kRounding) >> 2 & kEveryOtherByte) << shift;
    };
    return std::bit_cast<Pixel>(channels(0) | channels(8));
}

// Blurs along the rows and swaps the axes, so that doing it twice blurs both ways.
Bitmap blurredAndTransposed(const Bitmap& bitmap, int radius) {
    Bitmap result(bitmap.height, bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const int last = std::min(x + radius, bitmap.width - 1);
                int sum = 0;
                for (int near = std::max(x - radius, 0); near <= last; ++near) sum += bitmap.row(y)[near].*channel;
                // The divisor stays the same at the edges, where fewer pixels are summed, so what
                // lies outside counts as transparent. With radius 1, an edge pixel of 90 beside
                // another 90 becomes 180 / 3 = 60.
                result.row(x)[y].*channel = static_cast<std::uint8_t>(sum / (2 * radius + 1));
            }
        }
    }
    return result;
}

}  // namespace

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = bitmap.row(2 * y);
        // An odd last row is paired with itself, as is an odd last column below.
        const Pixel* lower = bitmap.row(std::min(2 * y + 1, bitmap.height - 1));
        Pixel* out = half.row(y);
        for (int left = 0; left < bitmap.width; left += 2) {
            const int right = std::min(left + 1, bitmap.width - 1);
            *out++ = mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

void blur(Bitmap& bitmap, int radius) {
    if (radius > 0) bitmap = blurredAndTransposed(blurredAndTransposed(bitmap, radius), radius);
}

}  // namespace engine
