#include "engine/runtime.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : files_(options.assetFolder, options.dataFolder), renderer_(options.windowSize), director_(options.windowSize) {}

}  // namespace engine
