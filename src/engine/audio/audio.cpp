/*
 * Keeps each playing effect under an id, as an entry that owns its voice. play() asks the back end
 * for the voice and files it, and the other calls look the id up through find() and do nothing or
 * give a neutral answer when it is gone. step() moves the back end on, then retires the ended
 * players and calls their callbacks. Music goes through a separate player on the same back end.
 */
#include "engine/audio/audio.h"

#include <utility>
#include <vector>

#include "engine/audio/silent_backend.h"
#include "engine/audio/sound_checks.h"

namespace engine {
namespace {

// Far more than can be told apart; it only bounds the mixer's work.
constexpr std::size_t kMaxPlayers = 64;

}  // namespace

// The music player is built from the back end, so backend_ must stay declared before music_. That
// order also destroys the voices before the back end.
Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()), music_(*backend_) {}

int Audio::play(std::string_view file, bool loop, float volume) {
    // At the limit a new sound is refused rather than an old one cut off. Paused players count
    // towards it too.
    if (!requireSoundFile(file) || players_.size() >= kMaxPlayers) return kNoPlayer;
    const Sound sound{SoundKind::Effect, std::string(file), loop, safeVolume(volume)};
    std::unique_ptr<Voice> voice = backend_->start(sound);
    if (!voice) return kNoPlayer;
    // The id is drawn only once there is a voice, so a failed start uses none up.
    players_[++lastId_] = {.voice = std::move(voice), .volume = sound.volume};
    return lastId_;
}

PlayerState Audio::state(int id) const {
    const Player* player = find(id);
    if (!player) return PlayerState::Stopped;
    // A sound that has reached its end still counts as playing until the next step retires it.
    return player->isPaused ? PlayerState::Paused : PlayerState::Playing;
}

void Audio::setVolume(int id, float volume) {
    if (Player* player = find(id)) {
        player->volume = safeVolume(volume);
        player->voice->setVolume(player->volume);
    }
}

float Audio::volume(int id) const {
    const Player* player = find(id);
    return player ? player->volume : 0;
}

float Audio::position(int id) const {
    const Player* player = find(id);
    return player ? player->voice->position() : 0;
}

float Audio::duration(int id) const {
    const Player* player = find(id);
    return player ? player->voice->duration() : 0;
}

void Audio::seek(int id, float seconds) {
    // The comparison is also false for NaN, so that seeks to the start as a negative time does.
    if (Player* player = find(id)) player->voice->seek(seconds > 0 ? seconds : 0);
}

void Audio::onFinish(int id, Callback callback) {
    // Replaces any callback set before; for an id already retired, the new one is dropped.
    if (Player* player = find(id)) player->finished = std::move(callback);
}

void Audio::preload(std::string_view file) {
    if (requireSoundFile(file)) backend_->preload(std::string(file));
}

void Audio::step(float seconds) {
    backend_->advance(seconds);
    // Ids are gathered first, because a callback that erases players would upset a loop over the
    // map itself.
    std::vector<int> ended;
    for (const auto& [id, player] : players_) {
        if (player.voice->hasEnded()) ended.push_back(id);
    }
    // A callback may start and stop players, those that have ended among them.
    for (const int id : ended) {
        // Taken out before the callback runs, so the callback finds its own id stopped, yet the
        // entry lives until it returns. If an earlier callback has already stopped this player,
        // nothing is extracted and its callback is not called.
        const auto retired = players_.extract(id);
        if (retired && retired.mapped().finished) retired.mapped().finished();
    }
}

// Casting const away is sound here, because this overload is chosen only for an Audio that is not
// const.
Audio::Player* Audio::find(int id) { return const_cast<Player*>(std::as_const(*this).find(id)); }

const Audio::Player* Audio::find(int id) const {
    const auto entry = players_.find(id);
    return entry == players_.end() ? nullptr : &entry->second;
}

void Audio::setPaused(int id, bool isPaused) {
    if (Player* player = find(id)) {
        // Kept here as well because a voice cannot be asked whether it is paused, and state()
        // needs to know.
        player->isPaused = isPaused;
        player->voice->setPaused(isPaused);
    }
}

}  // namespace engine
