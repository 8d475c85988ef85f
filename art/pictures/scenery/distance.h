// The far part of the long landscape: sky, mountains and meadow.
#pragma once

#include "scenery/plants.h"

namespace art {

// Draws what lies between x = `from` and x = `to` of a landscape 200 high. Every feature depends on its own place
// alone, so that stretches drawn apart meet without a seam.
void drawDistance(cairo_t* cr, Light light, double from, double to);
// Strings of lanterns over the same stretch.
void drawLanternStrings(cairo_t* cr, double from, double to);

}  // namespace art
