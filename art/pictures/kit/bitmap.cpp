/*
 * Holds an image surface in shared ownership, gives raw access to its pixels, draws into it
 * through a short-lived Cairo context, and paints it scaled into a box.
 */
#include "kit/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "kit/paint.h"

namespace art {

Bitmap::Bitmap(Size size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy) {}

Size Bitmap::size() const {
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

std::span<std::uint32_t> Bitmap::pixels() const {
    // Pending drawing must reach memory before it is read. ARGB32 rows have no padding, so one
    // span covers them all; it stays valid only while a Bitmap shares the surface.
    cairo_surface_flush(surface());
    cairo_surface_mark_dirty(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(size().width) * size().height};
}

void Bitmap::draw(const Draw& drawing) const {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface()), cairo_destroy);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    drawing(cr.get());
    // Cairo's error state sticks, so one check catches a failure in any earlier call.
    if (const cairo_status_t status = cairo_status(cr.get())) throw std::runtime_error(cairo_status_to_string(status));
}

void drawBitmap(cairo_t* cr, const Bitmap& bitmap, Rect box) {
    const auto [width, height] = bitmap.size();
    const Saved saved(cr, box.centre(), std::min(box.w / width, box.h / height));
    cairo_set_source_surface(cr, bitmap.surface(), -width / 2.0, -height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

}  // namespace art
