#pragma once

// The part of the engine that every scene is written in. The game uses its names unqualified.

#include "engine/action/action.h"
#include "engine/core/format.h"
#include "engine/platform/log.h"
#include "engine/scene/button.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/storage/store.h"
#include "engine/text/label.h"

namespace plovik {

using namespace engine;

}  // namespace plovik
