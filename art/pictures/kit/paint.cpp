/*
 * Builds Cairo patterns from colour stops and paints the current path, or the whole clip, with
 * them. The gradients share withStops, except the conic one, which is assembled from mesh patches
 * coloured by colorAt. Filling, stroking and erasing use up the path, so a shape must be built
 * anew for each.
 */
#include "kit/paint.h"

#include "kit/shapes.h"

namespace art {
namespace {

Paint withStops(cairo_pattern_t* gradient, const Stops& stops) {
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
    return Paint(gradient);
}

// Stops must be non-empty and in rising order. Before the first or past the last, the end colour
// holds. A match lies strictly after t, so the divisor is positive even when two stops coincide.
Color colorAt(const Stops& stops, double t) {
    const Stop* before = &stops.front();
    for (const Stop& stop : stops) {
        if (stop.at > t) {
            return &stop == before ? stop.color
                                   : before->color.mix(stop.color, (t - before->at) / (stop.at - before->at));
        }
        before = &stop;
    }
    return before->color;
}

}  // namespace

// Points are rotated first, then scaled, then moved: with scale 2 and 90 degrees, (1, 0) lands 2
// below the origin.
Saved::Saved(cairo_t* cr, Point origin, double scale, double degrees) : Saved(cr) {
    cairo_translate(cr, origin.x, origin.y);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, radians(degrees));
}

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a)) {}

Paint linear(Point from, Point to, const Stops& stops) {
    return withStops(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

Paint vertical(double top, double bottom, const Stops& stops) { return linear({0, top}, {0, bottom}, stops); }

Paint radial(Point centre, double radius, const Stops& stops) { return radial(centre, radius, centre, stops); }

Paint radial(Point centre, double radius, Point focus, const Stops& stops) {
    return withStops(cairo_pattern_create_radial(focus.x, focus.y, 0, centre.x, centre.y, radius), stops);
}

Paint conic(Point centre, double radius, const Stops& stops) {
    constexpr int kWedges = 72;
    constexpr double kOverhang = 1.02;  // the wedges' straight ends must clear the circle
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    for (int i = 0; i < kWedges; ++i) {
        const double from = 1.0 * i / kWedges, to = (i + 1.0) / kWedges;
        cairo_mesh_pattern_begin_patch(mesh);
        // The centre is both first and last corner, so a four-cornered patch becomes a 5-degree
        // wedge with one colour along each straight side. A seam shows at the x axis unless the
        // first and last stops match.
        for (Point p : {centre, polar(centre, radius * kOverhang, from * 360),
                        polar(centre, radius * kOverhang, to * 360), centre}) {
            cairo_mesh_pattern_line_to(mesh, p.x, p.y);
        }
        for (unsigned corner = 0; corner < 4; ++corner) {
            const Color c = colorAt(stops, corner < 2 ? from : to);
            cairo_mesh_pattern_set_corner_color_rgba(mesh, corner, c.r, c.g, c.b, c.a);
        }
        cairo_mesh_pattern_end_patch(mesh);
    }
    return Paint(mesh);
}

const Stops& goldStops() {
    static const Stops stops{{0, rgb(0xfff8d0)},    {0.3, rgb(0xf7d468)}, {0.5, rgb(0xd99f2b)},
                             {0.56, rgb(0xb87a18)}, {0.8, rgb(0xefc250)}, {1, rgb(0xffeca8)}};
    return stops;
}

const Stops& chromeStops() {
    static const Stops stops{{0, rgb(0xffffff)},    {0.3, rgb(0xd3dbe6)}, {0.5, rgb(0x8994a6)},
                             {0.56, rgb(0x4b5364)}, {0.8, rgb(0xb4bdcb)}, {1, rgb(0xf2f5fa)}};
    return stops;
}

void fill(cairo_t* cr, const Paint& paint) {
    cairo_set_source(cr, paint.pattern());
    cairo_fill(cr);
}

void stroke(cairo_t* cr, const Paint& paint, double width) {
    cairo_set_source(cr, paint.pattern());
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillAndStroke(cairo_t* cr, const Paint& inside, const Paint& edge, double width) {
    cairo_set_source(cr, inside.pattern());
    // The fill keeps the path for the stroke, whose inner half then covers the fill's edge.
    cairo_fill_preserve(cr);
    stroke(cr, edge, width);
}

void erase(cairo_t* cr) {
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
}

void cover(cairo_t* cr, const Paint& paint) {
    cairo_set_source(cr, paint.pattern());
    cairo_paint(cr);
}

void glowSpot(cairo_t* cr, Point centre, double radius, Color color) {
    circle(cr, centre, radius);
    // Alpha reaches 0 at the circle itself, so no rim shows.
    fill(cr, radial(centre, radius,
                    {{0, color}, {0.3, color.alpha(0.62)}, {0.65, color.alpha(0.17)}, {1, color.alpha(0)}}));
}

}  // namespace art
