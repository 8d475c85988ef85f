#pragma once

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace engine {

// Box2D's tolerances suit things of 0.1 to 10 m; at this scale a radius of 9 points is 0.25 m.
inline constexpr float kPointsPerMetre = 36;

inline b2Vec2 toMetres(Vec2 points) { return {points.x / kPointsPerMetre, points.y / kPointsPerMetre}; }

// Ties one Box2D body to its node. All but the destructor and applyImpulse() need the node to be there.
class BodyLink {
public:
    BodyLink(Node& node, const BodyDef& definition) : node_(node), definition_(definition) {}
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;
    ~BodyLink();

    Node* node() const { return node_.get(); }
    bool isAwake() const { return body_->IsEnabled() && body_->IsAwake(); }

    void enter(b2World& world);
    void applyImpulse(Vec2 impulse);
    // Before a step of that length: takes over what the game has done to the node.
    void followNode(float seconds);
    // After a step: puts the node where its dynamic body has gone.
    void moveNode();

private:
    // Where a node stands in the window.
    struct Pose {
        Vec2 position;
        float degrees = 0;
        Scale scale;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    static Pose poseOf(const Node& node);
    bool isDynamic() const { return definition_.type == BodyType::Dynamic; }
    void buildShape(Scale scale);
    void applyMass();
    void jumpTo(const Pose& pose);
    void wakeNeighbours();

    Ref<Node> node_;
    BodyDef definition_;
    b2Body* body_ = nullptr;
    Pose pose_;
    Vec2 earlyImpulse_;
};

}  // namespace engine
