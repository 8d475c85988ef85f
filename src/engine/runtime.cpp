#include "engine/runtime.h"

#include <malloc.h>

namespace engine {
namespace {

// Left to itself, the allocator learns to keep blocks as large as pictures in the heap of each thread that decodes
// one, and over hours hoards several times what is in use. With a fixed limit they go back to the system when freed.
void returnLargeBlocksAtOnce() { mallopt(M_MMAP_THRESHOLD, 256 << 10); }

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : files_(options.assetFolder, options.dataFolder),
      store_(options.dataFolder),
      audio_(std::move(options.audioBackend)),
      renderer_(options.windowSize),
      director_(options.windowSize) {
    returnLargeBlocksAtOnce();
}

}  // namespace engine
