// What a bonus pays out: balls, candies and capsules, and the case that catches them.
#include "cabinet/finish.h"
#include "cabinet/patterns.h"

namespace art::cabinet {
namespace {

// Paints the payout pictures and registers them by name and size, along with a function that draws
// when it is called. Balls and candies share one 130-unit picture and its centre. The case is
// split into a back and a see-through front of equal size, so that what it holds can be shown
// between them. A capsule is built from an inside, a bowl and a lid about a common origin, and the
// same three functions serve the small closed picture and the large opened ones. The Family object
// at the end passes addPayout on, which calls addCases and addCapsules.
constexpr Point kBallCentre{65, 65};

// A mirror ball: bright sky above a dark horizon, and the floor's light below.
void drawBall(cairo_t* cr, Color light, Color dark) {
    constexpr double kRadius = 40;
    const Saved saved(cr, kBallCentre);
    circle(cr, {}, kRadius);
    // The gradient is centred above the ball's middle and ends at y = 42, just past the ball's
    // foot at 40. The dark stop at 0.66 therefore crosses below the middle as a curved horizon,
    // and the last light stop shows at the foot.
    fill(cr, radial({0, -22}, 64, {-10, -20},
                    {{0, kWhite},
                     {0.3, light},
                     {0.56, light.mix(dark, 0.45)},
                     {0.66, dark},
                     {0.8, light.mix(dark, 0.5)},
                     {1, light}}));
    circle(cr, {}, kRadius);
    // Clear out to 30 of the 40 units, then darker up to the edge, which rounds the ball off
    // without dimming its reflection.
    fillAndStroke(cr, radial({}, kRadius, {{0.75, dark.alpha(0)}, {1, dark.alpha(0.55)}}), dark, 2);
    drawBallShine(cr, {}, kRadius, 0.9);
}

// The seed sets both the tilt and the wobble of the knobs, so a candy looks the same whenever it
// is drawn. Candy 2, for example, is turned by 26 degrees.
void drawCandy(cairo_t* cr, Color color, int seed) {
    const Saved saved(cr, kBallCentre, 1, seed * 13);
    Random random(seed);
    withRim(cr, color.darker(0.45), 1.8, [&](cairo_t* layer) {
        circle(layer, {}, 33);
        fill(layer, radial({}, 33, {{0, color.lighter(0.3)}, {1, color.darker(0.06)}}));
        // Ten knobs stand around the edge, then five shorter-reaching ones are laid over the body.
        for (auto [count, reach] : {std::pair{10, 1.0}, {5, 0.6}}) {
            for (int knob = 0; knob < count; ++knob) {
                // Outer knobs are 36 degrees apart and stray by up to 7 either way, so neighbours
                // keep 22 to 50 degrees between them. Saved ends with the pass, so the turns do
                // not add up.
                const Saved turned(layer, {}, 1, knob * 360.0 / count + random.range(-7, 7));
                cairo_translate(layer, 44 * reach, 0);
                path(layer, "M-19 -11 L-6 -6 Q6 0 -6 6 L-19 11 Z");
                // A knob's tip is at x = 0 and its root at -19. The root is transparent: an outer
                // knob runs from 25 to 44 units out, and so melts into the body, whose radius is
                // 33.
                fill(layer,
                     linear({-19, 0}, {}, {{0, color.alpha(0)}, {0.35, color.darker(0.04)}, {1, color.lighter(0.8)}}));
            }
        }
        glowSpot(layer, {}, 11, kWhite.alpha(0.8));
    });
}

void drawCaseBack(cairo_t* cr, Color color) {
    path(cr, "M108 40 L532 40 L520 186 L120 186 Z");
    fill(cr, vertical(40, 186, {{0, color.darker(0.3)}, {1, color.darker(0.65)}}));
    path(cr, "M108 40 L88 56 L102 190 L120 170 Z M532 40 L552 56 L538 190 L520 170 Z");
    fill(cr, color.darker(0.45));
    // The slats lean towards the middle by a twentieth of their distance from it: the one at 140
    // ends at 149, the one at 320 hangs straight.
    for (double x = 140; x < 520; x += 30) line(cr, {x, 50}, {x + (320 - x) * 0.05, 176});
    stroke(cr, color.lighter(0.3).alpha(0.2), 3);
    path(cr, "M86 56 L108 38 L532 38 L554 56");
    stroke(cr, color.lighter(0.2), 8);
}

void drawCaseFront(cairo_t* cr, Color color) {
    constexpr const char* kFace = "M92 58 L548 58 L538 180 Q536 196 520 196 L120 196 Q104 196 102 180 Z";
    path(cr, kFace);
    // The clip gives the tint and the light streaks the rounded lower corners of the face. The
    // tint stays thin, at most 0.28, so the contents show through.
    inside(cr, [&](cairo_t* face) {
        cover(face, vertical(58, 196, {{0, color.lighter(0.5).alpha(0.1)}, {1, color.alpha(0.28)}}));
        path(face,
             "M150 58 L200 58 L160 196 L110 196 Z M212 58 L226 58 L186 196 L172 196 Z M490 58 L510 58 L470 196 L450 "
             "196 Z");
        fill(face, vertical(58, 196, {{0, kWhite.alpha(0.4)}, {1, kWhite.alpha(0.05)}}));
    });
    withRim(cr, color.darker(0.6), 1.5, [&](cairo_t* rimmed) {
        embossed(rimmed, 4, 1, [&](cairo_t* layer) {
            // The frame is open at the top. Its ends at y = 62 disappear under the rail, which
            // covers 50 to 65 and so has to be drawn after it.
            path(layer, "M98 62 L107 176 Q108 190 122 190 L518 190 Q532 190 533 176 L542 62");
            stroke(layer, color, 17);
            roundedRect(layer, {68, 50, 504, 15}, 7);
            fill(layer, color.lighter(0.12));
        });
    });
}

// The capsule's parts are drawn around the origin, with a radius of 100.
constexpr double kSeamDepth = 17;

void drawCapsuleInside(cairo_t* cr, Color color) {
    ellipse(cr, {}, 99, kSeamDepth);
    fillAndStroke(
        cr, linear({-100, 0}, {100, 0}, {{0, color.darker(0.6)}, {0.7, color.darker(0.25)}, {1, color.darker(0.45)}}),
        color.lighter(0.35), 2);
}

// Lays the near half of the opening as a path, from left to right, and leaves the drawing to the
// caller. The curve sinks to three quarters of its control depth, 0.75 * 22.6 = 16.95, which
// matches kSeamDepth; change the two together.
void frontSeam(cairo_t* cr) { path(cr, "M-99 0 C-99 22.6 99 22.6 99 0"); }

void drawCapsuleBowl(cairo_t* cr, Color color) {
    frontSeam(cr);
    // The seam ends at the right, where this arc starts. It runs through the bottom back to the
    // left and closes the bowl; the lid closes the same seam over the top.
    cairo_arc(cr, 0, 0, 99, 0, kPi);
    inside(cr, [&](cairo_t* bowl) {
        drawDome(bowl, {}, 100, color);
        drawBlossom(bowl, {0, 57}, 23, kWhite.mix(color, 0.12));
        frontSeam(bowl);
        // The clip cuts away the half of these strokes above the seam. Of the rest, 7.5 units show
        // gold and 2 stay dark below it.
        stroke(bowl, color.darker(0.4), 19);
        frontSeam(bowl);
        stroke(bowl, linear({-100, 0}, {100, 0}, goldStops()), 15);
    });
    // Drawn outside the clip, which would have cut off the outer half of the line.
    arc(cr, {}, 99, 0, 180);
    stroke(cr, color.darker(0.6), 2);
}

void drawCapsuleLid(cairo_t* cr) {
    frontSeam(cr);
    cairo_arc_negative(cr, 0, 0, 99, 0, -kPi);
    // The glass is thin in the middle and nearly solid at the edge, so whatever was drawn before
    // the lid shows through it.
    fillAndStroke(cr, radial({}, 100, {{0, rgb(0xeaf6ff, 0.4)}, {0.78, rgb(0xd4ecff, 0.55)}, {1, rgb(0xffffff, 0.92)}}),
                  rgb(0x6c86a4), 2);
    path(cr, "M-82 -22 C-76 -58 -48 -82 -14 -87 L-12 -72 C-40 -66 -60 -48 -67 -19 Z");
    ellipse(cr, {8, -80}, 9, 6.5, 8);
    fill(cr, kWhite.alpha(0.95));
}

void drawClosedCapsule(cairo_t* cr, Color color) {
    const Saved saved(cr, {100, 100}, 0.92);
    // The order matters: the inside must lie behind the glass, the question mark on top of it, and
    // the bowl last, so that its gold band covers the lid's lower edge.
    drawCapsuleInside(cr, color);
    drawCapsuleLid(cr);
    drawShowpiece(cr, "?", Font::Round, boxAround({0, -30}, 70, 78), enamel(color), 7);
    drawCapsuleBowl(cr, color);
}

// An opened part lies where it does on the closed capsule, whose picture is 3.2 times smaller.
Draw openedPart(const Draw& part) {
    return [=](cairo_t* cr) {
        // The closed capsule's centre, 100, times 3.2 gives 320, and its scale grows by the same
        // factor. The part is captured by value because callers pass temporaries.
        const Saved saved(cr, {320, 320}, 0.92 * 3.2);
        part(cr);
    };
}

void addCapsules(Pictures& pictures) {
    const std::pair<std::string, Color> colors[] = {
        {"BLUE", rgb(0x2484f4)},   {"GREEN", rgb(0x2cb84c)}, {"ORANGE", rgb(0xff8418)}, {"PINK", rgb(0xff6cae)},
        {"PURPLE", rgb(0x9c48e4)}, {"RED", rgb(0xee2828)},   {"YELLOW", rgb(0xffcc1c)}};
    for (const auto& [name, color] : colors) {
        pictures.add("CAPSULE_CLOSE_" + name, {200, 200}, [=](cairo_t* cr) { drawClosedCapsule(cr, color); });
        pictures.add("CAPSULE_O_BTM_" + name, {640, 640},
                     openedPart([=](cairo_t* cr) { drawCapsuleInside(cr, color); }));
        pictures.add("CAPSULE_F_BTM_" + name, {640, 640}, openedPart([=](cairo_t* cr) { drawCapsuleBowl(cr, color); }));
    }
    // The lid takes no colour, so one picture serves the seven capsules.
    pictures.add("CAPSULE_O_TOP", {640, 640}, openedPart(drawCapsuleLid));
}

void addCases(Pictures& pictures) {
    const std::pair<std::string, Color> colors[] = {{"GREEN", rgb(0x2cc45c)},
                                                    {"BLUE", rgb(0x2c94f8)},
                                                    {"ORANGE", rgb(0xff8c20)},
                                                    {"YELLOW", rgb(0xfad428)},
                                                    {"PINK", rgb(0xff70b4)}};
    for (const auto& [name, color] : colors) {
        // The yellow back is the one name without a 2, while its front has one like the others:
        // DOLLBOX_YELLOW, but DOLLBOX_YELLOW2_FRONT.
        pictures.add("DOLLBOX_" + name + (name == "YELLOW" ? "" : "2"), {640, 230},
                     [=](cairo_t* cr) { drawCaseBack(cr, color); });
        pictures.add("DOLLBOX_" + name + "2_FRONT", {640, 230}, [=](cairo_t* cr) { drawCaseFront(cr, color); });
    }
}

void addPayout(Pictures& pictures) {
    pictures.add("PACHI_BALL", {130, 130}, [](cairo_t* cr) { drawBall(cr, rgb(0xdfe6f0), rgb(0x2c3342)); });
    pictures.add("PACHI_BALL_GOLD", {130, 130}, [](cairo_t* cr) { drawBall(cr, rgb(0xffdf6c), rgb(0x70400a)); });
    constexpr std::array kCandyColors{rgb(0xff5a68), rgb(0xffd83c), rgb(0x6cdc68), rgb(0xff94c8),
                                      rgb(0xbc84f8), rgb(0x5cbcff), rgb(0xf2eee6)};
    for (int candy = 0; candy < std::ssize(kCandyColors); ++candy) {
        // The index is the number in the name, the place in the colour list and the seed, so
        // reordering the colours also changes which shape wears which.
        pictures.add("N_KONPEI_" + padded(candy), {130, 130},
                     [=](cairo_t* cr) { drawCandy(cr, kCandyColors[candy], candy); });
    }
    addCases(pictures);
    addCapsules(pictures);
}

const Family kPayout("payout", addPayout);

}  // namespace
}  // namespace art::cabinet
