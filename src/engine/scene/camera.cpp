/*
 * Maps points of the world to the window, either flat or in perspective, and finds the cameras
 * that a mask selects.
 */
#include "engine/scene/camera.h"

#include <numbers>

#include "engine/scene/director.h"

namespace engine {

void Camera::lookAt(Vec3 eye, Vec3 target, Vec3 up) {
    eye_ = eye;
    forward_ = normalized(target - eye);
    // The given up must not be parallel to the view, or this cross product is zero.
    right_ = normalized(cross(forward_, up));
    // Already of unit length, since the other two are perpendicular units.
    up_ = cross(right_, forward_);
}

std::optional<Projection> Camera::project(Vec3 point) const {
    if (!perspective_) return Projection{{point.x, point.y}};

    const Vec3 offset = point - eye_;
    const float depth = dot(offset, forward_);
    if (depth < perspective_->nearPlane || depth > perspective_->farPlane) return {};

    const float halfAngle = perspective_->fieldOfViewDegrees / 2 * std::numbers::pi_v<float> / 180;
    // The height in view at that depth: 60 degrees at depth 100 gives about 115.5 units, so a
    // window 1136 points high shows about 9.8 points per unit.
    const float viewHeight = 2 * depth * std::tan(halfAngle);
    const float viewWidth = viewHeight * perspective_->aspectRatio;
    const Size window = director().windowSize();
    return Projection{window.at(0.5f + dot(offset, right_) / viewWidth, 0.5f + dot(offset, up_) / viewHeight),
                      window.height / viewHeight};
}

std::vector<const Camera*> camerasSeeing(Node& node, CameraMask mask) {
    std::vector<const Camera*> cameras;
    if (Scene* scene = node.scene()) {
        scene->forEachNode([&](Node& candidate) {
            const auto* camera = dynamic_cast<const Camera*>(&candidate);
            if (camera && (camera->flag() & mask) != 0) cameras.push_back(camera);
        });
    }
    return cameras;
}

}  // namespace engine
