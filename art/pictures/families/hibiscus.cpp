// The hibiscus that assembles from five petals, lights up and glitters.
#include "kit/kit.h"

namespace art {
namespace {

// Draws one flower in parts, all on the same 640 by 640 canvas: petals, pistil and a ring of
// rainbow light. The petal exists once, pointing up from the origin, and drawPetal turns it into
// place about the flower's centre. The lit flag passes from the registered lambdas down to shaded,
// which darkens a colour when the flag is false. Since the parts are drawn in their final places,
// their pictures can be stacked without offsets.
constexpr Size kSize{640, 640};
constexpr Point kCentre{320, 320};
constexpr int kRainbowPhases = 6;
// Lower left, upper left, top, upper right, lower right.
constexpr std::array kPetalAngles{-144.0, -72.0, 0.0, 72.0, 144.0};

// A petal that points up from the origin.
constexpr std::string_view kPetal =
    "M 0 0 C -30 -30 -96 -64 -122 -124 C -138 -158 -128 -182 -108 -194 C -106 -222 -80 -238 -56 -234 "
    "C -40 -256 -8 -260 10 -246 C 34 -258 66 -248 76 -226 C 104 -224 124 -200 118 -174 "
    "C 132 -146 116 -112 90 -88 C 60 -60 22 -34 0 0 Z";

Color shaded(Color color, bool lit) { return lit ? color : color.mix(rgb(0x1c0618), 0.58); }

void drawVeins(cairo_t* cr, bool lit) {
    // The tips turn further than the bends, so the veins curve outwards: for i = 6, 31.2 degrees
    // from upright against 21.6. Even veins reach 226 and odd ones 180; a negative odd i leaves
    // -1, so the comparison with 0 sorts both sides alike.
    for (int i = -6; i <= 6; ++i) {
        const Point bend = polar({}, 110, -90 + i * 3.6);
        const Point tip = polar({}, i % 2 == 0 ? 226 : 180, -90 + i * 5.2);
        spline(cr, {{}, bend, tip});
        stroke(cr, radial({}, 230, {{0.3, shaded(rgb(0x9c0a30), lit)}, {1, shaded(rgb(0xd01838), lit).alpha(0.1)}}),
               2.4);
        spline(cr, {bend + Point{5, 0}, lerp(bend, tip, 0.5) + Point{5, 0}, tip + Point{7, 0}});
        stroke(cr,
               radial({}, 230, {{0.45, kWhite.alpha(0)}, {0.75, kWhite.alpha(lit ? 0.4 : 0.08)}, {1, kWhite.alpha(0)}}),
               3);
    }
}

void drawPetal(cairo_t* cr, double degrees, bool lit) {
    withShadow(cr, {rgb(0x30000c, 0.5), 10, {}}, [&](cairo_t* c) {
        const Saved turned(c, kCentre, 1, degrees);
        path(c, kPetal);
        fill(c, radial({}, 255,
                       {{0.08, shaded(rgb(0x5a0020), lit)},
                        {0.3, shaded(rgb(0xd80f38), lit)},
                        {0.68, shaded(rgb(0xff4048), lit)},
                        {1, shaded(rgb(0xffa08c), lit)}}));
        drawVeins(c, lit);
        // The outline is traced again because the veins have used the current path since the fill.
        // Stroking it last keeps the rim above them.
        path(c, kPetal);
        stroke(c, radial({}, 255, {{0.1, rgb(0x5a0020)}, {0.6, shaded(rgb(0xffe2a8), lit)}}), 3.5);
    });
}

void drawPetals(cairo_t* cr, bool lit) {
    for (const double degrees : kPetalAngles) drawPetal(cr, degrees, lit);
}

void drawPistil(cairo_t* cr, bool lit) {
    constexpr Point kTip{412, 176};
    const auto bead = [&](Point at, double radius, Color color) {
        circle(cr, at, radius);
        fillAndStroke(
            cr, radial(at, radius, at - Point{2, 3}, {{0, shaded(color.lighter(0.7), lit)}, {1, shaded(color, lit)}}),
            shaded(color.darker(0.4), lit), 1.2);
    };
    if (lit) glowSpot(cr, lerp(kCentre, kTip, 0.8), 100, rgb(0xfff2a0, 0.85));
    path(cr, "M 308 322 C 322 270 366 216 408 173 L 416 180 C 380 226 346 276 332 326 Q 318 336 308 322 Z");
    fillAndStroke(cr, linear(kCentre, kTip, {{0, shaded(rgb(0xff7c8c), lit)}, {0.6, shaded(rgb(0xfff4dc), lit)}}),
                  rgb(0x7a1028), 1.5);
    // Dividing by 22 rather than 18 stops the last root at 17/22 of the way, which leaves the tip
    // to the five stigmas. The product is taken before the remainder, so lengths vary between 18
    // and 34: 18, 25, 32, 22 for the first four.
    for (int i = 0; i < 18; ++i) {
        const Point root = lerp({366, 236}, kTip, i / 22.0);
        const Point anther = polar(root, 18 + i * 7 % 17, i % 2 == 0 ? -135 + i : 25 - i);
        line(cr, root, anther);
        stroke(cr, shaded(rgb(0xffe8c0), lit), 2);
        bead(anther, 6, rgb(0xffc818));
    }
    for (int i = 0; i < 5; ++i) {
        const Point stigma = polar(kTip, 25, -120 + i * 35);
        line(cr, kTip, stigma);
        stroke(cr, shaded(rgb(0xffe8c0), lit), 3);
        bead(stigma, 8, rgb(0xf02040));
    }
}

void drawRainbowRing(cairo_t* cr, int phase) {
    constexpr double kRadius = 300;
    constexpr int kBands = 24;
    Stops bands;
    for (int i = 0; i <= kBands; ++i) {
        const double at = 1.0 * i / kBands;
        // The hue makes one and a half turns between the rim and the inner edge. A phase adds 60
        // degrees, which moves a given hue outwards by a ninth of the band's width, and six phases
        // make a full turn, so the sequence loops.
        const double hue = std::fmod(540 * (1 - at) + 360.0 * phase / kRainbowPhases, 360);
        // The band starts at radius 60 and ends at 300. Its opacity is zero at both ends and full
        // from a sixth to five sixths of the way.
        bands.push_back({0.2 + 0.8 * at, hsv(hue, 0.85, 1).alpha(std::min(1.0, 2 * std::sin(at * kPi)))});
    }
    cover(cr, radial(kCentre, kRadius, bands));
    // Six phases turn the sparkles by 60 degrees, two places, so far and near ones line up again
    // when the loop restarts.
    for (int i = 0; i < 12; ++i) sparkle(cr, polar(kCentre, i % 2 == 0 ? 250 : 170, i * 30 + phase * 10), 24);
    fill(cr, kWhite);
}

void addHibiscus(Pictures& pictures) {
    pictures.add("HIBIS_BIRA_OFF", kSize, [](cairo_t* cr) { drawPetals(cr, false); });
    // The glow wraps the five petals as one group, not petal by petal.
    pictures.add("HIBIS_BIRA_ON", kSize,
                 [](cairo_t* cr) { withGlow(cr, rgb(0xffb070), 36, [](cairo_t* c) { drawPetals(c, true); }); });
    for (int number = 1; const double degrees : kPetalAngles)
        pictures.add("HIBIS_BIRA_P" + padded(number++), kSize, [=](cairo_t* cr) { drawPetal(cr, degrees, false); });
    pictures.add("HIBIS_MESHI_OFF", kSize, [](cairo_t* cr) { drawPistil(cr, false); });
    pictures.add("HIBIS_MESHI_ON", kSize, [](cairo_t* cr) { drawPistil(cr, true); });
    for (int phase = 1; phase <= kRainbowPhases; ++phase)
        pictures.add("HIBIS_RAINBOW_" + padded(phase), kSize, [=](cairo_t* cr) { drawRainbowRing(cr, phase); });
}

const Family kHibiscus("hibiscus", addHibiscus);

}  // namespace
}  // namespace art
