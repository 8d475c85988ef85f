#pragma once

#include <cstddef>
#include <cstdlib>

namespace engine {

// Memory for std::free. A large block is asked for in huge pages: touching a picture's thousand small pages for the
// first time takes longer than decoding it.
void* allocatePixels(std::size_t bytes);

template <class T>
struct PixelAllocator {
    using value_type = T;

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixels(count * sizeof(T))); }
    void deallocate(T* block, std::size_t /*count*/) { std::free(block); }

    friend bool operator==(PixelAllocator, PixelAllocator) = default;
};

}  // namespace engine
