/*
 * Keeps a tree of nodes in drawing order and turns each node's placement into transforms. Both
 * adopt() and setZ() go through insertByZ(), so children_ stays sorted by z, and visiting and
 * painting can split it at z 0. The parent owns its children, while parent_ is a plain back
 * pointer that is set on insertion and reset when the child is taken out or the parent dies.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/scene.h"

namespace engine {

Node::~Node() {
    for (const NodePtr& node : children_) node->parent_ = nullptr;  // a child may be held a moment longer
}

Node& Node::adopt(NodePtr node, const Placement& placement) {
    assert(!node->parent_ && !node->isRemoved_);
    Node& added = *node;
    added.tag_ = placement.tag;
    // A child tagged 5 gets z 5 by default. The test for kNoTag matters because its value, -1,
    // would put an untagged child behind its parent.
    added.z_ = placement.z.value_or(placement.tag == kNoTag ? 0 : placement.tag);
    added.position_ = placement.at;
    added.anchor_ = placement.anchor.value_or(added.anchor_);
    added.scale_ = placement.scale;
    added.rotation_ = placement.rotation;
    added.setOpacity(placement.opacity.value_or(added.opacity_));
    added.color_ = placement.color.value_or(added.color_);
    insertByZ(std::move(node));
    return added;
}

void Node::remove() {
    // Marks the whole subtree, so that a Ref to a descendant reads as empty even while a shared
    // pointer still keeps it alive.
    forEachNode([](Node& node) {
        node.isRemoved_ = true;
        node.actions_.stopAll();
        node.timers_.clear();
    });
    // This may drop the last owner and destroy the node, so nothing after it may touch a member.
    if (parent_) takeFromParent();
}

bool Node::removeChild(int tag) {
    Node* node = firstTagged(tag);
    if (!node) return false;
    node->remove();
    return true;
}

Scene* Node::scene() { return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this); }

void Node::setZ(int z) {
    z_ = z;
    // The owner is copied first because takeFromParent() resets parent_.
    if (Node* owner = parent_) owner->insertByZ(takeFromParent());
}

Node* Node::firstTagged(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::insertByZ(NodePtr node) {
    node->parent_ = this;
    // The upper bound lies behind equals: a new z 0 among 0, 0, 2 goes to index 2.
    const auto place = std::ranges::upper_bound(children_, node->z_, {}, &Node::z_);
    children_.insert(place, std::move(node));
}

NodePtr Node::takeFromParent() {
    // Held before the erase, which could otherwise destroy the node while this method still runs.
    NodePtr self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, kTransparent, kOpaque); }

Transform Node::toParent() const {
    return Transform::placing(size().at(anchor_.x, anchor_.y), scale_, rotation_, position_);
}

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

// The node's own scale and rotation turn about the anchor, so only the parent's transform counts.
Vec2 Node::windowPosition() const { return parent_ ? parent_->toWindow() * position_ : position_; }

void Node::run(Action action, int actionTag) { actions_.start(std::move(action), actionTag); }

void Node::rerun(Action action, int actionTag) {
    stop(actionTag);
    run(std::move(action), actionTag);
}

void Node::after(float seconds, Callback callback, std::string_view key) {
    timers_.add(seconds, false, std::move(callback), key);
}

void Node::every(float seconds, Callback callback, std::string_view key) {
    timers_.add(seconds, true, std::move(callback), key);
}

void Node::paintTree(Painter& painter, const Transform& parentToWindow) {
    // A transparent node with children goes on, since they have an opacity of their own.
    if (opacity_ == kTransparent && children_.empty()) return;
    const Transform transform = parentToWindow * toParent();
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->paintTree(painter, transform);
    if (opacity_ != kTransparent) paint(painter, transform);
    for (; next != children_.end(); ++next) (*next)->paintTree(painter, transform);
}

}  // namespace engine
