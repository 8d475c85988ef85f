#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace plovik {

// Plays sounds by name. Over the engine's players it adds aliases, effect channels, and fades and loop points for
// music of its own. Ids are the engine's; times are seconds; a fade time of 0 means at once.
class AudioManager final {
public:
    enum AudioType { BGM, SE };

    struct BgmLoopParams {
        float loopStart = 0;
        float loopEnd = 0;  // 0 is the end of the track
        bool startPassed = false;
    };

    static AudioManager* getInstance();
    // Whoever starts a second engine in one process calls this in between.
    static void deleteInstance();

    // ---- Names (audio_manager.cpp, audio_list.cpp)

    virtual std::string getAudioListFile() const { return _audioListFile; }
    // Switches the aliases on, or with an empty name off, without reading anything.
    virtual void setAudioListFile(std::string file) { _audioListFile = std::move(file); }
    // Replaces the aliases and loop points by those of a JSON asset; changes nothing if it is refused.
    bool readAudioListFile(const std::string& file);
    // The asset behind a name. If there is none: empty for a name with a dot, else the name itself.
    std::string getFileName(AudioType type, std::string name) const;
    bool isSimpleAudioEngine(AudioType type, const std::string& file) const;
    bool isMobileDevice() const;

    // ---- Effects (audio_manager.cpp). One started on a channel, 0 to 7, stops the last one of that channel.

    int playSe(const std::string& name, int channel, bool loop, float volume);
    int playSe(const std::string& name, int channel) { return playSe(name, channel, false, _seVolume); }
    int playSe(const std::string& name, bool loop, float volume) { return playSe(name, kNoChannel, loop, volume); }
    int playSe(const std::string& name, bool loop) { return playSe(name, loop, _seVolume); }
    void stopSe(int id);
    void preloadSe(const std::string& name) { preload(SE, name); }
    void releaseSe(const std::string& name) { release(SE, name); }
    void setSeVolume(float volume) { _seVolume = volume; }
    float getSeVolume() const { return _seVolume; }

    // ---- Music (audio_manager_music.cpp)

    int playBgm(const std::string& name, float fadeTime, bool loop, float volume);
    int playBgm(const std::string& name, float fadeTime, bool loop) {
        return playBgm(name, fadeTime, loop, _bgmVolume);
    }
    void pauseBgm(float fadeTime);
    void resumeBgm(float fadeTime);
    void stopBgm(float fadeTime, bool release);
    void pauseBgmEngine();
    void stopBgmEngine(bool release);
    bool isPlayingBgm() const;
    void preloadBgm(const std::string& name) { preload(BGM, name); }
    void releaseBgm();
    void setBgmVolume(float volume, bool store);
    float getBgmVolume() const { return _bgmVolume; }
    // Drives the fade and the loop points; called in every step.
    virtual void update(float dt);

    // ---- Both

    void initVolume(float bgmVolume, float seVolume);
    void releaseAll();
    void endAudioEngine();

private:
    static constexpr int kChannelCount = 8;
    static constexpr int kNoChannel = -1;

    enum class Fade { None, InAfterStart, OutToStop, InAfterResume, OutToPause };

    AudioManager() { _seChannels.fill(engine::kNoPlayer); }

    void preload(AudioType type, const std::string& name);
    void release(AudioType type, const std::string& name);
    void beginFade(Fade fade, float from, float to, float seconds);
    void advanceFade(float dt);
    void followLoopPoints(BgmLoopParams& points);

    static std::unique_ptr<AudioManager> _instance;
    static engine::Subscription _scheduler;  // the call of update() in every step

    std::map<std::string, std::string> _bgmAliases;
    std::map<std::string, BgmLoopParams> _bgmLoopPoints;
    std::map<std::string, std::string> _seAliases;
    std::array<int, kChannelCount> _seChannels;
    int _bgmId = engine::kNoPlayer;
    std::string _bgmName;  // as it was asked for: an alias stays an alias
    std::string _audioListFile;
    float _bgmVolume = 0.5f;
    float _seVolume = 0.6f;
    Fade _fadeState = Fade::None;
    float _fadeFrom = 0;
    float _fadeTo = 0;
    float _fadeVolume = 0;
    float _fadeDuration = 0;
    bool _releaseOnFadeStop = true;
};

}  // namespace plovik
