#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/action/action_runner.h"
#include "engine/action/timer_queue.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/input/key.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
class Painter;
class Scene;

using NodePtr = std::shared_ptr<Node>;

inline constexpr int kNoTag = -1;

// Where and how a new child stands. What is left out keeps its default.
struct Placement {
    int tag = kNoTag;
    std::optional<int> z;  // the tag unless given; 0 without a tag
    Vec2 at;
    std::optional<Vec2> anchor;
    Scale scale;
    float rotation = 0;
    std::optional<int> opacity;
    std::optional<Color> color;
};

// One element of a scene's tree. A parent owns its children; everyone else holds a Ref.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // ---- Tree

    // Makes a T from `args` and adds it as a child.
    template <std::derived_from<Node> T, class... Args>
    T& add(const Placement& placement, Args&&... args) {
        return static_cast<T&>(adopt(std::make_shared<T>(std::forward<Args>(args)...), placement));
    }
    Node& adopt(NodePtr node, const Placement& placement = {});

    // Takes the node out of its scene for good, with its children, actions and timers.
    void remove();
    // Removes the first child with that tag, and tells whether there was one.
    bool removeChild(int tag);
    bool isRemoved() const { return isRemoved_; }

    // The first child with that tag, if it is a T; else null.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(firstTagged(tag));
    }
    // Follows tags from child to grandchild; null if any is missing.
    template <class T = Node>
    T* find(std::initializer_list<int> path) {
        Node* node = this;
        for (const int tag : path) node = node ? node->firstTagged(tag) : nullptr;
        return dynamic_cast<T*>(node);
    }
    // This node and its descendants that `isWanted`, in drawing order, kept alive for the caller.
    template <std::predicate<const Node&> Predicate>
    std::vector<NodePtr> collect(Predicate isWanted) {
        std::vector<NodePtr> found;
        forEachNode([&](Node& node) {
            if (isWanted(node)) found.push_back(node.shared_from_this());
        });
        return found;
    }
    // Visits this node and its descendants in drawing order. The visitor must not change the tree.
    void forEachNode(const std::invocable<Node&> auto& visit) {
        auto next = children_.begin();
        for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->forEachNode(visit);
        visit(*this);
        for (; next != children_.end(); ++next) (*next)->forEachNode(visit);
    }

    // In drawing order: by z, ties in the order added.
    const std::vector<NodePtr>& children() const { return children_; }
    Node* parent() const { return parent_; }
    // The scene at the root of the tree, if there is one.
    Scene* scene();

    int tag() const { return tag_; }
    int z() const { return z_; }
    // Moves the node above its siblings of that z.
    void setZ(int z);

    // ---- Place and look. Opacity and colour are not passed to children.

    // Where the anchor lies, from the parent's bottom-left corner.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 shares) { anchor_ = shares; }
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // From the node's own space into its parent's, and into the window's.
    Transform toParent() const;
    Transform toWindow() const;
    // Where the anchor lies in the window.
    Vec2 windowPosition() const;

    // ---- Time. What is started during a step first advances in the next one.

    void run(Action action, int actionTag = kNoTag);
    // Runs the action in place of whatever runs under that tag.
    void rerun(Action action, int actionTag);
    void stop(int actionTag) { actions_.stop(actionTag); }
    void stopAllActions() { actions_.stopAll(); }
    bool isRunning(int actionTag) const { return actions_.isRunning(actionTag); }
    int actionCount() const { return actions_.count(); }

    // One-shot and repeating timers. Each call makes a timer of its own; a key is only needed to cancel it.
    void after(float seconds, Callback callback, std::string_view key = {});
    void every(float seconds, Callback callback, std::string_view key = {});
    template <std::derived_from<Node> Self>
    void after(float seconds, void (Self::*method)(), std::string_view key = {}) {
        after(seconds, bound(method), key);
    }
    template <std::derived_from<Node> Self>
    void every(float seconds, void (Self::*method)(), std::string_view key = {}) {
        every(seconds, bound(method), key);
    }
    void cancelTimer(std::string_view key) { timers_.cancel(key); }
    int timerCount() const { return timers_.count(); }

    // Switches the call of update() in every step on or off.
    void setUpdating(bool isOn) { isUpdating_ = isOn; }
    virtual void update(float /*seconds*/) {}

    // ---- Input, in window points. A node hears nothing until it asks to.

    void setTakesTouches(bool isOn) { takesTouches_ = isOn; }
    bool takesTouches() const { return takesTouches_; }
    // Returns true to claim the touch.
    virtual bool onTouchBegan(Vec2 /*location*/) { return false; }
    virtual void onTouchMoved(Vec2 /*location*/) {}
    virtual void onTouchEnded(Vec2 /*location*/) {}

    void setTakesKeys(bool isOn) { takesKeys_ = isOn; }
    bool takesKeys() const { return takesKeys_; }
    virtual void onKeyReleased(Key /*key*/) {}

    // ---- Drawing

    // Draws the children below z 0, the node itself, then the other children.
    virtual void paintTree(Painter& painter, const Transform& parentToWindow);

protected:
    // Draws the node itself. Not called while it is transparent.
    virtual void paint(Painter& /*painter*/, const Transform& /*toWindow*/) {}

private:
    friend class Scene;  // which steps the actions, timers and updates of its nodes

    template <class Self>
    Callback bound(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    Node* firstTagged(int tag) const;
    void insertByZ(NodePtr node);
    NodePtr takeFromParent();

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    int tag_ = kNoTag;
    int z_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Scale scale_;
    float rotation_ = 0;
    int opacity_ = kOpaque;
    Color color_;

    bool isRemoved_ = false;
    bool isUpdating_ = false;
    bool takesTouches_ = false;
    bool takesKeys_ = false;
    ActionRunner actions_;
    TimerQueue timers_;
};

}  // namespace engine
