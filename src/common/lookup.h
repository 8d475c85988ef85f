#pragma once

#include "common/engine.h"

namespace plovik {

// Follows tags to a node that ought to be there. If it is not, the log says who missed it, and the result is null.
template <class T = Node>
T* findOrLog(Node& root, std::initializer_list<int> path, const char* name = "node",
             const char* caller = __builtin_FUNCTION()) {
    T* node = root.find<T>(path);
    if (!node) trace("%s() finds no %s with tag [%d]", caller, name, *std::prev(path.end()));
    return node;
}

// Removes a child that ought to be there, and logs how that went.
inline void removeOrLog(Node& parent, int tag, const char* caller = __builtin_FUNCTION()) {
    trace("%s() %s tag [%d]", caller, parent.removeChild(tag) ? "removes the node with" : "finds no node with", tag);
}

}  // namespace plovik
