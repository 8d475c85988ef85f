#pragma once

#include <cstdint>

namespace engine {

// A small random stream for decoration, which leaves the game's own draws alone.
// Its numbers are hashes of a counter, so any two seeds give unrelated streams.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed) : counter_(seed) {}

    std::uint32_t next() {
        std::uint32_t bits = counter_ += 0x9E3779B9;
        bits = (bits ^ bits >> 16) * 0x85EBCA6B;
        bits = (bits ^ bits >> 13) * 0xC2B2AE35;
        return bits ^ bits >> 16;
    }
    // Evenly within plus or minus `variance` of `middle`.
    float around(float middle, float variance) {
        if (variance == 0) return middle;
        return middle + variance * static_cast<float>(static_cast<std::int32_t>(next())) * 0x1p-31f;
    }

private:
    std::uint32_t counter_;
};

}  // namespace engine
