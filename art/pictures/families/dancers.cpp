// The bonus dancers with their glow sticks, lit and in the dark, and the ink figures that they step out of.
#include <array>

#include "figures/figure.h"
#include "kit/kit.h"

namespace art {
namespace {

// Draws each dance as numbered frames, once lit and once dark. A dance is two swings of two key
// steps; stepAt blends them into a pose for any moment, Dancer::taking puts the figure into it,
// and sticksOf finds the sticks in its hands. drawDancer uses that chain for the current frame and
// drawTrails repeats it for moments just past, so the trails follow the very motion of the arms.
// addDancers registers the dances along with still figures in the upright step.
constexpr Size kDancerSize{300, 300};
constexpr Point kFloor{150, 285};
constexpr double kStickLength = 56;
constexpr int kSwingFrames = 6;
// Picture numbers 7 to 10 stay unused between the two swings.
constexpr int kRightSwingOffset = 10;  // frames 1 to 6 swing left, 11 to 16 right

constexpr std::array kGlowColors{rgb(0xff3b4e), rgb(0x2f8cff), rgb(0x2fd65a),
                                 rgb(0xffb81f), rgb(0xff62c4), rgb(0xa560ff)};

struct Step {
    Pose pose;
    double nearStick, farStick;  // degrees clockwise from upright
    double shift;                // of the whole dancer to the right, which keeps the sticks inside the picture
};

// Both swings start from here, so frame 0 is the same picture whichever way the dancer goes next.
constexpr Step kUpright{{0, 0, -2, {-66, -120, 1.1}, {66, 120, 1.1}, {-26, -6}, {28, 4}}, -22, 22, 0};
// A short swing turns back at the first of its two steps; a long one goes on to the second.
using Swing = std::array<Step, 2>;
// The shift runs against the lean: 8 and then 14 to the right while the sticks reach left.
constexpr Swing kLeftSwing{{
    {{-8, -8, -12, {-85, -118, 1.1}, {10, -70, 1, 0, true}, {-55, 2}, {40, 32}, 0.1}, -45, -68, 8},
    {{-4, -18, -20, {-50, -70, 1.1}, {125, 168, 1.5}, {-72, 8, 1.05}, {58, 52, 1.1}, 0.2}, -140, -8, 14},
}};
// This is close to a mirror image of kLeftSwing: near and far trade places and angles change sign,
// so sticks at -45 and -68 become 68 and 45. A change to one swing usually calls for its
// counterpart here.
constexpr Swing kRightSwing{{
    {{8, 8, 10, {-10, 70, 1, 0, true}, {85, 118, 1.1}, {-40, -32}, {55, -2}, 0.3}, 68, 45, -8},
    {{4, 18, 18, {-125, -168, 1.5}, {50, 70, 1.1}, {-58, -52, 1.1}, {72, -8, 1.05}, 0.5}, 8, 140, -14},
}};

// `frame` runs from 0 (upright) to kSwingFrames, and may lie between two frames.
Step stepAt(const Swing& swing, double frame) {
    // The first three frames lead from upright to the first step, the other three on to the
    // second. Frame 4.5 gives progress 1.5, so it is halfway between the two: in the left swing
    // the near stick is then at -92.5 degrees and the shift is 11.
    const double progress = 2 * frame / kSwingFrames;
    const bool late = progress > 1;
    const Step &from = late ? swing[0] : kUpright, &to = swing[late];
    const double share = late ? progress - 1 : progress;
    return {blend(from.pose, to.pose, share), std::lerp(from.nearStick, to.nearStick, share),
            std::lerp(from.farStick, to.farStick, share), std::lerp(from.shift, to.shift, share)};
}

struct Dancer {
    Figure figure;
    Color glow;

