#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing, on the game's own clock, and tells what would have been heard.
// Sounds that were asked for but do not exist are listed by files().missingAssets().
class SilentBackend : public AudioBackend {
public:
    using Listener = std::function<void(const Sound&)>;

    // No file is read, so every sound lasts this long unless setDuration() says otherwise.
    static constexpr float kDefaultSeconds = 1;

    // The listener hears of each start of an effect or of music.
    explicit SilentBackend(Listener started = {}) : started_(std::move(started)) {}

    void setDuration(const std::string& file, float seconds) { durations_[file] = seconds; }
    // The loops that have not been stopped, oldest first, at their present volumes.
    std::vector<Sound> looping() const;

    std::unique_ptr<Voice> start(const Sound& sound) override;
    void setSuspended(bool isSuspended) override { isSuspended_ = isSuspended; }
    void advance(float seconds) override;

private:
    class SilentVoice;

    Listener started_;
    std::map<std::string, float> durations_;
    std::vector<SilentVoice*> voices_;
    bool isSuspended_ = false;
};

}  // namespace engine
