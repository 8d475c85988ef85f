#pragma once

#include <initializer_list>
#include <source_location>

#include "common/engine.h"

namespace plovik {

// Finds a node that set-up has built, by its path of tags. If it is missing, the log says who wanted which.
template <class T = Sprite>
T* required(Node& root, std::initializer_list<int> path, const char* name,
            std::source_location caller = std::source_location::current()) {
    T* node = root.find<T>(path);
    if (!node) trace("%s %s NULL", caller.function_name(), name);
    return node;
}

}  // namespace plovik
