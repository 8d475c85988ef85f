// The sun goddess, kept as layers in svg/goddess.svg.
#pragma once

#include "kit/kit.h"

namespace art {

inline constexpr Size kGoddessSize{652, 737};
inline constexpr int kGoddessLayers = 23;
inline constexpr int kGoddessFaces = 4;

void drawGoddessLayer(cairo_t* cr, int layer);
// Her face, from eyes open (0) to eyes shut (3).
void drawGoddessFace(cairo_t* cr, int closing);
// The whole figure, with the top of her crown at `top`.
void drawGoddess(cairo_t* cr, Point top, double scale);

}  // namespace art
