// The sun goddess: her layers, her blinks, and the panels that show her.
#include "scenery/goddess.h"

namespace art {
namespace {

constexpr Size kPanel{640, 768};

// A portrait in a round window, between the heading and the words in the panel's lower half.
void drawPortrait(cairo_t* cr) {
    constexpr Point kCentre{320, 272};
    constexpr double kRadius = 165;
    {
        const Saved clipped(cr);
        circle(cr, kCentre, kRadius);
        cairo_clip(cr);
        cover(cr, kIndigo);
        drawGoddess(cr, {kCentre.x, kCentre.y - kRadius + 4}, 1.08);
    }
    withShadow(cr, {}, [&](cairo_t* c) {
        circle(c, kCentre, kRadius);
        stroke(c, vertical(kCentre.y - kRadius, kCentre.y + kRadius, goldStops()), 9);
    });
}

void addGoddess(Pictures& pictures) {
    for (int layer = 0; layer < kGoddessLayers; ++layer)
        pictures.add(
            "HIMIKO_" + padded(layer), kGoddessSize, [=](cairo_t* cr) { drawGoddessLayer(cr, layer); },
            Density::Double);
    for (int face = 0; face < kGoddessFaces; ++face)
        pictures.add(
            "HIMIKO_CLS_" + padded(face), kGoddessSize, [=](cairo_t* cr) { drawGoddessFace(cr, face); },
            Density::Double);
    pictures.add("EXIT_PNL_IMAGE_JUEL2_PIC", kPanel, drawPortrait);
    pictures.add("START_PANEL_WOMAN", kPanel, [](cairo_t* cr) { drawGoddess(cr, {320, 52}, 0.9); });
}

const Family kGoddess("goddess", addGoddess);

}  // namespace
}  // namespace art
