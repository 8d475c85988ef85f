/*
 * Adds outlines to Cairo's current path and paints nothing. The shapes are built from a few
 * wrappers that take a Point, and those made of lines or arcs first begin a new sub-path, so that
 * no line joins them to what the path already holds. The path data reader passes one string_view
 * by reference through its helpers, each of which cuts off the front what it has read.
 */
#include "kit/shapes.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace art {
namespace {

// Catmull-Rom segments through at(0) to at(segments).
void curveThrough(cairo_t* cr, int segments, auto at) {
    moveTo(cr, at(0));
    for (int i = 0; i < segments; ++i) {
        // Each control point lies a sixth of the way between the neighbours of its end of the
        // segment: with x at 0, 6, 12 and 18, the segment from 6 to 12 gets controls at 8 and 10.
        // `at` is asked for indices from -1 to segments + 1, so it must accept one beyond either
        // end.
        curveTo(cr, at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                at(i + 1));
    }
}

void skipSeparators(std::string_view& data) {
    // When only separators are left the search gives npos, which std::min turns into the whole
    // length.
    data.remove_prefix(std::min(data.find_first_not_of(" ,\n"), data.size()));
}

double takeNumber(std::string_view& data) {
    double value = 0;
    const auto [end, error] = std::from_chars(data.begin(), data.end(), value);
    if (error != std::errc{}) throw std::runtime_error("bad path data at \"" + std::string(data) + '"');
    // A number ends where it can no longer continue, so "10-5" gives 10 and then -5.
    data = {end, data.end()};
    skipSeparators(data);
    return value;
}

// Braces fix the order of evaluation, so x is read before y.
Point takePoint(std::string_view& data) { return {takeNumber(data), takeNumber(data)}; }

void takeSegment(cairo_t* cr, char command, std::string_view& data) {
    const Point first = takePoint(data);
    if (command == 'M') return moveTo(cr, first);
    if (command == 'L') return lineTo(cr, first);
    const Point second = takePoint(data);
    if (command == 'C') return curveTo(cr, first, second, takePoint(data));
    Point start;
    cairo_get_current_point(cr, &start.x, &start.y);
    // A quadratic curve as a cubic one: both controls lie two thirds of the way from an end to the
    // single control. With x at 0, 30 and 60 they are 20 and 40.
    curveTo(cr, lerp(start, first, 2.0 / 3), lerp(second, first, 2.0 / 3), second);
}

}  // namespace

void moveTo(cairo_t* cr, Point p) { cairo_move_to(cr, p.x, p.y); }

void lineTo(cairo_t* cr, Point p) { cairo_line_to(cr, p.x, p.y); }

void curveTo(cairo_t* cr, Point control1, Point control2, Point end) {
    cairo_curve_to(cr, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
}

void line(cairo_t* cr, Point from, Point to) { polyline(cr, {from, to}); }

void polyline(cairo_t* cr, const std::vector<Point>& points) {
    // This leaves no current point, so the first lineTo acts as a moveTo.
    cairo_new_sub_path(cr);
    for (Point p : points) lineTo(cr, p);
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
    polyline(cr, points);
    cairo_close_path(cr);
}

void spline(cairo_t* cr, const std::vector<Point>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // The end points stand in for their missing neighbours: with four points, index -1 gives point
    // 0 and index 4 gives point 3.
    curveThrough(cr, last, [&](int i) { return points[std::clamp(i, 0, last)]; });
}

void blob(cairo_t* cr, const std::vector<Point>& points) {
    const int count = static_cast<int>(points.size());
    // Indices wrap around: with five points, -1 gives point 4 and 6 gives point 1.
    curveThrough(cr, count, [&](int i) { return points[(i + count) % count]; });
    cairo_close_path(cr);
}

void path(cairo_t* cr, std::string_view data) {
    char command = 'M';
    for (skipSeparators(data); !data.empty(); skipSeparators(data)) {
        if (data.front() == 'Z') {
            cairo_close_path(cr);
            data.remove_prefix(1);
        } else if (std::string_view("MLQC").find(data.front()) != std::string_view::npos) {
            command = data.front();
            data.remove_prefix(1);
        } else {
            // Numbers without a letter repeat the last command, except that pairs after an M's
            // first become lines, as SVG has it.
            takeSegment(cr, command, data);
            if (command == 'M') command = 'L';
        }
    }
}

void rectangle(cairo_t* cr, Rect box) { cairo_rectangle(cr, box.x, box.y, box.w, box.h); }

void roundedRect(cairo_t* cr, Rect box, double radius) {
    // At most half the shorter side: a 40 by 10 box with radius 8 gets 5, which makes its ends
    // half circles.
    const double r = std::min({radius, box.w / 2, box.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cr, box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cr, box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, Point centre, double radius) {
    arc(cr, centre, radius, 0, 360);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Point centre, double rx, double ry, double degrees) {
    // A scale of 0 would put the Cairo context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, radians(degrees));
    cairo_scale(cr, rx, ry);
    circle(cr, {}, 1);
    // The path stays when the transform goes, so a later stroke has an even width all round.
    cairo_restore(cr);
}

void arc(cairo_t* cr, Point centre, double radius, double fromDegrees, double toDegrees) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, radians(fromDegrees), radians(toDegrees));
}

void sector(cairo_t* cr, Point centre, double inner, double outer, double fromDegrees, double toDegrees) {
    arc(cr, centre, outer, fromDegrees, toDegrees);
    // Runs backwards from the end angle; Cairo adds the straight side between the two arcs.
    cairo_arc_negative(cr, centre.x, centre.y, inner, radians(toDegrees), radians(fromDegrees));
    cairo_close_path(cr);
}

void star(cairo_t* cr, Point centre, int tips, double outer, double inner, double degrees) {
    // Corners alternate between the two radii, 180 / tips degrees apart: 36 for five tips.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * tips; ++i)
        lineTo(cr, polar(centre, i % 2 ? inner : outer, degrees - 90 + i * 180.0 / tips));
    cairo_close_path(cr);
}

void sparkle(cairo_t* cr, Point centre, double radius) {
    moveTo(cr, polar(centre, radius, 0));
    for (int angle = 0; angle < 360; angle += 90) {
        // Serving as both controls, this point near the centre pulls the side inwards.
        const Point waist = polar(centre, radius * 0.12, angle + 45);
        curveTo(cr, waist, waist, polar(centre, radius, angle + 90));
    }
    cairo_close_path(cr);
}

}  // namespace art