    // Works on a copy, so the dancer itself can be posed again for another moment.
    Figure taking(const Step& step) const {
        Figure posed = figure;
        posed.pose = step.pose;
        posed.at = kFloor + Point{step.shift, 0};
        return posed;
    }
};

// Cloth and headband are shades of the glow colour, so one colour dresses the whole variant.
Dancer fan(Species species, Color glow) {
    return {{.species = species,
             .outfit = Outfit::Happi,
             .cloth = glow.darker(0.08),
             .headband = glow.darker(0.15),
             .height = species == Species::Frog ? 200.0 : 195.0},
            glow};
}

Dancer capedRabbit() {
    constexpr Color kCape = rgb(0xffc92e);
    return {{.species = Species::Rabbit,
             .outfit = Outfit::Cape,
             .cloth = kCape,
             .trim = kVermilion,
             .headband = kCape.darker(0.1),
             .height = 195},
            rgb(0xffd84a)};
}

struct Stick {
    Point grip, tip;
};

std::array<Stick, 2> sticksOf(const Dancer& dancer, const Step& step) {
    const Anchors on = anchorsOf(dancer.taking(step));
    // Step angles count from upright while polar counts from the right, hence the 90 taken off: a
    // stick at 0 points up, one at 90 to the right.
    return {{{on.nearHand, polar(on.nearHand, kStickLength, step.nearStick - 90)},
             {on.farHand, polar(on.farHand, kStickLength, step.farStick - 90)}}};
}

// The fan of light that each stick has swept since the frame before.
void drawTrails(cairo_t* cr, const Dancer& dancer, const Swing& swing, int frame, double opacity) {
    constexpr int kSlices = 14;
    // Ages run from 1/14 of a frame to a whole one. Frame 0 has nothing before it, and the loop's
    // condition keeps stepAt from getting a negative frame.
    for (int slice = 1; frame > 0 && slice <= kSlices; ++slice) {
        const double age = static_cast<double>(slice) / kSlices;
        for (const Stick& stick : sticksOf(dancer, stepAt(swing, frame - age))) {
            // Older slices are shorter and fainter: at age 0.5 the line starts 0.55 of the way to
            // the tip, at half the opacity. By age 1 it has faded to nothing.
            line(cr, lerp(stick.grip, stick.tip, 0.3 + 0.5 * age), stick.tip);
            stroke(cr, dancer.glow.alpha(opacity * (1 - age)), 7);
        }
    }
}

void drawStick(cairo_t* cr, const Stick& stick, Color glow, bool dark) {
    const auto beam = [&](double from, double to, Color color, double width) {
        line(cr, lerp(stick.grip, stick.tip, from), lerp(stick.grip, stick.tip, to));
        stroke(cr, color, width);
    };
    // Faint strokes of falling width pile up towards the middle, which makes a soft halo: eight of
    // them in the dark, five when lit.
    for (double width = dark ? 36 : 26; width > 12; width -= 3) beam(0.3, 1, glow.alpha(dark ? 0.12 : 0.08), width);
    // The negative start carries the handle a little beyond the hand, on the side away from the
    // tip.
    beam(-0.2, 0.2, kInk, 9);
    if (!dark) beam(0.25, 1, glow.darker(0.55), 13.5);
    beam(0.25, 1, glow, dark ? 13.5 : 10.5);
    beam(0.28, 0.98, glow.lighter(0.88), dark ? 7 : 4.5);
}

void drawDancer(cairo_t* cr, const Dancer& dancer, const Swing& swing, int frame, bool dark) {
    const Step step = stepAt(swing, frame);
    Figure figure = dancer.taking(step);
    figure.mood = frame >= kSwingFrames - 1 ? Mood::Laugh : Mood::Smile;
    figure.rendering = dark ? Rendering::Silhouette : Rendering::Color;
    // The dark picture is laid over the lit one, and must hide all of it.
    figure.rim = dark ? Rim{3, dancer.glow.darker(0.2)} : Rim{2.5, kWhite};
    // The anchors passed in are ignored, because sticksOf works them out itself for the present
    // and for past moments. Trails are drawn first so that the sticks lie over them.
    drawFigure(cr, figure, [&](const Anchors&) {
        drawTrails(cr, dancer, swing, frame, dark ? 0.5 : 0.35);
        for (const Stick& stick : sticksOf(dancer, step)) drawStick(cr, stick, dancer.glow, dark);
    });
}

// `name` gives a picture's name, up to its frame number, from "PIKA" (lit) or "DARK".
void addDance(Pictures& pictures, const Dancer& dancer, const std::function<std::string(std::string)>& name) {
    for (const bool dark : {false, true}) {
        const auto add = [&](int number, const Swing& swing, int frame) {
            // The name is asked for at once, but the drawing keeps copies of the dancer and the
            // swing. It has to, as addFans passes a dancer that is gone once the call ends.
            pictures.add(name(dark ? "DARK" : "PIKA") + "_" + padded(number, 2), kDancerSize,
                         [=](cairo_t* cr) { drawDancer(cr, dancer, swing, frame, dark); });
        };
        add(0, kLeftSwing, 0);
        for (int frame = 1; frame <= kSwingFrames; ++frame) {
            add(frame, kLeftSwing, frame);
            add(kRightSwingOffset + frame, kRightSwing, frame);
        }
    }
}

void addScrollFigure(Pictures& pictures, const std::string& name, const Dancer& dancer, Rendering rendering) {
    Figure figure = dancer.taking(kUpright);
    figure.rendering = rendering;
    pictures.add(name, kDancerSize, [figure](cairo_t* cr) { drawFigure(cr, figure); });
}

void addFans(Pictures& pictures, Species species, const std::string& kind) {
    const Dancer drawn = fan(species, kGlowColors.front());
    addScrollFigure(pictures, "D_WOTA_" + kind + "_INI", drawn, Rendering::Ink);
    addScrollFigure(pictures, "D_WOTA_" + kind + "_BROWN", drawn, Rendering::Sepia);
    // The number in the name is the colour's position in kGlowColors, so reordering the colours
    // changes which picture shows which. Each colour adds 26 pictures: 13 frames, lit and dark.
    for (int variant = 0; const Color glow : kGlowColors) {
        addDance(pictures, fan(species, glow),
                 [&](const std::string& light) { return "D_WOTA_" + light + "_" + padded(variant, 2) + "_" + kind; });
        ++variant;
    }
}

void addDancers(Pictures& pictures) {
    addFans(pictures, Species::Frog, "KAERU");
    addFans(pictures, Species::Rabbit, "USAGI");
    addScrollFigure(pictures, "D_ULTRA_USAGI_BROWN", capedRabbit(), Rendering::Sepia);
    addDance(pictures, capedRabbit(), [](const std::string& light) { return "D_ULTRA_" + light + "_USAGI"; });
}

const Family kDancers("dancers", addDancers);

}  // namespace
}  // namespace art
