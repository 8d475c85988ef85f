#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace engine {

// The background music: one piece at a time, streamed from its file. Reached as music(), in audio.h.
class MusicPlayer {
public:
    explicit MusicPlayer(AudioBackend& backend) : backend_(backend) {}

    // Starts the piece from its beginning, in place of the current one.
    void play(std::string_view file, bool loop = false);
    void stop() { voice_.reset(); }
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPlaying() const { return voice_ && !isPaused_ && !voice_->hasEnded(); }

    // From 0 to 1; it holds for later pieces too.
    void setVolume(float volume);
    float volume() const { return volume_; }

private:
    void setPaused(bool isPaused);

    AudioBackend& backend_;
    std::unique_ptr<Voice> voice_;
    float volume_ = 1;
    bool isPaused_ = false;
};

}  // namespace engine
