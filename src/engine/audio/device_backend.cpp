#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <map>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/effect_mixer.h"
#include "engine/audio/silent_backend.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// 23 ms: within a frame of the picture, and few enough wake-ups to cost next to nothing.
constexpr int kBufferFrames = 1024;

bool hasFailed(const EffectMixer::Clip& clip) {
    return clip.valid() && clip.wait_for(std::chrono::seconds(0)) == std::future_status::ready && clip.get().empty();
}

// SDL_mixer's one music stream is held for two reasons, and runs only when neither applies.
struct MusicHold {
    bool isPaused = false;
    bool isSuspended = false;

    void apply() const { isPaused || isSuspended ? Mix_PauseMusic() : Mix_ResumeMusic(); }
};

class MusicVoice final : public Voice {
public:
    MusicVoice(Mix_Music* stream, const Sound& sound, MusicHold& hold) : stream_(stream, Mix_FreeMusic), hold_(hold) {
        constexpr int kForEver = -1;
        setVolume(sound.volume);
        Mix_PlayMusic(stream, sound.loops ? kForEver : 1);
        setPaused(false);
    }

    void setVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }
    void setPaused(bool isPaused) override {
        hold_.isPaused = isPaused;
        hold_.apply();
    }
    void seek(float seconds) override { Mix_SetMusicPosition(seconds); }
    float position() const override { return static_cast<float>(Mix_GetMusicPosition(stream_.get())); }
    float duration() const override { return static_cast<float>(Mix_MusicDuration(stream_.get())); }
    bool hasEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_;
    MusicHold& hold_;
};

// Takes over a device that has been opened.
class DeviceBackend final : public AudioBackend {
public:
    DeviceBackend() {
        prepareDecoders();
        Mix_SetPostMix(addEffects, &effects_);
    }
    ~DeviceBackend() override {
        Mix_SetPostMix(nullptr, nullptr);
        clips_.clear();  // waits for the decoders
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> start(const Sound& sound) override {
        if (sound.kind == SoundKind::Effect) return effects_.start(clip(sound.file), sound);
        const std::string path = files().assetPath(sound.file);
        if (Mix_Music* stream = Mix_LoadMUS(path.c_str())) return std::make_unique<MusicVoice>(stream, sound, hold_);
        warnUnplayable(path);
        return nullptr;
    }
    void setSuspended(bool isSuspended) override {
        effects_.setSuspended(isSuspended);
        hold_.isSuspended = isSuspended;
        hold_.apply();
    }
    void preload(const std::string& file) override { clip(file); }
    void uncache(const std::string& file) override { clips_.erase(file); }
    void uncacheAll() override { clips_.clear(); }

private:
    static void addEffects(void* effects, Uint8* stream, int bytes) {
        static_cast<EffectMixer*>(effects)->mixInto(
            {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    }

    // Decoded on a thread of its own, so that a first play does not hold up the frame. A clip that failed is decoded
    // again when it is next asked for, in case the fault has passed.
    const EffectMixer::Clip& clip(const std::string& file) {
        EffectMixer::Clip& entry = clips_[file];
        if (!entry.valid() || hasFailed(entry)) {
            const FailureReport report = entry.valid() ? FailureReport::Quiet : FailureReport::Log;
            entry = std::async(std::launch::async, decodeClip, files().assetPath(file), report);
        }
        return entry;
    }

    EffectMixer effects_;
    MusicHold hold_;
    std::map<std::string, EffectMixer::Clip> clips_;
};

}  // namespace

std::unique_ptr<AudioBackend> openAudioDevice() {
    constexpr int kNoFormatChanges = 0;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(EffectMixer::kFramesPerSecond, AUDIO_S16SYS, EffectMixer::kChannels,
                                         kBufferFrames, nullptr, kNoFormatChanges) == 0) {
        return std::make_unique<DeviceBackend>();
    }
    warn("no sound device (%s); playing silently", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentBackend>();
}

}  // namespace engine
