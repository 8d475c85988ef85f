// The game's name in brush lettering.
#pragma once

#include "kit/kit.h"

namespace art {

// The name with the given fill and outlines. The letters lie in the same place whatever these are.
void drawGameName(cairo_t* cr, Language language, Rect box, const Stops& inside, const std::vector<Outline>& outlines);
// The name in vermilion, edged with ink and white.
void drawInkedGameName(cairo_t* cr, Language language, Rect box);

}  // namespace art
