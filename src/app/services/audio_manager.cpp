/*
 * Holds the one audio manager, turns sound names into asset files, and plays effects. Nearly every
 * operation first sends its name through getFileName(), which applies the alias and then tries
 * file extensions. The first getInstance() also subscribes update() to the director's steps, which
 * is what drives music fades and loop points. Effects started on a channel share a table of player
 * ids, so a new one can stop the one before it.
 */
#include "app/services/audio_manager.h"

#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"

namespace plovik {
namespace {

using engine::audio;
using engine::files;

// The platform codes that make a difference to sound. The game's assets follow Android's rules wherever it runs.
enum class Platform { Desktop = 0, Android = 3, OtherPhone = 4, OtherTablet = 5 };
// Fixed when the game is built: .m4a is tried first, isSimpleAudioEngine() is false for every
// file, and isMobileDevice() is true.
constexpr Platform kPlatform = Platform::Android;

std::vector<const char*> extensionsInOrder(Platform platform) {
    switch (platform) {
        case Platform::Android: return {".m4a", ".ogg", ".mp3", ".wav"};
        case Platform::OtherPhone:
        case Platform::OtherTablet: return {".m4a", ".caf", ".mp3", ".wav"};
        case Platform::Desktop: return {".mp3", ".ogg", ".wav"};
    }
    return {".wav"};
}

}  // namespace

std::unique_ptr<AudioManager> AudioManager::_instance;
engine::Subscription AudioManager::_scheduler;

AudioManager* AudioManager::getInstance() {
    if (!_instance) {
        // The constructor is private, so std::make_unique could not call it.
        _instance.reset(new AudioManager);
        _scheduler = engine::director().onStep([](float dt) { _instance->update(dt); });
    }
    return _instance.get();
}

void AudioManager::deleteInstance() {
    // The subscription goes first because its callback uses _instance without a check.
    _scheduler.reset();
    _instance.reset();
}

std::string AudioManager::getFileName(AudioType type, std::string name) const {
    if (!_audioListFile.empty()) {
        const auto& aliases = type == BGM ? _bgmAliases : _seAliases;
        // An alias may lead to a name without a dot, which then goes through the extensions like
        // any other.
        if (const auto alias = aliases.find(name); alias != aliases.end()) name = alias->second;
    }
    // A dot anywhere counts as having an extension. "hit.wav" is looked up as it stands, while
    // "hit" is tried as hit.m4a, hit.ogg, hit.mp3 and hit.wav, and the first that exists wins.
    if (name.find('.') != std::string::npos) return files().hasAsset(name) ? name : "";
    for (const char* extension : extensionsInOrder(kPlatform)) {
        if (files().hasAsset(name + extension)) return name + extension;
    }
    engine::trace("file not found %s.", name.c_str());
    return name;
}

// Music never is: fades and loop points need a player with an id.
bool AudioManager::isSimpleAudioEngine(AudioType type, const std::string& file) const {
    return kPlatform == Platform::Desktop && type == SE && file.ends_with(".wav");
}

bool AudioManager::isMobileDevice() const { return kPlatform != Platform::Desktop; }

int AudioManager::playSe(const std::string& name, int channel, bool loop, float volume) {
    const std::string file = getFileName(SE, name);
    // Leaves before the channel is touched, so an effect that cannot be found does not cut off the
    // one playing there.
    if (file.empty()) return engine::kNoPlayer;
    // Any number outside 0 to 7, kNoChannel included, plays without a channel: nothing is stopped
    // and the id is not remembered.
    const bool hasChannel = 0 <= channel && channel < kChannelCount;
    if (hasChannel) stopSe(_seChannels[channel]);
    // Simple effects have no volume of their own.
    const int id = audio().play(file, loop, isSimpleAudioEngine(SE, file) ? _seVolume : volume);
    if (hasChannel) _seChannels[channel] = id;
    return id;
}

void AudioManager::stopSe(int id) { audio().stop(id); }

void AudioManager::preload(AudioType type, const std::string& name) {
    if (const std::string file = getFileName(type, name); !file.empty()) audio().preload(file);
}

void AudioManager::release(AudioType type, const std::string& name) {
    if (const std::string file = getFileName(type, name); !file.empty()) audio().uncache(file);
}

// Sets the defaults for later calls; sounds that are already playing keep their volume.
void AudioManager::initVolume(float bgmVolume, float seVolume) {
    _bgmVolume = bgmVolume;
    _seVolume = seVolume;
}

void AudioManager::releaseAll() { audio().uncacheAll(); }

void AudioManager::endAudioEngine() {
    // Players are stopped before their cached files are dropped.
    audio().stopAll();
    releaseAll();
    if (!isMobileDevice()) engine::music().stop();
}

}  // namespace plovik
