/*
 * Builds the services from the options, in the order the members are declared; the allocator's
 * setting is made before them all.
 */
#include "engine/runtime.h"

#include "engine/platform/start_up.h"

namespace engine {

Runtime::AllocatorSetting::AllocatorSetting() { returnLargeBlocksAtOnce(); }

Runtime::Runtime(RuntimeOptions options)
    : files_(options.assetFolder, options.dataFolder),
      store_(options.dataFolder),
      audio_(std::move(options.audioBackend)),
      renderer_(options.windowSize),
      director_(options.windowSize) {}

}  // namespace engine
