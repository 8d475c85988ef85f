/*
 * Hands out memory for pixels, aligning blocks of 1 MiB or more to 2 MiB and throwing
 * std::bad_alloc on failure.
 */
#include "engine/render/pixel_memory.h"

#include <sys/mman.h>

#include <new>

namespace engine {

void* allocatePixels(std::size_t bytes) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const bool isLarge = bytes >= kHugePage / 2;
    // aligned_alloc wants a multiple of the alignment, so 3 MiB becomes 4.
    const std::size_t wholePages = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = isLarge ? std::aligned_alloc(kHugePage, wholePages) : std::malloc(bytes);
    if (!block) throw std::bad_alloc();
    if (isLarge) madvise(block, wholePages, MADV_HUGEPAGE);  // only a hint
    return block;
}

}  // namespace engine
