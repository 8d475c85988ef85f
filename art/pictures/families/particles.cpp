// What particles are drawn with. All but the petal are white, for the emitter to tint.
#include "kit/kit.h"

namespace art {
namespace {

// Draws small sprites on a 64 by 64 canvas, centred and kept within a radius of about 31 so that
// glows and tips fade or end before the edge.
constexpr Size kSize{64, 64};
constexpr Point kCentre{32, 32};

void drawStarDust(cairo_t* cr) {
    glowSpot(cr, kCentre, 22, kWhite.alpha(0.8));
    sparkle(cr, kCentre, 31);
    fill(cr, kWhite);
    // The second, shorter star is turned by 45 degrees to put its points on the diagonals.
    star(cr, kCentre, 4, 17, 3, 45);
    fill(cr, kWhite);
}

Draw glowingStar(int tips, double inner) {
    return [=](cairo_t* cr) {
        glowSpot(cr, kCentre, 31, kWhite.alpha(0.5));
        star(cr, kCentre, tips, 26, inner);
        fillAndStroke(cr, kWhite, kWhite, 2);
    };
}

void drawMote(cairo_t* cr) {
    // The core is solid to about radius 4, then fades to nothing at 31, so no square edge shows.
    cover(cr, radial(kCentre, 31, {{0.12, kWhite}, {0.35, kWhite.alpha(0.4)}, {1, kWhite.alpha(0)}}));
}

void drawPetal(cairo_t* cr) {
    // The notch at (32, 14) between two tips at y 4 gives the petal its cleft end.
    path(cr, "M 32 60 C 8 44 8 16 25 4 L 32 14 L 40 4 C 57 18 54 44 32 60 Z");
    fillAndStroke(cr, vertical(4, 60, {{0, rgb(0xfff2f5)}, {1, rgb(0xf58fac)}}), rgb(0xe8809f), 1);
}

void addParticles(Pictures& pictures) {
    pictures.add("STAR_DUST_07", kSize, drawStarDust);
    pictures.add("P_STAR_01", kSize, glowingStar(5, 11.5));
    pictures.add("P_STAR_02", kSize, glowingStar(4, 8));
    pictures.add("P_MOTE", kSize, drawMote);
    pictures.add("P_PETAL", kSize, drawPetal);
}

const Family kParticles("particles", addParticles);

}  // namespace
}  // namespace art
