// Rocks, water and buildings in ink and wash. Each stands on the origin.
#pragma once

#include "scenery/plants.h"

namespace art {

void drawRocks(cairo_t* cr, Light light, Random& random);
void drawPond(cairo_t* cr, Light light, Random& random);
void drawBridge(cairo_t* cr, Light light, Random& random);
void drawShrineGate(cairo_t* cr, Light light, Random& random);
void drawPagoda(cairo_t* cr, Light light, Random& random);
void drawCottage(cairo_t* cr, Light light, Random& random);
void drawStall(cairo_t* cr, Light light, Random& random);
void drawWrestlingRing(cairo_t* cr, Light light, Random& random);
void drawGreatDrum(cairo_t* cr, Light light, Random& random);
void drawPicnic(cairo_t* cr, Light light, Random& random);
void drawBall(cairo_t* cr, Light light, Random& random);
// A paper lantern that hangs from `hook`; it is alight at night.
void drawLantern(cairo_t* cr, Light light, Point hook, Color color);

}  // namespace art
