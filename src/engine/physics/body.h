#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/geometry.h"

namespace engine {

class BodyLink;
class Node;

// Shapes are in their node's own units and centred on its anchor.
struct Circle {
    float radius = 0;
};
struct Box {
    Size size;
};

struct Material {
    float density = 1;  // mass of a square point
    float restitution = 0;
    float friction = 0;
};

enum class BodyType {
    Dynamic,  // moves its node
    Static,   // follows its node, wherever that or its parents go
};

inline constexpr std::uint16_t kAllCategories = 0xFFFF;

struct BodyDef {
    std::variant<Circle, Box> shape;
    BodyType type = BodyType::Dynamic;
    Material material;
    // Of a dynamic body; from the shape and the density unless given. Lengths are points.
    std::optional<float> mass;
    std::optional<float> moment;
    // Two bodies collide when each one's `collidesWith` shares a bit with the other's `category`.
    std::uint16_t category = kAllCategories;
    std::uint16_t collidesWith = kAllCategories;
};

// A handle to a body. It need not be kept, and does nothing once the body has gone with its node.
class Body {
public:
    Body() = default;
    explicit Body(std::weak_ptr<BodyLink> link) : link_(std::move(link)) {}

    // At the centre. For a mass of 1 it is the change of velocity, in points a second.
    void applyImpulse(Vec2 impulse) const;

private:
    std::weak_ptr<BodyLink> link_;
};

// Gives the node a body for the rest of its life. It takes part from the first step of a scene with physics that
// holds the node, so the node may be placed, or its layer put into the scene, afterwards.
Body attachBody(Node& node, const BodyDef& definition);

}  // namespace engine
