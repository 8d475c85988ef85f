/*
 * Shapes a text line by line, stacks the lines in a box and draws them into a bitmap. The
 * baselines can be placed only after the constructor's loop, when the widest line and the whole
 * height are known. Here y grows upwards, while Pango and Cairo count it downwards, so its sign
 * changes wherever the two meet.
 */
#include "engine/text/text_block.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/text/font_library.h"

namespace engine {
namespace {

// In font sizes. Lines have the same box in every font, so a layout holds whichever font stands in for another.
constexpr float kLineHeight = 1.2f;
constexpr float kDescent = 0.24f;

float points(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }

float shareOfSlack(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left: return 0;
        case TextAlignment::Center: return 0.5f;
        case TextAlignment::Right: return 1;
    }
    return 0;
}

}  // namespace

struct TextBlock::Line {
    Owned<PangoLayout, g_object_unref> layout;
    float width = 0;
    Bounds ink;  // from the start
    Vec2 start;  // of the baseline

    // The layout keeps ownership of the line returned, so it must not be freed and lives no longer
    // than the layout.
    PangoLayoutLine* glyphs() const { return pango_layout_get_line_readonly(layout.get(), 0); }
};

TextBlock::TextBlock(const std::string& text, const Font& font, TextAlignment alignment) {
    std::istringstream stream(text);
    // An empty text gives no lines and a size of zero; an empty line between two others still
    // takes its height, but a final line break adds none.
    for (std::string lineText; std::getline(stream, lineText);) {
        Line& line = lines_.emplace_back(fontLibrary().layOut(lineText, font));
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(line.glyphs(), &ink, &logical);
        line.width = points(logical.width);
        // Pango measures from the baseline: y = -10 with height 12 becomes a bottom of -2 and a
        // top of 10.
        line.ink = {points(ink.x), -points(ink.y + ink.height), points(ink.x + ink.width), -points(ink.y)};
        size_ = {std::max(size_.width, line.width), size_.height + kLineHeight * font.size};
    }
    align(alignment, font.size);
}

TextBlock::~TextBlock() = default;

// Goes from the top line down. Two lines at font size 20 make a height of 48, with baselines at
// 28.8 and 4.8.
void TextBlock::align(TextAlignment alignment, float fontSize) {
    float bottom = size_.height;
    for (Line& line : lines_) {
        bottom -= kLineHeight * fontSize;
        line.start = {(size_.width - line.width) * shareOfSlack(alignment), bottom + kDescent * fontSize};
        ink_ = ink_ | boundsOf(corners({.origin = line.start}, line.ink));
    }
}

TextBlock::Image TextBlock::rasterize(float pixelsPerPoint, int marginPixels) const {
    const Transform toPixels = Transform::placing({}, pixelsPerPoint, 0, {});
    const Bounds exact = boundsOf(corners(toPixels, ink_)).grown(static_cast<float>(marginPixels + 1));
    // Whole pixels keep the block's origin on a pixel corner. Ink from -0.4 to 30.2 with a margin
    // of 4 grows to -5.4 and 35.2, then to -6 and 36.
    const Bounds box{std::floor(exact.left), std::floor(exact.bottom), std::ceil(exact.right), std::ceil(exact.top)};
    Bitmap bitmap(static_cast<int>(box.width()), static_cast<int>(box.height()));

    // Cairo draws straight into the bitmap's memory, so the pixels must stay where they are until
    // the drawing is flushed.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int{sizeof(Pixel)}));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_translate(cairo.get(), -box.left, box.top);
    cairo_scale(cairo.get(), pixelsPerPoint, pixelsPerPoint);
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    for (const Line& line : lines_) {
        // Only the baseline's height is rounded to whole pixels; the horizontal start keeps its
        // fraction.
        cairo_move_to(cairo.get(), line.start.x, -std::round(line.start.y * pixelsPerPoint) / pixelsPerPoint);
        pango_cairo_show_layout_line(cairo.get(), line.glyphs());
    }
    cairo_surface_flush(surface.get());
    for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);  // Cairo has blue first

    return {std::move(bitmap), boundsOf(corners(toPixels.inverse(), box))};
}

}  // namespace engine
