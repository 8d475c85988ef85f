// The long landscape behind the reels, by day and as a night festival, and the blank scroll of the bonus.
#include <algorithm>

#include "scenery/distance.h"
#include "scenery/pastimes.h"
#include "scenery/scroll_mount.h"

namespace art {
namespace {

// Cuts one long landscape into pictures that join end to end, once by day and once by night, and
// adds the cover and a blank mounted scroll. drawStretch draws in the coordinates of the whole
// landscape, shifted so that its own part falls into the picture; this is what makes scenery
// continue across a cut.
constexpr int kHeight = 200;
constexpr int kStretches = 7;
constexpr int kStretchLength = 1290;
constexpr int kCoverLength = 258;

void drawStretch(cairo_t* cr, Light light, int from, int length) {
    const int to = from + length;
    {
        const Saved scrolled(cr, {-1.0 * from, 0});
        drawDistance(cr, light, from, to);
        drawPastimes(cr, light, from, to);
        if (light.night) drawLanternStrings(cr, from, to);
    }
    // Back in the picture's own coordinates, hence the rectangle from 0. Night pictures get
    // lanterns instead of grain.
    if (!light.night) paperGrain(cr, {0, 0, 1.0 * length, kHeight}, from, 0.6);
}

void drawCover(cairo_t* cr) {
    drawBrocade(cr, {0, 0, kCoverLength, kHeight}, kIndigo, 20);
    cover(cr, kIndigo.alpha(0.6));  // the first spins are read against it
    drawBrocade(cr, {0, 0, 14, kHeight}, kVermilion.darker(0.25), 7);
    line(cr, {14, 0}, {14, kHeight});
    stroke(cr, kGold, 1.5);
    const Rect label{30, 16, 30, 112};
    withShadow(cr, {.radius = 3, .offset = {1, 1}}, [&](cairo_t* c) {
        rectangle(c, label);
        fillAndStroke(c, kPaper, kGold, 1.5);
    });
    drawText(cr, "遊\n楽\n絵\n巻", label.inset(4, 7), {.font = Font::Brush, .fill = {{0, kInk}}, .bold = 0.25});
}

void drawBlankScroll(cairo_t* cr) {
    drawMountedPaper(cr, {12, 0, 1576, 310}, 12);
    for (int i = 0; i < 7; ++i) drawMistBand(cr, {50 + i * 212.0, i % 2 == 0 ? 28.0 : 58.0, 190, 24}, kGold.alpha(0.3));
    // The rollers come last, as they cover the ends of the paper: it spans 12 to 1588, they span 0
    // to 26 and 1574 to 1600.
    for (const double x : {0.0, 1574.0}) drawRoller(cr, {x, 0, 26, 310});
}

void addPictureScroll(Pictures& pictures) {
    for (int i = 0; i < kStretches; ++i) {
        const int from = i * kStretchLength;
        // The last stretch takes what is left. It starts at 6 * 1290 = 7740, so the landscape must
        // be longer than that. Names count from 1 because 00 is the cover.
        const int length = std::min(kStretchLength, static_cast<int>(kLandscapeLength) - from);
        for (const bool night : {false, true})
            pictures.add((night ? "SML_FELMO_OMORO_" : "SML_FELMO_MAKI_") + padded(i + 1, 2), {length, kHeight},
                         [=](cairo_t* cr) { drawStretch(cr, {night}, from, length); }, Density::Double);
    }
    pictures.add("SML_FELMO_MAKI_00", {kCoverLength, kHeight}, drawCover, Density::Double);
    pictures.add("TOJO_MUJI_1600_REV2", {1600, 310}, drawBlankScroll, Density::Double);
}

const Family kPictureScroll("picture_scroll", addPictureScroll);

}  // namespace
}  // namespace art
