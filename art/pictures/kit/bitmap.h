// Pixels in memory, to draw into and to draw from.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "kit/geometry.h"

namespace art {

using Draw = std::function<void(cairo_t*)>;

// Premultiplied ARGB, transparent at first. Copies share their pixels.
class Bitmap {
public:
    explicit Bitmap(Size size);

    Size size() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    std::span<std::uint32_t> pixels() const;

    // Runs `drawing` on the bitmap with round caps and joins; throws if it leaves Cairo in error.
    void draw(const Draw& drawing) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

// Draws the bitmap as large as fits into `box`, centred.
void drawBitmap(cairo_t* cr, const Bitmap& bitmap, Rect box);

}  // namespace art
