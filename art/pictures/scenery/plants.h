// Trees and grasses in ink and wash. Each stands on the origin; a tree is about 110 high.
#pragma once

#include "kit/kit.h"

namespace art {

// The light that a scene is painted in.
struct Light {
    bool night = false;

    Color ink() const { return night ? rgb(0x120f26) : kInk.alpha(0.82); }
    // A wash: paled by the paper in the daytime, deepened by the dark at night.
    Color wash(Color color) const { return night ? color.mix(rgb(0x2a2360), 0.3) : color.mix(kPaper, 0.38); }
};

void drawPine(cairo_t* cr, Light light, Random& random);
void drawCherry(cairo_t* cr, Light light, Random& random);
void drawMaple(cairo_t* cr, Light light, Random& random);
void drawWillow(cairo_t* cr, Light light, Random& random);
void drawBamboo(cairo_t* cr, Light light, Random& random);
void drawPampas(cairo_t* cr, Light light, Random& random);
void drawTuft(cairo_t* cr, Light light, Random& random);

}  // namespace art
