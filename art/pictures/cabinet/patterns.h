// Traditional patterns and motifs. The patterns fill a box and spill over it, so the caller clips.
#pragma once

#include "kit/paint.h"

namespace art::cabinet {

// Overlapping fans of waves, each filled with `ground` and ringed with `line`.
void drawWaves(cairo_t* cr, Rect box, double radius, const Paint& ground, Color line);
// The six-pointed hemp-leaf lattice.
void drawHempLeaves(cairo_t* cr, Rect box, double side, Color line);
// Interlocking circles.
void drawLinkedRings(cairo_t* cr, Rect box, double radius, Color line);
// A burst of `count` wedges that fade outwards.
void drawRays(cairo_t* cr, Point centre, double radius, int count, Color color);

// A cherry blossom with notched petals.
void drawBlossom(cairo_t* cr, Point centre, double radius, Color color, double degrees = 0);
// A bank of mist: three linked, rounded bars.
void drawMist(cairo_t* cr, Rect box, const Paint& paint);

}  // namespace art::cabinet
