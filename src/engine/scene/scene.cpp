/*
 * Runs one step of time for a whole tree, and draws it. A step works on a list of busy nodes fixed
 * at its start, passing through it once per phase, so that callbacks may change the tree
 * meanwhile.
 */
#include "engine/scene/scene.h"

#include "engine/physics/physics_world.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"

namespace engine {

// Added first, so that it stays child 0 ahead of a later child of z 0.
Scene::Scene() { add<Camera>({}); }

Scene::~Scene() = default;

// Goes by place in drawing order, so a child with a z below 0 would shift what is found here.
Node* Scene::layer() const { return children().size() > 1 ? children()[1].get() : nullptr; }

void Scene::enablePhysics(Vec2 gravity, float speed) { physics_ = std::make_unique<PhysicsWorld>(gravity, speed); }

void Scene::step(float seconds) {
    // Taken before any callback runs: the list keeps removed nodes alive, and leaves out what starts in this step.
    const std::vector<NodePtr> busy =
        collect([](const Node& node) { return !node.actions_.isIdle() || !node.timers_.isIdle() || node.isUpdating_; });
    // Everything is admitted before the first callback can run, so what a callback starts waits
    // for the next step.
    for (const NodePtr& node : busy) {
        node->actions_.admit();
        node->timers_.admit(seconds);
    }
    for (const NodePtr& node : busy) node->actions_.advance(*node, seconds);
    for (const NodePtr& node : busy) node->timers_.fireDue();
    for (const NodePtr& node : busy) {
        // An earlier callback may have removed the node. Its actions and timers were emptied then,
        // but isUpdating_ stays set.
        if (node->isUpdating_ && !node->isRemoved_) node->update(seconds);
    }
    if (physics_) physics_->step(seconds);
}

void Scene::paintTree(Painter& painter, const Transform& parentToWindow) {
    Node::paintTree(painter, parentToWindow);
    painter.drawDeferred();
}

ScenePtr makeScene(NodePtr layer) {
    auto scene = std::make_shared<Scene>();
    if (layer) scene->adopt(std::move(layer));
    return scene;
}

}  // namespace engine
