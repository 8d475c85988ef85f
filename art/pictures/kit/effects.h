// Effects on a whole drawing. Each runs `drawing` once, on a layer of its own with the caller's transform, and lays
// the result down. Lengths are in the caller's units; light comes from the top left whatever the transform.
#pragma once

#include <cstdint>

#include "kit/bitmap.h"
#include "kit/paint.h"

namespace art {

// The drawing as one translucent sheet.
void faded(cairo_t* cr, double opacity, const Draw& drawing);
// The drawing with `tint` laid over what it covers: an opaque tint gives its silhouette.
void tinted(cairo_t* cr, const Paint& tint, const Draw& drawing);
// The drawing out of focus; it spreads about `radius` beyond its edges.
void blurred(cairo_t* cr, double radius, const Draw& drawing);

struct Shadow {
    Color color = kBlack.alpha(0.45);
    double radius = 8;
    Point offset = {0, 4};
};
// The drawing over its soft shadow.
void withShadow(cairo_t* cr, const Shadow& shadow, const Draw& drawing);
// The drawing over a halo of light.
void withGlow(cairo_t* cr, Color color, double radius, const Draw& drawing);
// The drawing with a solid rim around its whole outline, like a sticker.
void withRim(cairo_t* cr, const Paint& paint, double width, const Draw& drawing);
// The drawing in relief: its edges rounded over `depth` and lit. A negative strength sinks it instead.
void embossed(cairo_t* cr, double depth, double strength, const Draw& drawing);

// Specks and fibres of handmade paper over whatever is already drawn in `box`.
void paperGrain(cairo_t* cr, Rect box, std::uint64_t seed, double strength = 1);

}  // namespace art
