// Drawings kept as SVG files in art/pictures/svg.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// Draws the file at its own width and height, with its top-left corner at the origin. With an `id`, draws only that
// element, in its place.
void drawSvg(cairo_t* cr, const std::string& file, const std::string& id = {});

}  // namespace art
