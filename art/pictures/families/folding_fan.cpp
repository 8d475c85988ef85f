// A folding fan, from shut to open.
#include "kit/kit.h"

namespace art {
namespace {

// Draws the fan pleat by pleat around kPivot, with one angle, the spread, deciding how far it is
// open. Short ribs go down first, then the paper with its crest, and last the two outer ribs and
// the pin, which lie on top.
constexpr int kLastFrame = 8;
constexpr int kPleats = 20;
constexpr Point kPivot{320, 470};
constexpr double kInner = 120;
constexpr double kOuter = 315;

void drawRib(cairo_t* cr, double degrees, double reach, double width) {
    // Gold goes first and 2 wider, leaving an edge of 1 on either side of the dark rib.
    for (const auto& [color, extra] : {std::pair{kGold, 2.0}, {rgb(0x3a1c16), 0.0}}) {
        line(cr, polar(kPivot, -36, degrees), polar(kPivot, reach, degrees));
        stroke(cr, color, width + extra);
    }
}

void drawFan(cairo_t* cr, int frame) {
    const double spread = std::lerp(4, 150, 1.0 * frame / kLastFrame);
    // Folds spread evenly about straight up: at 150 degrees they run from -165 to -15, at 4 from
    // -92 to -88.
    const auto fold = [&](int i) { return -90 + spread * (1.0 * i / kPleats - 0.5); };
    for (int i = 2; i < kPleats; i += 2) drawRib(cr, fold(i), kInner, 6);
    for (int i = 0; i < kPleats; ++i) {
        // Even folds reach 315 and odd ones 308, so neighbouring pleats meet in a zigzag edge.
        const double dip = i % 2 == 0 ? 7 : 0;
        const double shade = i % 2 == 0 ? 0 : 0.16;
        // The clip must end with its pleat, or the next one would be cut by it as well.
        const Saved clipped(cr);
        polygon(cr, {polar(kPivot, kInner, fold(i)), polar(kPivot, kOuter - 7 + dip, fold(i)),
                     polar(kPivot, kOuter - dip, fold(i + 1) + 0.2), polar(kPivot, kInner, fold(i + 1) + 0.2)});
        cairo_clip(cr);
        cover(cr, radial(kPivot, kOuter, {{0.4, rgb(0xfff0b8)}, {0.9, kGold}, {0.905, kVermilion}}));
        // The crest folds up with the paper.
        const Point crest = polar(kPivot, 205, -90);
        for (int petal = 0; petal < 5; ++petal) {
            // Only the width follows the spread: at frame 4 it is 77 degrees, and the petals are
            // 77/150 as wide.
            const Point on = polar({}, 36, petal * 72 - 90);
            ellipse(cr, crest + Point{on.x * spread / 150, on.y}, 25 * spread / 150, 25);
        }
        fill(cr, kVermilion);
        cover(cr, kBlack.alpha(shade));
    }
    for (const int i : {0, kPleats}) drawRib(cr, fold(i), kOuter - 4, 12);
    circle(cr, kPivot, 8);
    fillAndStroke(cr, kGold, kInk, 2);
}

void addFoldingFan(Pictures& pictures) {
    for (int frame = 0; frame <= kLastFrame; ++frame)
        pictures.add("TOSVE_SENSU_" + padded(frame, 2), {640, 640}, [=](cairo_t* cr) { drawFan(cr, frame); });
}

const Family kFoldingFan("folding_fan", addFoldingFan);

}  // namespace
}  // namespace art
