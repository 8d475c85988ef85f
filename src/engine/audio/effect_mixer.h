#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Adds decoded effects to the device's stream. SDL_mixer's own channels can neither seek nor tell their position.
class EffectMixer {
public:
    static constexpr int kFramesPerSecond = 44100;
    static constexpr int kChannels = 2;

    // Interleaved; empty if the file could not be decoded.
    using Samples = std::vector<std::int16_t>;
    // Samples that may still be on their way. A voice waits for them in silence.
    using Clip = std::shared_future<Samples>;

    std::unique_ptr<Voice> start(Clip clip, const Sound& sound);
    void setSuspended(bool isSuspended);
    // Called on the device's thread.
    void mixInto(std::span<std::int16_t> stream);

private:
    class ClipVoice;

    std::mutex mutex_;  // guards what follows, and the voices themselves
    std::vector<ClipVoice*> voices_;
    std::vector<float> sum_;
    bool isSuspended_ = false;
};

}  // namespace engine
