#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/music_player.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace engine {

// Ids count from 1 and are not used again.
inline constexpr int kNoPlayer = -1;

enum class PlayerState { Stopped, Playing, Paused };

// Sounds addressed by id. A call for an id that is not playing or paused is ignored. Volumes run from 0 to 1.
class Audio : public Service<Audio> {
public:
    // Without a back end it plays silently.
    explicit Audio(std::unique_ptr<AudioBackend> backend = nullptr);

    // Returns the new player's id, or kNoPlayer.
    int play(std::string_view file, bool loop = false, float volume = 1);
    void stop(int id) { players_.erase(id); }
    void stopAll() { players_.clear(); }
    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    PlayerState state(int id) const;

    void setVolume(int id, float volume);
    float volume(int id) const;
    // Seconds; 0 when unknown.
    float position(int id) const;
    float duration(int id) const;
    void seek(int id, float seconds);
    // Called during a step, once the sound has played to its end; not when it is stopped.
    void onFinish(int id, Callback callback);

    // Decodes a file ahead of its first play; and frees what was decoded once nothing plays it.
    void preload(std::string_view file);
    void uncache(std::string_view file) { backend_->uncache(std::string(file)); }
    void uncacheAll() { backend_->uncacheAll(); }

    MusicPlayer& music() { return music_; }
    // Holds every sound where it is, music included, as while the window is minimised.
    void setSuspended(bool isSuspended) { backend_->setSuspended(isSuspended); }
    // Retires the players that have finished.
    void step(float seconds);

private:
    struct Player {
        std::unique_ptr<Voice> voice;
        float volume = 1;
        bool isPaused = false;
        Callback finished;
    };

    Player* find(int id);
    const Player* find(int id) const;
    void setPaused(int id, bool isPaused);

    std::unique_ptr<AudioBackend> backend_;
    MusicPlayer music_;
    std::map<int, Player> players_;
    int lastId_ = 0;
};

inline Audio& audio() { return Audio::current(); }
inline MusicPlayer& music() { return audio().music(); }

}  // namespace engine
