// What happens along the picture scroll: a round of little scenes, played three times with the parts changing hands.
#pragma once

#include "scenery/plants.h"

namespace art {

inline constexpr double kLandscapeLength = 8025;

// Draws the scenes that show between x = `from` and x = `to`.
void drawPastimes(cairo_t* cr, Light light, double from, double to);

}  // namespace art
