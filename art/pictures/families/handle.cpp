// The launch handle, the push button in its centre, and the shutter over that button.
#include "cabinet/finish.h"

namespace art::cabinet {
namespace {

// Draws the parts of the launch handle as separate pictures of one size and centre, so that they
// fit when laid over each other. The handle's inner gold ring begins at kButtonRadius, the radius
// that both button faces and the shutter share. Most drawings first move the origin to kCentre, so
// {} there means the middle of the handle. addHandle registers them all at double density.
constexpr Size kHandleSize{300, 300};
constexpr Point kCentre{150, 150};
constexpr double kButtonRadius = 56;
constexpr int kLastShutterFrame = 10;

Stops turnedMetal(Color light, Color dark) {
    Stops stops;
    // Odd stops are light, and the even ones between go from dark to partly lightened and back.
    // Stops 0 and 8 are equal, which hides the seam once the colours run round a circle.
    for (int i = 0; i <= 8; ++i) stops.push_back({i / 8.0, i % 2 ? light : dark.mix(light, i % 4 ? 0.35 : 0)});
    return stops;
}

void drawGrips(cairo_t* cr) {
    struct Grip {
        double degrees, size;
    };
    for (const auto [degrees, size] : {Grip{-78, 1.2}, {-18, 0.9}, {34, 0.8}}) {
        // Turning comes before moving out to the rim; the other way round, the grip would spin on
        // the spot instead of travelling round the handle.
        const Saved turned(cr, {}, 1, degrees);
        const Saved onRim(cr, {0, -82}, size);
        path(cr, "M-24 8 C-13 0 -13 -10 -13 -17 C-12 -28 2 -28 7 -18 C13 -7 22 3 38 12 Z");
        fill(cr, vertical(-28, 10, goldStops()));
    }
}

void drawHandle(cairo_t* cr) {
    const Saved saved(cr, kCentre);
    // The shadow has no offset, because the handle turns.
    withShadow(cr, {.color = kBlack.alpha(0.8), .radius = 12, .offset = {}}, [](cairo_t* layer) {
        // The grips go under the disc of radius 86, which covers their roots.
        withRim(layer, kDeepBrown, 1.5, [](cairo_t* rimmed) { embossed(rimmed, 4, 1, drawGrips); });
        circle(layer, {}, 86);
        fill(layer, conic({}, 86, turnedMetal(kWhite, rgb(0x566074))));
    });
    for (int notch = 0; notch < 360; notch += 6) line(cr, polar({}, 74, notch), polar({}, 81, notch));
    stroke(cr, rgb(0x2a3040, 0.45), 1.6);
    drawRing(cr, {}, 82, 89, chromeStops());
    circle(cr, {}, 71);
    fillAndStroke(cr, kBlackLacquer, kWhite.alpha(0.7), 1.2);
    // Fourteen studs take the seven colours twice round.
    for (int stud = 0; stud < 14; ++stud) drawDome(cr, polar({}, 66, stud * 360.0 / 14), 3.6, kRainbow[stud % 7]);
    drawRing(cr, {}, kButtonRadius, 61, goldStops());
}

void drawPushButton(cairo_t* cr, bool pressed) {
    const Color color = pressed ? rgb(0xff8420) : rgb(0xee1c1c);
    circle(cr, kCentre, kButtonRadius);
    fill(cr, color.darker(0.7));
    // The dark disc above keeps its full size while the dome and its label shrink. Pressed, the
    // dome's radius is about 51.5, and a dark ring of 4.5 shows around it.
    const Saved saved(cr, kCentre, pressed ? 0.92 : 1);
    drawDome(cr, {}, kButtonRadius, color);
    if (pressed) glowSpot(cr, {}, kButtonRadius, kPaleGold);
    drawText(cr, "PUSH", boxAround({0, 2}, 96, 42), labelStyle(kRedLacquer));
}

void drawHibiscusButton(cairo_t* cr, bool glowing) {
    const Saved saved(cr, kCentre);
    // The glow has to come before the dome, so that only the part beyond the button's edge shows.
    if (glowing) glowSpot(cr, {}, 110, kPaleGold);
    drawDome(cr, {}, kButtonRadius, glowing ? rgb(0xffd24a) : rgb(0x14603c));
    for (int petal = 0; petal < 5; ++petal) {
        const Saved turned(cr, {}, 1, petal * 72);
        path(cr, "M0 0 C-14 -10 -30 -26 -20 -39 Q-14 -48 -4 -45 Q4 -51 12 -44 C32 -38 16 -12 0 0 Z");
        fillAndStroke(
            cr, radial({}, 48, {{0.1, rgb(0x780418)}, {0.45, rgb(0xf0203c)}, {1, glowing ? kWhite : rgb(0xff8a96)}}),
            rgb(0x700818), 1.2);
    }
    path(cr, "M0 0 Q6 -14 19 -21");
    stroke(cr, kPaleGold, 3.5);
    for (int grain = 0; grain < 5; ++grain) drawDome(cr, polar({20, -22}, 5, grain * 72), 2.8, rgb(0xffd622));
    drawBallShine(cr, {}, kButtonRadius, 0.45);
}

// Each blade lies beyond one side of the hexagonal opening, and reaches from that side's corner to the rim.
void drawShutter(cairo_t* cr, double openness) {
    // The blades turn by up to 40 degrees as they part. The clip that follows trims them to the
    // button, however far they reach.
    const Saved saved(cr, kCentre, 1, openness * 40);
    circle(cr, {}, kButtonRadius + 0.5);
    cairo_clip(cr);
    constexpr double kFar = 3 * kButtonRadius;
    // This is the distance from the centre to a corner of the hexagon; its sides are nearer, by a
    // factor of about 0.866. Fully open, the corners are at 65 and the sides at about 56.3, just
    // beyond the button's radius of 56. At 0 the six blades meet in the centre.
    const double opening = openness * kButtonRadius * 1.16;
    for (int blade = 0; blade < 6; ++blade) {
        const Saved turned(cr, {}, 1, blade * 60);
        const Point corner{opening, 0};
        polygon(cr, {corner, polar(corner, kFar, 60), polar(corner, kFar, 120)});
        const Color metal = blade % 2 ? rgb(0xe8b440) : rgb(0xf6d576);
        fillAndStroke(cr,
                      linear(corner + Point{26, 20}, corner + Point{-26, 46},
                             {{0, metal.darker(0.5)}, {0.4, metal}, {0.75, metal.lighter(0.75)}, {1, metal}}),
                      kDeepBrown, 1.5);
    }
    circle(cr, {}, kButtonRadius);
    stroke(cr, kBlack.alpha(0.4), 4);
}

void addHandle(Pictures& pictures) {
    const auto add = [&](const std::string& name, Draw draw) {
        pictures.add("HANDLE_" + name, kHandleSize, std::move(draw), Density::Double);
    };
    add("NEW_BASE9", drawHandle);
    for (bool on : {false, true}) {
        add(on ? "PUSH_BTN_ON" : "PUSH_BTN_OFF", [=](cairo_t* cr) { drawPushButton(cr, on); });
        add(on ? "MANKO_HIBIS_ON" : "MANKO_HIBIS_01", [=](cairo_t* cr) { drawHibiscusButton(cr, on); });
    }
    // Frame 0 is shut and frame 10 fully open. The 1.0 keeps the division from being done in whole
    // numbers, which would leave every frame but the last shut.
    for (int frame = 0; frame <= kLastShutterFrame; ++frame) {
        add("MANKO_" + padded(frame, 2), [=](cairo_t* cr) { drawShutter(cr, 1.0 * frame / kLastShutterFrame); });
    }
}

const Family kHandle("handle", addHandle);

}  // namespace
}  // namespace art::cabinet
