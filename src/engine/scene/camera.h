#pragma once

#include <optional>

#include "engine/core/vec3.h"
#include "engine/scene/node.h"

namespace engine {

// Each camera has one flag. What is drawn in three dimensions has a mask: the flags of the cameras that see it.
using CameraMask = unsigned;
inline constexpr CameraMask kDefaultCamera = 1;
inline constexpr CameraMask kFirstUserCamera = 2;

struct Perspective {
    float fieldOfViewDegrees = 60;  // from the bottom to the top
    float aspectRatio = 1;          // width over height
    float nearPlane = 1;
    float farPlane = 1000;
};

// Where a point of the world appears, and how large things are there: enough to draw a sprite that faces the camera.
struct Projection {
    Vec2 windowPoint;
    float pointsPerUnit = 1;
};

// A point of view. The one that every scene starts with looks straight at the window, and sees all flat nodes.
class Camera : public Node {
public:
    Camera() = default;
    Camera(Perspective perspective, CameraMask flag) : perspective_(perspective), flag_(flag) {}

    CameraMask flag() const { return flag_; }
    // Puts a perspective camera at `eye`.
    void lookAt(Vec3 eye, Vec3 target, Vec3 up);
    // Nothing for a point before the near plane or beyond the far one.
    std::optional<Projection> project(Vec3 point) const;

private:
    std::optional<Perspective> perspective_;
    CameraMask flag_ = kDefaultCamera;
    Vec3 eye_;
    Vec3 right_{1, 0, 0};
    Vec3 up_{0, 1, 0};
    Vec3 forward_{0, 0, -1};
};

// The cameras in the node's scene whose flag is in the mask.
std::vector<const Camera*> camerasSeeing(Node& node, CameraMask mask);

}  // namespace engine
