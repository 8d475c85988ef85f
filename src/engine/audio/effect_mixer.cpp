/*
 * Mixes decoded 16-bit effects into the stream that the device hands over. start() makes a voice
 * that enters itself in the mixer's list and leaves it when destroyed; mixInto() lets the listed
 * voices add themselves to a float sum, then limits that back to 16 bits. One mutex covers both
 * sides, since voices are steered while the device's thread mixes. The voices hold a reference to
 * the mixer, so it must outlive them.
 */
#include "engine/audio/effect_mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullScale = 32767;
constexpr float kKnee = 0.85f * kFullScale;

float secondsOf(std::size_t samples) {
    return static_cast<float>(samples) / (EffectMixer::kFramesPerSecond * EffectMixer::kChannels);
}

// Many effects over loud music exceed the range; rounding off the peaks sounds better than cutting them.
std::int16_t limited(float sample) {
    constexpr float kHeadroom = kFullScale - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // Peaks bend towards full scale from the knee, about 27852, with a headroom of about 4915. A
    // sample of 32767 exceeds the knee by 4915 and so gains half the headroom: about 30309.
    if (excess > 0) sample = std::copysign(kKnee + kHeadroom * excess / (excess + kHeadroom), sample);
    return static_cast<std::int16_t>(sample);
}

}  // namespace

class EffectMixer::ClipVoice : public Voice {
public:
    ClipVoice(EffectMixer& mixer, Clip clip, const Sound& sound)
        : mixer_(mixer), clip_(std::move(clip)), loops_(sound.loops), volume_(sound.volume) {
        const std::scoped_lock lock(mixer_.mutex_);
        mixer_.voices_.push_back(this);
    }
    ~ClipVoice() override {
        // Waits for a mix under way, which may be using this voice.
        const std::scoped_lock lock(mixer_.mutex_);
        std::erase(mixer_.voices_, this);
    }

    void setVolume(float volume) override {
        const std::scoped_lock lock(mixer_.mutex_);
        volume_ = volume;
    }
    void setPaused(bool isPaused) override {
        const std::scoped_lock lock(mixer_.mutex_);
        isPaused_ = isPaused;
    }
    void seek(float seconds) override {
        constexpr float kLongestSeconds = 3600;
        const std::scoped_lock lock(mixer_.mutex_);
        // Rounds to whole frames before multiplying by the channels, so next_ stays on a frame's
        // first sample: 0.5 s is frame 22050, index 44100.
        next_ = static_cast<std::size_t>(std::min(seconds, kLongestSeconds) * kFramesPerSecond) * kChannels;
    }
    float position() const override {
        const std::scoped_lock lock(mixer_.mutex_);
        return secondsOf(next_);
    }
    // Needs no lock, as clip_ stays the same after construction.
    float duration() const override { return isDecoded() ? secondsOf(clip_.get().size()) : 0; }
    bool hasEnded() const override {
        const std::scoped_lock lock(mixer_.mutex_);
        // A loop ends only if its clip turns out empty; a clip still being decoded has not ended.
        return isDecoded() && (loops_ ? clip_.get().empty() : next_ >= clip_.get().size());
    }

    // The mixer holds the lock.
    void addTo(std::span<float> sum) {
        // next_ stays put, so a late clip still starts from its beginning.
        if (isPaused_ || !isDecoded()) return;
        const Samples& samples = clip_.get();
        for (float& total : sum) {
            // Tested before each sample, so a loop can wrap in the middle of a buffer.
            if (next_ >= samples.size()) {
                if (!loops_ || samples.empty()) return;
                next_ = 0;
            }
            total += volume_ * samples[next_++];
        }
    }

private:
    bool isDecoded() const { return clip_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    EffectMixer& mixer_;
    Clip clip_;
    bool loops_;
    float volume_;
    bool isPaused_ = false;
    std::size_t next_ = 0;
};

std::unique_ptr<Voice> EffectMixer::start(Clip clip, const Sound& sound) {
    return std::make_unique<ClipVoice>(*this, std::move(clip), sound);
}

void EffectMixer::setSuspended(bool isSuspended) {
    const std::scoped_lock lock(mutex_);
    isSuspended_ = isSuspended;
}

void EffectMixer::mixInto(std::span<std::int16_t> stream) {
    const std::scoped_lock lock(mutex_);
    // With nothing to add, the stream keeps its samples and bypasses the limiter.
    if (isSuspended_ || voices_.empty()) return;
    sum_.assign(stream.begin(), stream.end());
    for (ClipVoice* voice : voices_) voice->addTo(sum_);
    std::ranges::transform(sum_, stream.begin(), limited);
}

}  // namespace engine
