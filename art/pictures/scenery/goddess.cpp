/*
 * Paints numbered parts of one SVG drawing, singly or stacked into the whole figure.
 */
#include "scenery/goddess.h"

namespace art {
namespace {

constexpr char kFile[] = "goddess.svg";
constexpr int kHaloLayer = 0;
constexpr int kFaceLayer = 11;
constexpr int kRayLayer = 22;  // lies on the halo, behind all the others
constexpr double kAxis = 317;

}  // namespace

void drawGoddessFace(cairo_t* cr, int closing) { drawSvg(cr, kFile, "face" + padded(closing)); }

void drawGoddessLayer(cairo_t* cr, int layer) {
    if (layer == kFaceLayer) return drawGoddessFace(cr, 0);
    drawSvg(cr, kFile, "layer" + padded(layer));
}

void drawGoddess(cairo_t* cr, Point top, double scale) {
    // Moves the drawing's axis, not its left edge, onto top.x: at scale 0.5 it shifts left by
    // 158.5.
    const Saved placed(cr, top - Point{kAxis * scale, 0}, scale);
    drawGoddessLayer(cr, kHaloLayer);
    drawGoddessLayer(cr, kRayLayer);
    // Runs through layers 1 to 21, the open-eyed face among them.
    for (int layer = kHaloLayer + 1; layer < kRayLayer; ++layer) drawGoddessLayer(cr, layer);
}

}  // namespace art
