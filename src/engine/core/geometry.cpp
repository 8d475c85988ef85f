/*
 * Builds and inverts the transforms that place one space in another.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

Transform Transform::placing(Vec2 pivot, Scale scale, float degrees, Vec2 position) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // With y up, minus the sine makes the turn clockwise: at 90 degrees the x axis points to
        // (0, -1).
        result.axisX = Vec2{cosine, -sine} * scale.x;
        result.axisY = Vec2{sine, cosine} * scale.y;
    }
    // Takes off where the turned and scaled pivot would land, so that the pivot itself maps to
    // `position`.
    result.origin = position - result.direction(pivot);
    return result;
}

Transform Transform::inverse() const {
    const float area = axisX.x * axisY.y - axisX.y * axisY.x;
    const float factor = area != 0 ? 1 / area : std::numeric_limits<float>::quiet_NaN();
    Transform result{Vec2{axisY.y, -axisX.y} * factor, Vec2{-axisY.x, axisX.x} * factor, {}};
    result.origin = result.direction(origin) * -1;
    return result;
}

}  // namespace engine
