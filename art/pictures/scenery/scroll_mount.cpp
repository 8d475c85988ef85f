/*
 * Paints the parts of a picture scroll with cairo, each from its back layer to its front. The
 * brocade pattern is shared: it borders the paper at top and bottom and wraps the roller. The
 * roller gets its shape from translucent shading laid over flat gold and silk, so the shading has
 * to come last.
 */
#include "scenery/scroll_mount.h"

namespace art {
namespace {

// The light on an upright cylinder.
Paint roundness(Rect box) {
    return linear(
        box.at(0, 0), box.at(1, 0),
        {{0, kBlack.alpha(0.5)}, {0.2, kClear}, {0.34, kWhite.alpha(0.4)}, {0.55, kClear}, {1, kBlack.alpha(0.65)}});
}

}  // namespace

void drawBrocade(cairo_t* cr, Rect box, Color silk, double cell) {
    const Saved clipped(cr);
    rectangle(cr, box);
    cairo_clip(cr);
    cover(cr, silk);
    // Both loops run up to a cell past the far edges, and the clip trims the surplus. Each pass
    // draws two rings half a cell apart both ways. With a cell of 16 their radius is 8 and their
    // centres are about 11 apart, less than 16, so they interlock.
    for (double y = box.y; y < box.bottom() + cell; y += cell) {
        for (double x = box.x; x < box.right() + cell; x += cell) {
            circle(cr, {x, y}, cell / 2);
            circle(cr, {x - cell / 2, y - cell / 2}, cell / 2);
            stroke(cr, kGold.alpha(0.8), cell / 22);
            sparkle(cr, {x - cell / 2, y - cell / 2}, cell / 5);
            fill(cr, kGold.lighter(0.4));
        }
    }
}

void drawMountedPaper(cairo_t* cr, Rect box, double border) {
    rectangle(cr, box);
    fill(cr, vertical(box.y, box.bottom(),
                      {{0, kPaper.mix(kGold, 0.25)}, {0.45, kPaper.lighter(0.5)}, {1, kPaper.mix(kGold, 0.3)}}));
    paperGrain(cr, box, 5);
    Random random(6);
    for (int i = 0; i < box.w / 5; ++i) {
        const Point at = random.within(box.inset(4));
        const double size = random.range(0.6, 2.4);
        star(cr, at, 2, size, size * 0.8, i * 37);
        fill(cr, kGold.alpha(0.5));
    }
    for (const double y : {box.y, box.bottom() - border}) {
        const Rect band{box.x, y, box.w, border};
        drawBrocade(cr, band, kVermilion.darker(0.25), border);
        // The line is border / 8 thick, and the inset of half that keeps it inside the band.
        rectangle(cr, band.inset(0, border / 16));
        stroke(cr, kGold, border / 8);
    }
}

void drawRoller(cairo_t* cr, Rect box) {
    // The axle is 34 taller than the roll and shares its centre, so 17 shows at each end. The
    // silk, drawn later, hides the rest.
    const Rect axle = boxAround(box.centre(), 16, box.h + 34);
    roundedRect(cr, axle, 5);
    fill(cr, kGold);
    roundedRect(cr, axle, 5);
    fillAndStroke(cr, roundness(axle), kGold.darker(0.6), 1);
    drawBrocade(cr, box, kIndigo, 16);
    for (const double y : {box.y, box.bottom() - 6}) rectangle(cr, {box.x, y, box.w, 6});
    fill(cr, kGold);
    rectangle(cr, box);
    fillAndStroke(cr, roundness(box), kGold.darker(0.4), 1);
}

void drawMistBand(cairo_t* cr, Rect box, Color color) {
    const double thickness = box.h * 0.42;
    // The bands take 0 to 0.42 and 0.58 to 1 of the height. A block from 0.29 to 0.71 bridges the
    // gap. All three form one path, so a translucent color is laid only once.
    roundedRect(cr, {box.x, box.y, box.w * 0.7, thickness}, thickness / 2);
    roundedRect(cr, {box.x + box.w * 0.25, box.bottom() - thickness, box.w * 0.75, thickness}, thickness / 2);
    rectangle(cr, boxAround(box.centre(), box.w * 0.2, thickness));
    fill(cr, linear(box.at(0, 0), box.at(1, 0), {{0, color}, {0.6, color}, {1, color.alpha(0.3)}}));
}

}  // namespace art
