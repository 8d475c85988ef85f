/*
 * Turns lists of points into smooth outlines and fills those as ink with cairo. spline flattens
 * the points into short steps, and openCurve and closedCurve are built on it. ribbon gives a spine
 * a varying width, which tube uses for solid shapes and brushStroke for single strokes.
 * brushOutline instead offsets a closed curve to both sides and fills the band between. Filling
 * relies on direction: solid outlines run clockwise, and a reversed one cuts a hole.
 */
#include "figures/brush.h"

#include <algorithm>
#include <cmath>

#include "kit/paint.h"

namespace art {
namespace {

constexpr int kStepsPerSpan = 8;
constexpr double kHandleShare = 0.37;  // of a span's length: four points then make a near circle
constexpr double kSamePlace = 1e-6;

double span(Point a, Point b) { return length(b - a); }

// Points that coincide give a zero vector instead of a division by zero, and tangent relies on
// this at doubled points.
Point heading(Point from, Point to) {
    const double distance = span(from, to);
    return distance < kSamePlace ? Point{0, 0} : (to - from) * (1 / distance);
}

// Both neighbours count equally, however far away they are, because their headings have unit
// length before they are added. If one neighbour coincides with `at`, the other alone sets the
// direction.
Point tangent(Point before, Point at, Point after) { return heading({0, 0}, heading(before, at) + heading(at, after)); }

Curve spline(const std::vector<Point>& through, bool closed) {
    const int count = static_cast<int>(through.size());
    const auto at = [&](int i) { return through[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Curve curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point from = at(i), to = at(i + 1);
        const double handle = span(from, to) * kHandleShare;
        // This is what makes a doubled point a corner: in a, b, b, c the empty span is skipped,
        // the curve arrives at b along a to b and leaves along b to c.
        if (handle < kSamePlace) continue;
        const Point out = from + tangent(at(i - 1), from, to) * handle;
        const Point in = to - tangent(from, to, at(i + 2)) * handle;
        // The steps stop at t = 7/8, since the next span starts with this one's end. An open curve
        // therefore needs its last point added after the loop.
        for (int step = 0; step < kStepsPerSpan; ++step) {
            const double t = static_cast<double>(step) / kStepsPerSpan, u = 1 - t;
            curve.push_back(from * (u * u * u) + out * (3 * u * u * t) + in * (3 * u * t * t) + to * (t * t * t));
        }
    }
    if (!closed && count > 0) curve.push_back(through.back());
    return curve;
}

// Sums the signed area. With y pointing down, a positive sum means clockwise on the screen, so
// only a negative one is reversed.
Curve clockwise(Curve curve) {
    double area = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        const Point a = curve[i], b = curve[(i + 1) % curve.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::ranges::reverse(curve);
    return curve;
}

// The outline of a stroke whose radius is a function of the share of its length.
Curve ribbon(const Curve& spine, const std::function<double(double)>& radiusAt) {
    constexpr int kCapSteps = 8;
    if (spine.size() < 2) return {};
    const size_t last = spine.size() - 1;
    std::vector<double> along{0};
    for (size_t i = 0; i < last; ++i) along.push_back(along.back() + span(spine[i], spine[i + 1]));
    // A spine without length would make the shares below divide by zero.
    if (along.back() < kSamePlace) return {};

    Curve left, right;
    for (size_t i = 0; i <= last; ++i) {
        const Point ahead = tangent(spine[i == 0 ? 0 : i - 1], spine[i], spine[std::min(i + 1, last)]);
        const Point side = Point{ahead.y, -ahead.x} * radiusAt(along[i] / along.back());
        left.push_back(spine[i] + side);
        right.push_back(spine[i] - side);
    }
    // Swings the last point of the outline half a turn about `centre`, leaving out both ends
    // because the sides already hold them. It reads left.back(), so each cap must be added right
    // after the side it continues.
    const auto addCap = [&](Point centre) {
        const Point side = left.back() - centre;
        for (int step = 1; step < kCapSteps; ++step) left.push_back(centre + turned(side, 180.0 * step / kCapSteps));
    };
    addCap(spine.back());
    left.insert(left.end(), right.rbegin(), right.rend());
    addCap(spine.front());
    return clockwise(std::move(left));
}

}  // namespace

Curve openCurve(const std::vector<Point>& through) { return spline(through, false); }

Curve closedCurve(const std::vector<Point>& through) { return clockwise(spline(through, true)); }

// With positive radii the growing angle already runs clockwise on the screen, so no reversal is
// needed.
Curve oval(Point centre, double radiusX, double radiusY, double degrees) {
    constexpr int kSteps = 36;
    Curve curve;
    for (int step = 0; step < kSteps; ++step) {
        const double angle = 2 * kPi * step / kSteps;
        curve.push_back(centre + turned({radiusX * std::cos(angle), radiusY * std::sin(angle)}, degrees));
    }
    return curve;
}

// The radii become knots of a smooth profile that is looked up by index: three radii give 17
// samples, and a share of 0.5 lands on sample 8, the middle radius. At least one radius is
// required.
Curve tube(const Curve& spine, const std::vector<double>& radii) {
    std::vector<Point> knots;
    knots.reserve(radii.size());
    for (const double radius : radii) knots.push_back({static_cast<double>(knots.size()) * 100, radius});
    const Curve profile = openCurve(knots);
    return ribbon(spine, [&](double share) {
        const double place = share * static_cast<double>(profile.size() - 1);
        const auto index = static_cast<size_t>(place);
        return std::lerp(profile[index].y, profile[std::min(index + 1, profile.size() - 1)].y,
                         place - std::floor(place));
    });
}

Curve warped(Curve curve, const std::function<Point(Point)>& warp) {
    std::ranges::transform(curve, curve.begin(), warp);
    return curve;
}

Point turned(Point point, double degrees) {
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

void traceCurve(cairo_t* cr, const Curve& curve) {
    // Without a new sub-path, the first cairo_line_to would draw a line from the previous curve.
    cairo_new_sub_path(cr);
    for (const Point point : curve) cairo_line_to(cr, point.x, point.y);
    cairo_close_path(cr);
}

void brushStroke(cairo_t* cr, const Curve& curve, double width, Color color, Taper taper) {
    traceCurve(cr, ribbon(curve, [&](double share) {
                   // The brush is pressed hardest a little before the middle, as a hand does it.
                   const double phase = std::pow(share, 0.8);
                   // The switch of tips causes no jump, because at a phase of 0.5 the sine is 1
                   // and the tip has no weight. That point lies at a share of about 0.42.
                   const double tip = phase < 0.5 ? taper.start : taper.end;
                   return width / 2 * std::lerp(tip, 1.0, std::sin(kPi * phase));
               }));
    fill(cr, color);
}

void brushOutline(cairo_t* cr, const Curve& curve, double width, Color color,
                  const std::function<double(Point)>& pressure) {
    constexpr Point kShadeSide{-0.5, 0.86};
    constexpr double kCornerCosine = 0.85;
    const size_t count = curve.size();
    if (count < 3) return;
    Curve outer, inner;
    for (size_t i = 0; i < count; ++i) {
        const Point before = curve[(i + count - 1) % count], at = curve[i], after = curve[(i + 1) % count];
        // This normal points outward only on a clockwise curve; on another the heavy side would be
        // swapped.
        const Point ahead = tangent(before, at, after), outward{ahead.y, -ahead.x};
        const double shade = outward.x * kShadeSide.x + outward.y * kShadeSide.y;
        // The tremor depends on position and width alone, so the same curve always gets the same
        // line. `width` must not be zero.
        const double tremor = std::sin((at.x * 0.31 + at.y * 0.43) / width);
        const double radius = width / 2 * (1 + 0.3 * shade + 0.17 * tremor) * (pressure ? pressure(at) : 1);
        outer.push_back(at + outward * radius);
        inner.push_back(at - outward * radius);
        const Point in = heading(before, at), out = heading(at, after);
        // At sharp turns the offset sides leave the corner thin, so a dot of the same radius
        // rounds it off.
        if (in.x * out.x + in.y * out.y < kCornerCosine) traceCurve(cr, oval(at, radius, radius));
    }
    // Running against the outer edge, the inner one keeps the middle of the shape free of ink.
    std::ranges::reverse(inner);
    traceCurve(cr, outer);
    traceCurve(cr, inner);
    fill(cr, color);
}

}  // namespace art
