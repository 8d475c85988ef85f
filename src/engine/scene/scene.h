#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {

class PhysicsWorld;

// The root of a tree of nodes. Child 0 is its camera, child 1 its layer.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;

    // Child 1, or null.
    Node* layer() const;

    // Gives the scene a physics world whose time runs `speed` times as fast.
    void enablePhysics(Vec2 gravity, float speed);
    PhysicsWorld* physics() const { return physics_.get(); }

    // Advances every node: all actions, then all timers, then the updates, then the physics.
    void step(float seconds);

    // What other cameras see lies over the flat nodes.
    void paintTree(Painter& painter, const Transform& parentToWindow) override;

private:
    std::unique_ptr<PhysicsWorld> physics_;
};

using ScenePtr = std::shared_ptr<Scene>;

// A scene around the given layer; without one it stays empty.
ScenePtr makeScene(NodePtr layer);

}  // namespace engine
