/*
 * Converts a bitmap's premultiplied pixels to the straight RGBA bytes that PNG holds, and writes
 * them through libpng's simplified interface.
 */
#include "program/png_file.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

Rgba unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Avoids dividing by 0; a clear pixel becomes four zeros.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives 16384 / 128 = 128. The
        // cap covers a channel above its alpha.
        return static_cast<std::uint8_t>(std::min(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<Rgba> bytes(bitmap.pixels().size());
    std::ranges::transform(bitmap.pixels(), bytes.begin(), unpremultiplied);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.size().width;
    image.height = bitmap.size().height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), false, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace art
