#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/animation.h"
#include "engine/scene/director.h"
#include "engine/storage/store.h"

namespace engine {

struct RuntimeOptions {
    Size windowSize{640, 1136};
    std::string assetFolder;
    std::string dataFolder;                      // empty: the store is kept in memory only
    std::unique_ptr<AudioBackend> audioBackend;  // null: silent
};

// The running engine: it owns every service, and there is one at a time.
class Runtime {
public:
    // Throws std::runtime_error, with a line for the player, if the data folder is in use or unreadable.
    explicit Runtime(RuntimeOptions options);

private:
    // Made first, since the allocator's setting is to be fixed before the renderer starts a thread.
    struct AllocatorSetting {
        AllocatorSetting();
    } allocatorSetting_;
    // Each may use those above it. The director comes last, so that the scenes go first.
    Files files_;
    Store store_;
    Audio audio_;
    Renderer renderer_;
    TextureCache textures_;
    AnimationCache animations_;
    Director director_;
    Subscription audioSteps_ = director_.onStep([this](float seconds) { audio_.step(seconds); });
};

}  // namespace engine
