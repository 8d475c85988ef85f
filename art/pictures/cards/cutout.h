// Emoji as props: enlarged with crisp edges and outlined in ink, so that they sit with the brushwork.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

#include "kit/bitmap.h"

namespace art::cards {

// Where a paw holds the emoji, as fractions of its box, if it has a handle.
std::optional<Point> gripOf(const std::string& emoji);

// Draws the emoji facing right, `size` along its longer side, with the point `pivot` (fractions of its box) at the
// origin.
void drawCutout(cairo_t* cr, const std::string& emoji, double size, Point pivot);

// The smallest box around what is plainly visible in the bitmap.
Rect coveredBox(const Bitmap& bitmap);

}  // namespace art::cards
