#pragma once

#include "engine/scene/node.h"

namespace engine {

// A point of view. The one that every scene starts with looks straight at the window.
class Camera : public Node {};

}  // namespace engine
