#pragma once

#include <concepts>

namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// A point or an offset, in points. The origin is at the bottom left and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

constexpr float lerp(float from, float to, float share) { return from * (1 - share) + to * share; }
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) { return {lerp(from.x, to.x, share), lerp(from.y, to.y, share)}; }

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    // The point at the given shares of the width and the height.
    constexpr Vec2 at(float shareX, float shareY) const { return {width * shareX, height * shareY}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }

    friend constexpr bool operator==(Size, Size) = default;
};

// A factor for each axis; one number stands for both.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto both) : Scale(both, both) {}
    constexpr Scale(Number auto sx, Number auto sy) : x(static_cast<float>(sx)), y(static_cast<float>(sy)) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    // The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return origin.x <= point.x && point.x <= origin.x + size.width && origin.y <= point.y &&
               point.y <= origin.y + size.height;
    }
};

// Maps points of one space into another: the images of the two unit axes and of the origin.
struct Transform {
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 origin;

    // Scales and turns (degrees, clockwise) about `pivot`, then puts the pivot at `position`.
    static Transform placing(Vec2 pivot, Scale scale, float degrees, Vec2 position);

    constexpr Vec2 direction(Vec2 offset) const { return axisX * offset.x + axisY * offset.y; }
    constexpr Vec2 operator*(Vec2 point) const { return origin + direction(point); }
    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.axisX), direction(inner.axisY), *this * inner.origin};
    }
    // The way back. A flattened space has none: its points come out as NaN, which no rectangle contains.
    Transform inverse() const;
};

// Anchors, as shares of a node's size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
