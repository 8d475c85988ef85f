// The hats, tools, furniture and scenery that the cards draw with the brush. props.txt and scenery.txt hold them.
#pragma once

#include <cairo.h>

#include <string>

#include "kit/color.h"

namespace art::cards {

bool hasDrawing(const std::string& name);

// Draws about the origin. `tint` colours the parts that leave their colour open. The ink keeps its width on the
// page whatever the scale.
void drawDrawing(cairo_t* cr, const std::string& name, Color tint = kVermilion);

}  // namespace art::cards
