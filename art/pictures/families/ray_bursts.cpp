// Bursts of rays. The game spins them, so each fades to nothing inside its picture's circle.
#include "kit/kit.h"

namespace art {
namespace {

// Builds bursts of three kinds: thin uneven needles, broad even rays on a glow, and a rainbow.
// They are made of sectors about the picture's centre, filled with gradients that end transparent
// and softened by a blur. needles and broadRays return a drawing that keeps its settings by value.
constexpr int kRainbowRays = 28;

Paint fading(Point centre, double radius, Color color) {
    return radial(centre, radius,
                  {{0, kWhite}, {0.25, color.lighter(0.4)}, {0.6, color.alpha(0.7)}, {1, color.alpha(0)}});
}

// Thin rays of uneven length and width.
Draw needles(double radius, int count, double widestDegrees, Color color) {
    return [=](cairo_t* cr) {
        const Point centre{radius, radius};
        // Seeded with the count, so a burst keeps its pattern whenever it is drawn.
        Random random(count);
        blurred(cr, 2, [&](cairo_t* c) {
            for (int i = 0; i < count; ++i) {
                // A ray starts up to 0.6 of a step late: with 30 rays, up to 7.2 of 12 degrees.
                const double degrees = (i + random.range(0, 0.6)) * 360 / count;
                const double reach = radius * random.range(0.65, 0.99);
                sector(c, centre, 0, reach, degrees, degrees + widestDegrees * random.range(0.25, 1));
                // Filled one by one, because the gradient has to end at this ray's own tip; a
                // shared one would cut short rays off hard.
                fill(c, fading(centre, reach, color));
            }
        });
        glowSpot(cr, centre, radius * 0.25, kWhite.alpha(0.7));
    };
}

// Broad rays on a pale glow, light enough to read black text on.
Draw broadRays(double radius, int count, Color color) {
    return [=](cairo_t* cr) {
        const Point centre{radius, radius};
        const auto wash = [&](Color tone) {
            return radial(centre, radius,
                          {{0, kWhite}, {0.3, tone.lighter(0.3)}, {0.72, tone.alpha(0.92)}, {1, tone.alpha(0)}});
        };
        cover(cr, wash(color.lighter(0.72)));
        blurred(cr, 1.5, [&](cairo_t* c) {
            // Rays take half a step, so gaps are as wide as they are. They share a gradient and
            // can be filled as one path.
            for (int i = 0; i < count; ++i) sector(c, centre, 0, radius, i * 360.0 / count, (i + 0.5) * 360 / count);
            fill(c, wash(color));
        });
    };
}

void drawRainbowRays(cairo_t* cr) {
    constexpr Point kCentre{400, 400};
    constexpr double kStep = 360.0 / kRainbowRays;
    blurred(cr, 3, [&](cairo_t* c) {
        for (int i = 0; i < kRainbowRays; ++i) {
            sector(c, kCentre, 0, 396, i * kStep, (i + 0.8) * kStep);
            // The hues go round twice in 28 rays, so opposite rays match: ray 0 and ray 14 are
            // both red. The ray count must stay a multiple of 14 for the circle to close evenly.
            fill(c, fading(kCentre, 396, hsv(i % 14 * 360.0 / 14, 0.9, 1)));
        }
    });
}

void addRayBursts(Pictures& pictures) {
    pictures.add("SENKOU_BASE_1", {640, 640}, needles(320, 30, 10, rgb(0xffcf48)));
    pictures.add("SENKOU_BASE_2", {640, 640}, needles(320, 22, 2.6, rgb(0xfff0f6)));
    pictures.add("SENKOU_RAINBOW_1", {800, 800}, drawRainbowRays);
    pictures.add("SENKOU_LIGHT_1", {800, 800}, needles(400, 26, 3.5, rgb(0xfff2b0)));
    pictures.add("SENKOU_LIGHT_2", {800, 800}, needles(400, 40, 1.6, rgb(0xd8f2ff)));
    pictures.add("SENKOU_LIGHT_GREEN", {600, 600}, broadRays(300, 14, rgb(0xa6e88a)));
    pictures.add("SENKOU_LIGHT_WATER", {600, 600}, broadRays(300, 18, rgb(0x8fdcf6)));
}

const Family kRayBursts("ray_bursts", addRayBursts);

}  // namespace
}  // namespace art
