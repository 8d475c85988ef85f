#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

// One OpenGL texture. It holds a large picture, or many small ones.
class Sheet {
public:
    Sheet(int width, int height);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() { release(); }

    void write(int left, int top, const Bitmap& bitmap);
    // Frees the pixels. The pictures that were on it have to be loaded again.
    void release();

    bool isLoaded() const { return glName_ != 0; }
    unsigned glName() const { return glName_; }
    Size size() const { return {width_, height_}; }
    std::size_t bytes() const { return isLoaded() ? sizeof(Pixel) * width_ * height_ : 0; }

    std::uint64_t lastDrawnFrame = 0;

private:
    int width_;
    int height_;
    unsigned glName_ = 0;
};

}  // namespace engine
