/*
 * Stands in for a sound device by keeping time without playing. Each voice lists itself with the
 * back end while it lives, and advance() moves the listed ones on by the given seconds unless the
 * back end is suspended. The back end must outlive its voices, which hold a reference to it.
 */
#include "engine/audio/silent_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

class SilentBackend::SilentVoice : public Voice {
public:
    SilentVoice(SilentBackend& backend, Sound sound, float duration)
        : backend_(backend), sound_(std::move(sound)), duration_(duration) {
        backend_.voices_.push_back(this);
    }
    ~SilentVoice() override { std::erase(backend_.voices_, this); }

    void setVolume(float volume) override { sound_.volume = volume; }
    void setPaused(bool isPaused) override { isPaused_ = isPaused; }
    // Capped at the duration, so a sound that does not loop comes to rest exactly where hasEnded()
    // turns true.
    void seek(float seconds) override { position_ = std::min(seconds, duration_); }
    float position() const override { return position_; }
    float duration() const override { return duration_; }
    bool hasEnded() const override { return !sound_.loops && position_ >= duration_; }

    const Sound& sound() const { return sound_; }
    void advance(float seconds) {
        // A loop carries the surplus over: at 0.9 s of 1 s, a step of 0.3 s leads to 0.2 s.
        if (!isPaused_) seek(sound_.loops ? std::fmod(position_ + seconds, duration_) : position_ + seconds);
    }

private:
    SilentBackend& backend_;
    Sound sound_;
    float duration_;
    float position_ = 0;
    bool isPaused_ = false;
};

std::vector<Sound> SilentBackend::looping() const {
    std::vector<Sound> loops;
    for (const SilentVoice* voice : voices_) {
        if (voice->sound().loops) loops.push_back(voice->sound());
    }
    return loops;
}

std::unique_ptr<Voice> SilentBackend::start(const Sound& sound) {
    // Told before the voice exists, so looping() does not yet include this sound.
    if (started_) started_(sound);
    const auto known = durations_.find(sound.file);
    return std::make_unique<SilentVoice>(*this, sound, known == durations_.end() ? kDefaultSeconds : known->second);
}

void SilentBackend::advance(float seconds) {
    if (isSuspended_) return;
    for (SilentVoice* voice : voices_) voice->advance(seconds);
}

}  // namespace engine
