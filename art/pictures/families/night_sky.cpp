// The turning star field of the title and of the goddess's reach.
#include "kit/kit.h"

namespace art {
namespace {

constexpr Size kSize{640, 640};
constexpr Rect kSky{0, 0, 640, 640};
constexpr Point kCentre = kSky.centre();
constexpr int kTwinkleLayers = 5;
constexpr std::array kStarColors{kWhite, rgb(0xcfe2ff), rgb(0xffeec2), rgb(0xffd9ec)};

// A point of the Milky Way, which winds across the sky; most lie near its spine.
Point onMilkyWay(Random& random, double width) {
    const double along = random.range(-440, 440);
    const double first = random.range(-width, width);
    const double across = first * random.unit() + 46 * std::sin(along / 120);
    return polar(polar(kCentre, along, -35), across, 55);
}

void drawFaintStar(cairo_t* cr, Point at, Random& random) {
    const double brightness = std::pow(random.unit(), 3);
    circle(cr, at, 0.28 + 0.6 * brightness);
    fill(cr, random.pick(kStarColors).alpha(0.4 + 0.6 * brightness));
}

void drawSky(cairo_t* cr) {
    constexpr std::array kHaze{rgb(0x3f6fe0), rgb(0x7a4fd0), rgb(0x2f9ad0), rgb(0xb45cc0)};
    Random random(11);
    cover(cr, radial(kCentre, 420, {{0, rgb(0x14246a)}, {0.6, rgb(0x0c1650)}, {1, rgb(0x070b30)}}));
    for (int i = 0; i < 110; ++i) {
        const Point at = onMilkyWay(random, 110);
        const double radius = random.range(24, 90);
        glowSpot(cr, at, radius, random.pick(kHaze).alpha(0.14));
    }
    for (int i = 0; i < 1300; ++i) drawFaintStar(cr, random.within(kSky), random);
    for (int i = 0; i < 1700; ++i) drawFaintStar(cr, onMilkyWay(random, 90), random);
}

// Each layer keeps to its own patch of the sky, so that little is left to draw once it is trimmed.
void drawTwinkles(cairo_t* cr, int layer) {
    Random random(20 + layer);
    const Rect patch = boxAround(polar(kCentre, 175, 360.0 * layer / kTwinkleLayers), 150, 150);
    for (int i = 0; i < 9; ++i) {
        const Point at = random.within(patch);
        const double radius = random.range(2.5, i < 3 ? 9 : 4.5);
        glowSpot(cr, at, radius * 1.2, random.pick(kStarColors).alpha(0.6));
        sparkle(cr, at, radius);
        fill(cr, kWhite);
    }
}

void addNightSky(Pictures& pictures) {
    pictures.add("STAR_BASE_BLUE", kSize, drawSky, Density::Double);
    pictures.add("STAR_BASE_BLACK", kSize, [](cairo_t* cr) { cover(cr, kBlack); });
    for (int layer = 0; layer < kTwinkleLayers; ++layer)
        pictures.add(
            "STAR_TWINKLE_" + padded(layer), kSize, [=](cairo_t* cr) { drawTwinkles(cr, layer); }, Density::Double);
}

const Family kNightSky("night_sky", addNightSky);

}  // namespace
}  // namespace art
