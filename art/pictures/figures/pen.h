// Paints the parts of a figure: inked outlines over flat washes with a crescent of shade, in any rendering.
#pragma once

#include <optional>

#include "figures/figure.h"

namespace art {

inline constexpr Color kFigureInk = rgb(0x2b201c);

// Closed curves that count as one shape, with one outline around them all.
using Shape = std::vector<Curve>;

struct Finish {
    double shade = 2.6;  // depth of the crescent
    // Where a limb grows out of what lies under it: the outline fades away within this radius.
    Point root{0, 0};
    double rootRadius = 0;
    bool sheen = false;              // a soft light on the brow, for a shape about the origin
    std::function<void()> markings;  // drawn inside the shape, under its shade
};

class Pen {
public:
    // A pen with a rim draws nothing but that rim. Widths are in the units of the context.
    Pen(cairo_t* cr, Rendering rendering, double inkWidth, Rim rim = {})
        : cr_(cr), rendering_(rendering), inkWidth_(inkWidth), rim_(rim) {}

    void paint(const Shape& shape, Color color, const Finish& finish = {}) const;
    // Flat colour without an outline.
    void wash(const Curve& curve, Color color) const;
    // A tapered stroke through the points; the weight is a multiple of the outline's width.
    void line(const std::vector<Point>& through, double weight = 1, Color color = kFigureInk, Taper taper = {}) const;
    void inside(const Shape& shape, const std::function<void()>& draw) const;
    Pen thinned(double share) const { return {cr_, rendering_, inkWidth_ * share, rim_}; }
    // Draws with the origin moved, turned and scaled.
    void placed(Point origin, double degrees, double scale, const std::function<void()>& draw) const;

private:
    bool drawsDetail() const { return rim_.width <= 0 && rendering_ != Rendering::Silhouette; }
    Color toned(Color color) const;
    void trace(const Shape& shape) const;
    void shade(const Shape& shape, const Finish& finish) const;

    cairo_t* cr_;
    Rendering rendering_;
    double inkWidth_;
    Rim rim_;
};

}  // namespace art
