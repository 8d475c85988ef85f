/*
 * Tests sound playback on two kinds of backend: a silent one, where time moves by the steps that a
 * test asks for, and SDL's own drivers, where decoding and playing take real time. A test picks
 * its backend before it plays, because `audio()` and `music()` work on the service that this
 * creates. Tests on a real driver wait through `stepUntil`, often with the service suspended so
 * that short clips cannot end too soon. The last test mixes samples with no service at all.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/audio/effect_mixer.h"
#include "engine/audio/silent_backend.h"
#include "engine/platform/files.h"
#include "scratch_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A tenth of a second of 8-bit mono at 8 kHz.
std::string shortWave() {
    using namespace std::string_literals;
    // The sizes must agree with the 800 samples: the first is 0x344 = 836, the samples and the 36
    // header bytes that follow it, and the last is 0x320 = 800. The `s` suffix keeps the zero
    // bytes, at which a plain C string would end.
    return "RIFF\x44\3\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x20\3\0\0"s +
           std::string(800, '\x90');
}

class Sounds : public testing::Test {
protected:
    Sounds() { assets.write("a.wav", shortWave()); }

    SilentBackend& useSilence() {
        auto backend = std::make_unique<SilentBackend>([this](const Sound& sound) { heard.push_back(sound); });
        SilentBackend& silence = *backend;
        service.emplace(std::move(backend));
        return silence;
    }
    void useDriver(const char* name) {
        // Set before the device is opened, since SDL reads the variable when its audio starts.
        setenv("SDL_AUDIODRIVER", name, 1);
        service.emplace(openAudioDevice());
    }

    // The order matters: `folders` needs the path of `assets`, and `service`, declared last, is
    // destroyed first, while the list that the silent backend writes to still exists.
    ScratchFolder assets;
    Files folders{assets.path(), ""};
    std::vector<Sound> heard;
    std::optional<Audio> service;
};

TEST_F(Sounds, APlayerPausesSeeksAndReportsItsEndOnce) {
    useSilence();
    int finishes = 0;
    const int id = audio().play("a.wav");
    const int stopped = audio().play("a.wav");
    EXPECT_EQ(id, 1);
    // Adding 1 or 10 tells who reported: a second report from the first player would give 2, and
    // one from the player that it stops would give 11.
    audio().onFinish(id, [&] { finishes += 1, audio().stop(stopped); });
    audio().onFinish(stopped, [&] { finishes += 10; });

    audio().pause(id);
    audio().step(0.5f);
    EXPECT_EQ(audio().state(id), PlayerState::Paused);
    EXPECT_EQ(audio().position(id), 0);
    audio().resume(id);
    audio().seek(id, 0.75f);
    audio().step(0.5f);
    audio().step(0.5f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(audio().state(id), PlayerState::Stopped);
}

TEST_F(Sounds, MusicReplacesMusicAndKeepsItsVolume) {
    const SilentBackend& silence = useSilence();
    music().setVolume(0.2f);
    music().play("a.wav", true);
    audio().step(5);
    music().pause();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_THAT(silence.looping(), ElementsAre(Sound{SoundKind::Music, "a.wav", true, 0.2f}));

    // This takes the place of the paused loop, so nothing loops any more, but the volume set
    // before the first piece carries over.
    music().play("a.wav", false);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_THAT(silence.looping(), IsEmpty());
    EXPECT_EQ(heard.back(), (Sound{SoundKind::Music, "a.wav", false, 0.2f}));
    audio().step(5);
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(Sounds, MissingFilesAreListedAndNotHeard) {
    useSilence();
    EXPECT_EQ(audio().play("b.ogg"), kNoPlayer);
    music().play("c.ogg");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(files().missingAssets(), ElementsAre("b.ogg", "c.ogg"));
}

TEST_F(Sounds, WithoutADeviceTheGamePlaysSilently) {
    testing::internal::CaptureStderr();
    useDriver("none-such");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("playing silently"));
    EXPECT_EQ(audio().play("a.wav"), 1);
}

// Steps the service until `isDone`, or until a bound that only a fault can reach.
bool stepUntil(const std::function<bool()>& isDone) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
        // A step of 0 adds no game time; the sleep gives decoding and the device real time to get
        // on.
        audio().step(0);
    }
    return true;
}

bool isBusy(int id) { return audio().state(id) == PlayerState::Playing; }
bool isDecoded(int id) { return audio().duration(id) > 0; }
// Decoded, or ended for want of anything to play.
bool hasSettled(int id) { return isDecoded(id) || !isBusy(id); }

// The sound library sets itself up on the first decodes of a process, so each round is a process of its own.
TEST_F(Sounds, ClipsDecodedAtOnceAsTheDeviceOpensAllDecode) {
    // This style runs the program afresh for a death test instead of going on from a fork, so no
    // round inherits a sound library that is already set up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kClips = 24;
    for (int clip = 0; clip < kClips; ++clip) assets.write(std::to_string(clip) + ".wav", shortWave());
    const auto decodeAll = [&] {
        useDriver("dummy");
        // Suspended, a clip of 0.1 s cannot end before the others are decoded and counted.
        audio().setSuspended(true);
        std::vector<int> ids;
        ids.reserve(kClips);
        for (int clip = 0; clip < kClips; ++clip) ids.push_back(audio().play(std::to_string(clip) + ".wav"));
        stepUntil([&] { return std::ranges::all_of(ids, hasSettled); });
        // The exit status is the number of clips decoded, so it must stay below 256. A wait that
        // timed out needs no check of its own, since the count then falls short of 24.
        std::_Exit(static_cast<int>(std::ranges::count_if(ids, isDecoded)));
    };
    // A round starts this test again, fixture and all, and ends without cleaning up: its folder goes inside ours.
    const TemporaryFilesIn rounds(assets);
    for (int round = 0; round < 100; ++round) EXPECT_EXIT(decodeAll(), testing::ExitedWithCode(kClips), "");
}

TEST_F(Sounds, AClipThatFailedIsDecodedAgainWhenNextPlayedAndReportedOnce) {
    assets.write("late.wav", "not a sound yet");
    useDriver("dummy");
    audio().setSuspended(true);
    const auto decodes = [] {
        const int id = audio().play("late.wav");
        EXPECT_TRUE(stepUntil([&] { return hasSettled(id); }));
        return isDecoded(id);
    };

    testing::internal::CaptureStderr();
    EXPECT_FALSE(decodes());
    EXPECT_FALSE(decodes());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, testing::HasSubstr("cannot play"));

    assets.write("late.wav", shortWave());
    EXPECT_TRUE(decodes());
}

// Held as the mixer holds it while it mixes, or while it decodes a file of its own.
class HeldDevice {
public:
    HeldDevice() { SDL_LockAudioDevice(kOnlyDevice); }
    ~HeldDevice() { SDL_UnlockAudioDevice(kOnlyDevice); }
    HeldDevice(const HeldDevice&) = delete;

    // SDL numbers the devices that it opens from 2, and these tests open one at a time.
    static constexpr SDL_AudioDeviceID kOnlyDevice = 2;
};

TEST_F(Sounds, OggEffectsDecodeInTheDevicesFormatWhileTheDeviceIsBusy) {
    std::filesystem::copy_file(PLOVIK_TEST_TONE, assets / "tone.ogg");
    useDriver("dummy");
    // Makes sure that the assumed number is the open device, as a lock on another would hold up
    // nothing.
    ASSERT_EQ(SDL_GetAudioDeviceStatus(HeldDevice::kOnlyDevice), SDL_AUDIO_PLAYING);
    // Released at the end of the test body, before the fixture closes the device. Decoding that
    // needed this lock would wait until `stepUntil` gives up.
    const HeldDevice held;
    const int tone = audio().play("tone.ogg");
    EXPECT_TRUE(stepUntil([&] { return hasSettled(tone); }));
    EXPECT_NEAR(audio().duration(tone), 0.25, 0.005);
}

TEST_F(Sounds, TheDevicePlaysToTheEndUnlessSuspended) {
    assets.write("broken.ogg", "not a sound");
    useDriver("dummy");
    audio().setSuspended(true);
    const int once = audio().play("a.wav");
    const int loop = audio().play("a.wav", true);
    const int broken = audio().play("broken.ogg", true);
    music().play("a.wav");

    // Decoding goes on while suspended, but playing does not. The broken clip ends even though it
    // was asked to loop.
    ASSERT_TRUE(stepUntil([&] { return isDecoded(once) && !isBusy(broken); }));
    EXPECT_TRUE(isBusy(once));
    EXPECT_EQ(audio().position(once), 0);
    EXPECT_TRUE(music().isPlaying());

    audio().setSuspended(false);
    EXPECT_TRUE(stepUntil([&] { return !isBusy(once) && !music().isPlaying(); }));
    EXPECT_TRUE(isBusy(loop));
    EXPECT_NEAR(audio().duration(loop), 0.1, 0.01);
}

TEST(EffectMixing, AddsLoopsAtTheirVolumeOnceDecodedAndNeverWrapsRound) {
    EffectMixer mixer;
    std::promise<EffectMixer::Samples> decoder;
    const auto voice = mixer.start(decoder.get_future(), {.loops = true, .volume = 0.5f});
    std::vector<std::int16_t> stream{1, 1, 1, 1, 1, 1, 27000, 1};
    // Nothing is decoded yet, so this must neither change the stream nor use up any of the voice:
    // the next call still starts at the first sample.
    mixer.mixInto(stream);
    decoder.set_value({100, 200, 30000, -400});
    mixer.mixInto(stream);
    // At half volume the four samples are 50, 100, 15000 and -200, added twice over to the eight.
    // The seventh comes to 27000 + 15000 = 42000, which is more than 16 bits hold and would wrap
    // round to -23536.
    EXPECT_THAT(stream, ElementsAre(51, 101, 15001, -199, 51, 101, testing::Gt(30000), -199));
}

}  // namespace
}  // namespace engine
