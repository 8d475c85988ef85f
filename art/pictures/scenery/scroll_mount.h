// What a picture scroll is made of: paper, brocade and rollers.
#pragma once

#include "kit/kit.h"

namespace art {

// Woven silk with interlocking gold rings, each `cell` across.
void drawBrocade(cairo_t* cr, Rect box, Color silk, double cell);
// Gold-flecked paper with a brocade border along its top and bottom.
void drawMountedPaper(cairo_t* cr, Rect box, double border);
// An upright roll of brocade filling `box`, with a knob beyond each end.
void drawRoller(cairo_t* cr, Rect box);
// A band of mist with a second one stepped beneath it.
void drawMistBand(cairo_t* cr, Rect box, Color color);

}  // namespace art
