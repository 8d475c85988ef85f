#pragma once

#include <memory>
#include <string>

namespace engine {

// An effect is decoded whole and may overlap others; music is streamed, one piece at a time.
enum class SoundKind { Effect, Music };

struct Sound {
    SoundKind kind = SoundKind::Effect;
    std::string file;  // the asset's name
    bool loops = false;
    float volume = 1;

    friend bool operator==(const Sound&, const Sound&) = default;
};

// One sound while it plays. Destroying it ends the sound. Times are in seconds.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(float volume) = 0;
    virtual void setPaused(bool isPaused) = 0;
    virtual void seek(float seconds) = 0;
    virtual float position() const = 0;
    // Not positive while it is unknown.
    virtual float duration() const = 0;
    virtual bool hasEnded() const = 0;
};

// What makes the sounds. It outlives its voices, and is only asked for assets that exist.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Null if the sound cannot be played.
    virtual std::unique_ptr<Voice> start(const Sound& sound) = 0;
    virtual void setSuspended(bool isSuspended) = 0;

    // For a back end without a clock of its own.
    virtual void advance(float /*seconds*/) {}

    // For a back end that keeps decoded effects.
    virtual void preload(const std::string& /*file*/) {}
    virtual void uncache(const std::string& /*file*/) {}
    virtual void uncacheAll() {}
};

// The back end of the sound device. Without a device it warns and returns a silent one.
std::unique_ptr<AudioBackend> openAudioDevice();

}  // namespace engine
