#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"
#include "engine/text/font.h"

namespace engine {

// A text that has been laid out in lines. Its origin is the bottom-left corner of the last line.
class TextBlock {
public:
    struct Image {
        Bitmap bitmap;
        Bounds bounds;  // where the bitmap lies in the block
    };

    TextBlock(const std::string& text, const Font& font, TextAlignment alignment);
    ~TextBlock();

    Size size() const { return size_; }
    // What the glyphs touch, which may reach beyond the size.
    const Bounds& inkBounds() const { return ink_; }
    // The text in white, with a clear margin. The block's origin falls on a corner of a pixel.
    Image rasterize(float pixelsPerPoint, int marginPixels) const;

private:
    struct Line;

    void align(TextAlignment alignment, float fontSize);

    std::vector<Line> lines_;
    Size size_;
    Bounds ink_;
};

}  // namespace engine
