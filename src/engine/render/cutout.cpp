/*
 * Reduces a picture to the part worth drawing. cutOut() first halves it as often as asked, then
 * finds the box around its visible pixels. From that same box come the outline, in shares of the
 * picture with y pointing up, and the copied pixels, in rows from the top down. The transform
 * joins the two, so it has to agree with the one-pixel border that copyWithBorder() adds.
 */
#include "engine/render/cutout.h"

#include <algorithm>
#include <span>

#include "engine/core/color.h"

namespace engine {
namespace {

constexpr int kTileSide = 24;

// The pixels from `left` and `top` up to, but without, `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The filter spreads each pixel into its neighbours.
    PixelBox withNeighbours(const Bitmap& bitmap) const {
        return {std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, bitmap.width),
                std::min(bottom + 1, bitmap.height)};
    }
};

// A box without pixels counts as clear.
bool isClear(const Bitmap& bitmap, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y) {
        const std::span row(bitmap.row(y) + box.left, bitmap.row(y) + box.right);
        if (std::ranges::any_of(row, &Pixel::a)) return false;
    }
    return true;
}

// At least one pixel must have some alpha, or these loops would run on past the picture; cutOut()
// checks that first. The box then grows by a pixel on each side where the picture has one.
PixelBox visibleBox(const Bitmap& bitmap) {
    PixelBox box{0, 0, bitmap.width, bitmap.height};
    while (isClear(bitmap, {box.left, box.top, box.right, box.top + 1})) ++box.top;
    while (isClear(bitmap, {box.left, box.bottom - 1, box.right, box.bottom})) --box.bottom;
    while (isClear(bitmap, {box.left, box.top, box.left + 1, box.bottom})) ++box.left;
    while (isClear(bitmap, {box.right - 1, box.top, box.right, box.bottom})) --box.right;
    return box.withNeighbours(bitmap);
}

// Beyond the picture's edge its last pixel is repeated, so that pictures laid side by side show no seam.
Bitmap copyWithBorder(const Bitmap& bitmap, const PixelBox& box) {
    Bitmap copy(box.right - box.left + 2, box.bottom - box.top + 2);
    for (int y = 0; y < copy.height; ++y) {
        // The clamp makes the border rows repeat the box's outer rows: with box.top at 3, rows 0
        // and 1 of the copy both come from row 3.
        const Pixel* from = bitmap.row(std::clamp(box.top + y - 1, box.top, box.bottom - 1));
        Pixel* end = std::copy(from + box.left, from + box.right, copy.row(y) + 1);
        *copy.row(y) = from[box.left];
        *end = from[box.right - 1];
    }
    return copy;
}

// `extent` is the picture's size in the bitmap's pixels, which after halving need not be whole.
Outline outlineOf(const Bitmap& bitmap, const PixelBox& box, Size extent) {
    // Flips y, and cuts off what rounding up added: a width of 5 halves to 3 columns but an extent
    // of 2.5, so the right edge would be 3 / 2.5 = 1.2 and is held at 1.
    const auto shares = [extent](const PixelBox& pixels) {
        return kWholePicture & Bounds{pixels.left / extent.width, 1 - pixels.bottom / extent.height,
                                      pixels.right / extent.width, 1 - pixels.top / extent.height};
    };
    Outline outline{.box = shares(box)};
    for (int top = box.top; top < box.bottom; top += kTileSide) {
        // Starts afresh in each row of cells, so that a strip never runs from the end of one row
        // into the next.
        bool continuesStrip = false;
        for (int left = box.left; left < box.right; left += kTileSide) {
            const PixelBox cell{left, top, std::min(left + kTileSide, box.right),
                                std::min(top + kTileSide, box.bottom)};
            // A clear cell next to a visible pixel still counts, because filtering carries some of
            // that pixel into it.
            const bool shows = !isClear(bitmap, cell.withNeighbours(bitmap));
            if (shows) {
                const Bounds& tile = outline.tiles.emplace_back(shares(cell));
                // A strip begins after a gap and is otherwise stretched to the right: cells that
                // are shown, shown, clear, shown make three tiles but two strips.
                if (!continuesStrip) outline.strips.push_back(tile);
                outline.strips.back().right = tile.right;
                outline.tileShare += tile.area() / outline.box.area();
            }
            continuesStrip = shows;
        }
    }
    // Looks at the whole bitmap and not just the box, so a picture with a trimmed clear border is
    // not opaque.
    outline.isOpaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == kOpaque; });
    return outline;
}

Cutout cutOut(const Bitmap& bitmap, Size extent, int halvings) {
    // The extent is halved exactly while the bitmap rounds up: after two halvings a width of 5 is
    // 2 columns but an extent of 1.25. Shares thus keep referring to the original picture.
    if (halvings > 0) return cutOut(halved(bitmap), {extent.width / 2, extent.height / 2}, halvings - 1);
    if (isClear(bitmap, {0, 0, bitmap.width, bitmap.height})) return {};

    const PixelBox box = visibleBox(bitmap);
    // The 1 skips the copy's border. With a height of 100 and box.top at 10, the box's upper edge
    // is at share 0.9 and lands on -90 + 1 - 10 + 100 = 1.
    const Transform toPixels{{extent.width, 0}, {0, -extent.height}, {1 - box.left, 1 - box.top + extent.height}};
    return {outlineOf(bitmap, box, extent), copyWithBorder(bitmap, box), toPixels};
}

}  // namespace

Cutout cutOut(const Bitmap& picture, int level) { return cutOut(picture, {picture.width, picture.height}, level); }

}  // namespace engine
