// Points and boxes in layout points. The origin is a picture's top-left corner, y runs down, and angles are degrees
// clockwise from the x axis.
#pragma once

#include <cmath>
#include <numbers>

namespace art {

inline constexpr double kPi = std::numbers::pi;

constexpr double radians(double degrees) { return degrees * kPi / 180; }

struct Point {
    double x = 0, y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
constexpr Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }
inline double length(Point p) { return std::hypot(p.x, p.y); }

// The point at `radius` from `centre` in the direction `degrees`.
inline Point polar(Point centre, double radius, double degrees) {
    return centre + Point{std::cos(radians(degrees)), std::sin(radians(degrees))} * radius;
}

struct Size {
    int width = 0, height = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    // The point at the given fractions of the width and the height.
    constexpr Point at(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double d) const { return inset(d, d); }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
};

constexpr Rect boxAround(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

}  // namespace art
