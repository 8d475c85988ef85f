#pragma once

#include <cstdlib>
#include <memory>

namespace engine {

// Points at a node without owning it, and reads as empty once that node has been removed or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : Ref(&node) {}
    Ref(T* node) : node_(node) {
        if (node) life_ = node->weak_from_this();
    }

    T* get() const { return life_.expired() || node_->isRemoved() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }

    // Only for a node that is known to be there.
    T& operator*() const {
        T* node = get();
        if (!node) std::abort();
        return *node;
    }
    T* operator->() const { return &**this; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
