/*
 * Plays one piece at a time through the back end, keeping volume and pause state itself so that
 * they outlast a voice.
 */
#include "engine/audio/music_player.h"

#include "engine/audio/sound_checks.h"

namespace engine {

void MusicPlayer::play(std::string_view file, bool loop) {
    // Even if the new file is missing, the old piece stops.
    stop();
    isPaused_ = false;
    if (requireSoundFile(file)) voice_ = backend_.start({SoundKind::Music, std::string(file), loop, volume_});
}

void MusicPlayer::setVolume(float volume) {
    volume_ = safeVolume(volume);
    if (voice_) voice_->setVolume(volume_);
}

void MusicPlayer::setPaused(bool isPaused) {
    isPaused_ = isPaused;
    if (voice_) voice_->setPaused(isPaused);
}

}  // namespace engine
