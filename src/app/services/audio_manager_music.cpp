/*
 * Plays one music track at a time, with fades and loop points. A fade is only set up by play,
 * pause, resume or stop; update() then moves the volume in every step and, when a fade out is
 * over, calls the same pause or stop again with a time of 0 to finish the job. The track is known
 * by its player id and by the name it was asked for, and that name is also the key to its loop
 * points. Stopping clears both.
 */
#include <algorithm>

#include "app/services/audio_manager.h"
#include "engine/platform/log.h"

namespace plovik {
namespace {

using engine::audio;
using engine::trace;

// A position this far before the loop start means that the track has wrapped round.
constexpr float kWrapMarginSeconds = 0.1f;
// A loop end nearer than this to the end of the track could fall between two steps, so the wrap serves for it.
constexpr float kShortestTailSeconds = 0.2f;

}  // namespace

int AudioManager::playBgm(const std::string& name, float fadeTime, bool loop, float volume) {
    const std::string file = getFileName(BGM, name);
    if (file.empty()) return engine::kNoPlayer;
    // Asking again for the track that is playing changes nothing, not even its volume. A paused
    // track does not count as playing and starts afresh.
    if (name == _bgmName && isPlayingBgm()) return _bgmId;

    stopBgm(0, true);
    // Has to follow stopBgm(), which replaces the fade with its own.
    beginFade(Fade::InAfterStart, 0, volume, fadeTime);
    _bgmId = audio().play(file, loop, volume);
    _bgmName = name;
    if (loop) {
        audio().onFinish(_bgmId, [volume] {
            if (!_instance) return;
            // Copied because stopBgm() clears _bgmName. The file is not released, as it is played
            // again at once.
            const std::string again = _instance->_bgmName;
            _instance->stopBgm(0, false);
            _instance->playBgm(again, 0, true, volume);
        });
    }
    return _bgmId;
}

void AudioManager::pauseBgm(float fadeTime) {
    beginFade(Fade::OutToPause, _bgmVolume, 0, fadeTime);
    if (fadeTime == 0) pauseBgmEngine();
}

void AudioManager::resumeBgm(float fadeTime) {
    beginFade(Fade::InAfterResume, 0, _bgmVolume, fadeTime);
    audio().resume(_bgmId);
}

void AudioManager::stopBgm(float fadeTime, bool release) {
    beginFade(Fade::OutToStop, _bgmVolume, 0, fadeTime);
    if (fadeTime != 0) {
        trace("AudioManager::stopBgm() フェードあり-------------------------");
        // Kept for advanceFade(), which passes it to the final stopBgm().
        _releaseOnFadeStop = release;
    } else {
        trace("AudioManager::stopBgm() フェードなし-------------------------");
        stopBgmEngine(release);
    }
}

void AudioManager::pauseBgmEngine() { audio().pause(_bgmId); }

void AudioManager::stopBgmEngine(bool release) {
    audio().stop(_bgmId);
    // Must come before the name is cleared, since releaseBgm() finds the file through _bgmName.
    if (release) releaseBgm();
    _bgmId = engine::kNoPlayer;
    _bgmName.clear();
}

bool AudioManager::isPlayingBgm() const {
    return !_bgmName.empty() && audio().state(_bgmId) == engine::PlayerState::Playing;
}

void AudioManager::releaseBgm() { release(BGM, _bgmName); }

void AudioManager::setBgmVolume(float volume, bool store) {
    // Fades pass false, so _bgmVolume stays the level that later fades start from or return to.
    if (store) _bgmVolume = volume;
    audio().setVolume(_bgmId, volume);
}

void AudioManager::update(float dt) {
    if (_fadeState != Fade::None) advanceFade(dt);
    // Asked after the fade has moved, because its last step may have stopped or paused the track.
    if (!isPlayingBgm()) return;
    if (const auto points = _bgmLoopPoints.find(_bgmName); points != _bgmLoopPoints.end()) {
        followLoopPoints(points->second);
    }
}

// Replaces whatever fade runs; one without a length is over before it begins.
void AudioManager::beginFade(Fade fade, float from, float to, float seconds) {
    // A fade with a length of 0 leaves the state at None, so advanceFade() never divides by zero.
    _fadeState = seconds != 0 ? fade : Fade::None;
    _fadeVolume = seconds != 0 ? from : to;
    _fadeFrom = from;
    _fadeTo = to;
    _fadeDuration = seconds;
}

void AudioManager::advanceFade(float dt) {
    const Fade fade = _fadeState;
    const bool rises = fade == Fade::InAfterStart || fade == Fade::InAfterResume;
    // Fading from 0.5 to 0 over 2 seconds at 30 steps a second takes off about 0.0083 a step, so
    // it ends after about 60 steps.
    _fadeVolume += (_fadeTo - _fadeFrom) * dt / _fadeDuration;
    if (rises ? _fadeVolume >= _fadeTo : _fadeVolume <= _fadeTo) {
        // The last step may overshoot, so the volume is set to the exact target.
        _fadeVolume = _fadeFrom = _fadeTo;
        _fadeState = Fade::None;
        if (fade == Fade::OutToStop) stopBgm(0, _releaseOnFadeStop);
        if (fade == Fade::OutToPause) pauseBgm(0);
    }
    setBgmVolume(_fadeVolume, false);
}

void AudioManager::followLoopPoints(BgmLoopParams& points) {
    const float now = audio().position(_bgmId);
    const float length = audio().duration(_bgmId);
    if (now > points.loopStart) points.startPassed = true;
    // A loop end beyond the track is cut to its length.
    const float end = points.loopEnd > 0 ? std::min(points.loopEnd, length) : length;
    if (end <= 0) return;

    const bool hasWrapped = points.startPassed && now < points.loopStart - kWrapMarginSeconds;
    // In a track of 60 seconds, a loop end of 58 jumps back once 58 is reached. One of 59.9 leaves
    // a tail of only 0.1, so the jump waits until the track has wrapped.
    const bool isAtLoopEnd = length - end >= kShortestTailSeconds && now >= end;
    if (hasWrapped || isAtLoopEnd) {
        trace("bgm end. current time is %f sec.", now);
        audio().seek(_bgmId, points.loopStart);
    }
}

}  // namespace plovik
