// Curves through points, and the brush that turns them into ink: a stroke whose width swells and tapers.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "kit/color.h"
#include "kit/geometry.h"

namespace art {

// A curve flattened into short steps.
using Curve = std::vector<Point>;

// A smooth curve through the points. A point given twice is a sharp corner.
Curve openCurve(const std::vector<Point>& through);
// The same, closed. Every closed curve runs clockwise, so that several of them fill as their union.
Curve closedCurve(const std::vector<Point>& through);
Curve oval(Point centre, double radiusX, double radiusY, double degrees = 0);
// The closed outline of a round-ended tube along a spine; the radii are spread evenly along its length.
Curve tube(const Curve& spine, const std::vector<double>& radii);
Curve warped(Curve curve, const std::function<Point(Point)>& warp);

// Turns a point about the origin, clockwise on the screen.
Point turned(Point point, double degrees);

// Adds the closed curve to the current path.
void traceCurve(cairo_t* cr, const Curve& curve);

// The share of a stroke's full width at its start and at its end.
struct Taper {
    double start = 0.25;
    double end = 0.1;
};

// One stroke of the brush along a curve.
void brushStroke(cairo_t* cr, const Curve& curve, double width, Color color, Taper taper = {});
// Ink around a closed curve, heavier on the side away from the light. `pressure` may thin it from place to place.
void brushOutline(cairo_t* cr, const Curve& curve, double width, Color color,
                  const std::function<double(Point)>& pressure = {});

}  // namespace art
