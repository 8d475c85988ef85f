// Shapes. Each is added to Cairo's current path, to be filled, stroked or clipped to by the caller.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "kit/geometry.h"

namespace art {

void moveTo(cairo_t* cr, Point p);
void lineTo(cairo_t* cr, Point p);
void curveTo(cairo_t* cr, Point control1, Point control2, Point end);

void line(cairo_t* cr, Point from, Point to);
void polyline(cairo_t* cr, const std::vector<Point>& points);
void polygon(cairo_t* cr, const std::vector<Point>& points);
// A smooth curve through the points: open, or closed into a blob.
void spline(cairo_t* cr, const std::vector<Point>& points);
void blob(cairo_t* cr, const std::vector<Point>& points);
// SVG path data with the absolute commands M, L, Q, C and Z.
void path(cairo_t* cr, std::string_view data);

void rectangle(cairo_t* cr, Rect box);
void roundedRect(cairo_t* cr, Rect box, double radius);
void circle(cairo_t* cr, Point centre, double radius);
void ellipse(cairo_t* cr, Point centre, double rx, double ry, double degrees = 0);
void arc(cairo_t* cr, Point centre, double radius, double fromDegrees, double toDegrees);
// A piece of a ring; with an inner radius of 0, a slice of a disc.
void sector(cairo_t* cr, Point centre, double inner, double outer, double fromDegrees, double toDegrees);
// A star whose first tip points up when `degrees` is 0.
void star(cairo_t* cr, Point centre, int tips, double outer, double inner, double degrees = 0);
// A four-pointed glint with hollow sides.
void sparkle(cairo_t* cr, Point centre, double radius);

}  // namespace art
