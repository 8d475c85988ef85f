#pragma once

#include <iterator>

#include "common/engine.h"
#include "common/game_scene.h"

namespace plovik {

// Follows tags to a node that ought to be there. If it is not, the log says who missed it, and the result is null.
template <class T = Node>
T* findOrLog(Node& root, std::initializer_list<int> path, const char* name = "node",
             const char* caller = __builtin_FUNCTION()) {
    T* node = root.find<T>(path);
    if (!node) {
        trace("%s::%s() finds no %s with tag [%d]", GameScene::classHolding(root), caller, name,
              *std::prev(path.end()));
    }
    return node;
}

// Removes a child that ought to be there; only its absence is worth a line in the log.
inline bool removeOrLog(Node& parent, int tag, const char* caller = __builtin_FUNCTION()) {
    const bool removed = parent.removeChild(tag);
    if (!removed) {
        trace("%s::%s() finds no node with tag [%d] to remove", GameScene::classHolding(parent), caller, tag);
    }
    return removed;
}

// Removes a child, and logs how that went either way.
inline void removeAndLog(Node& parent, int tag, const char* caller = __builtin_FUNCTION()) {
    if (removeOrLog(parent, tag, caller)) {
        trace("%s::%s() removes the node with tag [%d]", GameScene::classHolding(parent), caller, tag);
    }
}

}  // namespace plovik
