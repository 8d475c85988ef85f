/*
 * Reads and writes PNG files through libpng's simplified interface. Bitmaps in memory hold
 * premultiplied colours and PNG files hold straight ones, so readPng() multiplies after decoding
 * and writePng() divides before encoding. Failures end in a warning, except in readPngSize(),
 * which just returns nothing.
 */
#include "engine/render/png_file.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "engine/core/color.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr png_uint_32 kLongestSide = 8192;

// The destructor frees what libpng holds, however a function returns; a copy would free it twice.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    bool open(const std::string& path) {
        return png_image_begin_read_from_file(this, path.c_str()) && std::max(width, height) <= kLongestSide;
    }
};

// Half the denominator is added to round to the nearest value. 200 at alpha 128 of 255 becomes
// 100, and 199 on the way back. The cap matters where a colour exceeds its alpha.
void scaleColor(Pixel& pixel, int numerator, int denominator) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(std::min((*channel * numerator + denominator / 2) / denominator, 255));
    }
}

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const bool isBlank = std::bit_cast<std::uint32_t>(pixel) == 0;
        if (!isBlank && pixel.a != kOpaque) scaleColor(pixel, pixel.a, kOpaque);
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Alpha zero is left out because it would be the divisor.
        if (pixel.a != kTransparent && pixel.a != kOpaque) scaleColor(pixel, kOpaque, pixel.a);
    }
}

}  // namespace

std::optional<Size> readPngSize(const std::string& path) {
    PngImage image;
    if (!image.open(path)) return {};
    return Size{image.width, image.height};
}

Bitmap readPng(const std::string& path) {
    PngImage image;
    if (image.open(path)) {
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        // The format must be set before the read is finished, as it decides the layout that is
        // written into the bitmap.
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            premultiply(bitmap);
            return bitmap;
        }
    }
    warn("cannot read %s: %s", path.c_str(), image.message);
    return {};
}

bool writePng(const std::string& path, Bitmap bitmap) {
    unpremultiply(bitmap);
    PngImage image;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // the game stands still meanwhile
    if (png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) return true;
    warn("cannot write %s: %s", path.c_str(), image.message);
    return false;
}

}  // namespace engine
