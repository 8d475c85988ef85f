#pragma once

#include <algorithm>
#include <array>

#include "engine/core/geometry.h"

namespace engine {

// An upright rectangle given by its edges, so that neighbours can share an edge exactly.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    // Also true of edges that are not numbers.
    constexpr bool isEmpty() const { return !(left < right && bottom < top); }
    constexpr float area() const { return isEmpty() ? 0 : width() * height(); }
    constexpr bool contains(const Bounds& other) const {
        return left <= other.left && bottom <= other.bottom && other.right <= right && other.top <= top;
    }
    constexpr Bounds grown(float margin) const {
        return {left - margin, bottom - margin, right + margin, top + margin};
    }

    // What lies in both.
    friend constexpr Bounds operator&(const Bounds& a, const Bounds& b) {
        return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                std::min(a.top, b.top)};
    }
    // The smallest that holds both.
    friend constexpr Bounds operator|(const Bounds& a, const Bounds& b) {
        if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
        return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
                std::max(a.top, b.top)};
    }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

constexpr Bounds boundsOf(Size size) { return {0, 0, size.width, size.height}; }

// Four corners, in order around the shape.
using Quad = std::array<Vec2, 4>;

constexpr Quad corners(const Transform& transform, const Bounds& bounds) {
    return {transform * Vec2{bounds.left, bounds.bottom}, transform * Vec2{bounds.right, bounds.bottom},
            transform * Vec2{bounds.right, bounds.top}, transform * Vec2{bounds.left, bounds.top}};
}

constexpr Bounds boundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
            std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

// Stretches `from` onto `to`.
constexpr Transform mapping(const Bounds& from, const Bounds& to) {
    const Scale scale{to.width() / from.width(), to.height() / from.height()};
    return {{scale.x, 0}, {0, scale.y}, {to.left - from.left * scale.x, to.bottom - from.bottom * scale.y}};
}

// Parts of a picture are given in shares of its width and height.
inline constexpr Bounds kWholePicture{0, 0, 1, 1};

}  // namespace engine
