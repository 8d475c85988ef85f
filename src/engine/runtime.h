#pragma once

#include <string>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace engine {

struct RuntimeOptions {
    Size windowSize{640, 1136};
    std::string assetFolder;
    std::string dataFolder;
};

// The running engine: it owns every service, and there is one at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);

private:
    // Each may use those above it. The director comes last, so that the scenes go first.
    Files files_;
    Renderer renderer_;
    TextureCache textures_;
    Director director_;
};

}  // namespace engine
