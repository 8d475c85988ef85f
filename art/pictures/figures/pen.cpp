/*
 * Draws the parts of a figure with cairo. paint inks the outline, fills the shape over the inner
 * half of that ink, then clips to the shape for sheen, markings and shade, in that order. toned
 * maps the colours of ink, fill and shade to the rendering. A pen with a rim leaves paint after a
 * single stroke, and wash, line and inside then draw nothing, as they also do in a silhouette.
 */
#include "figures/pen.h"

#include <algorithm>
#include <cmath>

#include "kit/paint.h"

namespace art {
namespace {

constexpr Color kShadow = rgb(0x4a2450, 0.2);
constexpr Color kSheen = rgb(0xfffff4, 0.3);
constexpr Color kSilhouette = rgb(0x15122b);
constexpr Color kSepia = rgb(0x6e4220);
constexpr Color kPaleWash = rgb(0xf8efd8);

}  // namespace

Color Pen::toned(Color color) const {
    if (rendering_ == Rendering::Color) return color;
    if (rendering_ == Rendering::Silhouette) return kSilhouette;
    // Only what is nearly black stays dark, so that the line carries the drawing.
    const double darkness = std::clamp((1 - (0.3 * color.r + 0.59 * color.g + 0.11 * color.b)) / 0.86, 0.0, 1.0);
    // The ink colour's own darkness is about 0.86, so dividing by it gives the ink full strength.
    // A mid grey of 0.5 gives 0.58, and the power of 2.2 lowers that to about 0.3.
    Color tone = kPaleWash.mix(rendering_ == Rendering::Ink ? kFigureInk : kSepia, std::pow(darkness, 2.2));
    tone.a = color.a;
    return tone;
}

void Pen::trace(const Shape& shape) const {
    for (const Curve& curve : shape) traceCurve(cr_, curve);
}

void Pen::paint(const Shape& shape, Color color, const Finish& finish) const {
    if (rim_.width > 0) {
        trace(shape);
        // Half of a stroke falls outside its path, so the rim reaches rim_.width beyond the outer
        // edge of the ink.
        stroke(cr_, rim_.color, 2 * (rim_.width + inkWidth_));
        return;
    }
    // Pressure is 0 up to rootRadius and full from 1.5 times that: with a radius of 5, half at
    // 6.25 and full at 7.5.
    const auto pressure = [&](Point at) {
        if (finish.rootRadius <= 0) return 1.0;
        const double distance = length(at - finish.root);
        return std::clamp((distance / finish.rootRadius - 1) * 2, 0.0, 1.0);
    };
    // The wash covers the inner half of the ink, and with it the seams between the curves.
    for (const Curve& curve : shape) brushOutline(cr_, curve, 2 * inkWidth_, toned(kFigureInk), pressure);
    trace(shape);
    fill(cr_, toned(color));
    inside(shape, [&] {
        if (finish.sheen && rendering_ == Rendering::Color) glowSpot(cr_, {7, -12}, 27, kSheen);
        if (finish.markings) finish.markings();
        if (finish.shade > 0) shade(shape, finish);
    });
}

// Needs the clip set by inside, or the shadow would spill around the shape. The shift is exactly
// finish.shade long, as 0.6 and 0.8 make a unit vector. The root's oval is traced before the
// shift, so it stays in place and keeps the joint free of shade. Popping the group also restores
// the operator and the transform.
void Pen::shade(const Shape& shape, const Finish& finish) const {
    // Everything but the shape itself, moved towards the light.
    cairo_push_group(cr_);
    cover(cr_, toned(kShadow));
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    if (finish.rootRadius > 0) traceCurve(cr_, oval(finish.root, finish.rootRadius, finish.rootRadius));
    cairo_translate(cr_, 0.6 * finish.shade, -0.8 * finish.shade);
    trace(shape);
    cairo_fill(cr_);
    cairo_pop_group_to_source(cr_);
    cairo_paint(cr_);
}

void Pen::wash(const Curve& curve, Color color) const {
    if (!drawsDetail()) return;
    traceCurve(cr_, curve);
    fill(cr_, toned(color));
}

void Pen::line(const std::vector<Point>& through, double weight, Color color, Taper taper) const {
    if (drawsDetail()) brushStroke(cr_, openCurve(through), weight * inkWidth_, toned(color), taper);
}

void Pen::inside(const Shape& shape, const std::function<void()>& draw) const {
    if (!drawsDetail()) return;
    cairo_save(cr_);
    trace(shape);
    cairo_clip(cr_);
    draw();
    cairo_restore(cr_);
}

void Pen::placed(Point origin, double degrees, double scale, const std::function<void()>& draw) const {
    const Saved saved(cr_, origin, scale, degrees);
    draw();
}

}  // namespace art
