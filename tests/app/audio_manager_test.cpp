/*
 * Plays music and effects through AudioManager on a real engine runtime with a silent backend.
 * Asset files live in a scratch folder, and time moves only when a test steps the director, so
 * fades and loop points can be checked at an exact frame.
 */
#include "app/services/audio_manager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "../engine/scratch_folder.h"
#include "engine/audio/silent_backend.h"
#include "engine/runtime.h"

namespace plovik {
namespace {

using engine::audio;
using engine::PlayerState;

class AudioFacade : public testing::Test {
protected:
    AudioFacade() {
        // The members are built before this body runs, so the runtime starts on an empty folder
        // and the files appear afterwards.
        for (const char* file : {"both.ogg", "both.mp3", "plain.wav", "song.ogg"}) assets.write(file);
        engine::director().setFrameInterval(kStep);
    }
    // Runs before the members are destroyed, so the facade goes while the runtime still lives, and
    // the next test gets a new one.
    ~AudioFacade() override { AudioManager::deleteInstance(); }

    static std::unique_ptr<engine::AudioBackend> silence() {
        auto backend = std::make_unique<engine::SilentBackend>();
        backend->setDuration("song.ogg", 60);
        return backend;
    }
    static AudioManager& facade() { return *AudioManager::getInstance(); }
    static void advance(float seconds) {
        // Rounds to whole frames, so that advance(1) is 32 steps.
        for (long i = std::lround(seconds / kStep); i > 0; --i) engine::director().step();
    }
    bool readList(std::string_view json) {
        assets.write("list.json", json);
        return facade().readAudioListFile("list.json");
    }

    // A power of two is exact in a float, which lets the tests compare sums of steps with
    // EXPECT_EQ.
    static constexpr float kStep = 1.0f / 32;
    // Must stay above the runtime, whose initializer reads its path.
    engine::ScratchFolder assets;
    engine::Runtime runtime{{.assetFolder = assets.path(), .audioBackend = silence()}};
};

TEST_F(AudioFacade, ResolvesNamesByAliasThenExtension) {
    ASSERT_TRUE(readList(R"({"BGM": {"theme": "song"}, "SE": {"click": "both.mp3"}})"));
    // With two candidates .ogg wins over .mp3. "theme" is an alias for music only, so as an effect
    // it comes back unchanged, and a file name that does not exist gives an empty one.
    const std::pair<const char*, const char*> effects[] = {
        {"both", "both.ogg"}, {"plain", "plain.wav"}, {"click", "both.mp3"}, {"theme", "theme"}, {"gone.ogg", ""}};
    for (const auto& [name, file] : effects) EXPECT_EQ(facade().getFileName(AudioManager::SE, name), file);
    EXPECT_EQ(facade().getFileName(AudioManager::BGM, "theme"), "song.ogg");

    facade().setAudioListFile("");
    EXPECT_EQ(facade().playSe("click", false), -1);
}

TEST_F(AudioFacade, RefusesOrSkipsWhatIsMalformedInAList) {
    ASSERT_TRUE(readList(R"({"SE": {"click": "both"}})"));
    // The million open brackets would exhaust the stack of a parser that recursed on each without
    // a limit. A refused list leaves the earlier one in force, as "click" shows below.
    for (const std::string& json : {std::string("{"), std::string("[]"), std::string(1'000'000, '[')}) {
        EXPECT_FALSE(readList(json));
    }
    EXPECT_EQ(facade().getFileName(AudioManager::SE, "click"), "both.ogg");

    // Valid JSON is accepted even if entries are unusable: here only "e" resolves. The new list
    // replaces the old one, so "click" is no longer an alias.
    ASSERT_TRUE(readList(R"({"BGM": {"a": [], "b": [1], "c": ["song", "x"], "d": 4, "e": ["song"]}, "SE": 3})"));
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(facade().getFileName(AudioManager::BGM, name), name);
    EXPECT_EQ(facade().getFileName(AudioManager::BGM, "e"), "song.ogg");
    EXPECT_EQ(facade().getFileName(AudioManager::SE, "click"), "click");
}

TEST_F(AudioFacade, OnlyAnEffectOnTheSameChannelStopsAnother) {
    const int loop = facade().playSe("both", true, 0.3f);
    const int first = facade().playSe("both", 2);
    // A sound that cannot be found does not cut off the one playing on its channel.
    EXPECT_EQ(facade().playSe("gone.ogg", 2), -1);
    facade().playSe("both", 8);
    EXPECT_EQ(audio().volume(first), 0.6f);
    facade().playSe("plain", 2);
    EXPECT_EQ(audio().state(first), PlayerState::Stopped);

    advance(5);
    EXPECT_EQ(audio().volume(loop), 0.3f);
    facade().stopSe(loop);
    EXPECT_EQ(audio().state(loop), PlayerState::Stopped);
}

TEST_F(AudioFacade, MusicFadesInPausesResumesAndFadesOut) {
    const int id = facade().playBgm("song", 2, true, 0.8f);
    advance(1);
    EXPECT_NEAR(audio().volume(id), 0.4, 1e-4);
    // Asking for the song that is already playing gives the same id and leaves its fade alone: it
    // still climbs to 0.8.
    EXPECT_EQ(facade().playBgm("song", 0, false, 0.1f), id);
    advance(2);
    EXPECT_EQ(audio().volume(id), 0.8f);

    facade().pauseBgm(1);
    advance(1);
    EXPECT_EQ(audio().state(id), PlayerState::Paused);
    facade().resumeBgm(1);
    advance(1);
    // The resume ends at 0.5, not at the 0.8 given to playBgm, so the fade-out below passes 0.25
    // halfway.
    EXPECT_EQ(audio().volume(id), 0.5f);

    facade().stopBgm(1, true);
    advance(0.5f);
    EXPECT_EQ(audio().volume(id), 0.25f);
    advance(0.5f);
    EXPECT_EQ(audio().state(id), PlayerState::Stopped);
}

TEST_F(AudioFacade, MusicRepeatsBetweenItsLoopPoints) {
    ASSERT_TRUE(readList(R"({"BGM": {"cut": ["song", 5, 50], "whole": ["song", 5], "late": ["song", 5, 59.9]}})"));
    for (const auto& [name, end] : {std::pair{"cut", 50.0f}, {"whole", 60.0f}, {"late", 60.0f}}) {
        const int id = facade().playBgm(name, 0, true);
        advance(end - kStep);
        EXPECT_EQ(audio().position(id), end - kStep) << name;
        // One frame reaches the end and jumps back to 5, and one more second gives 6. An end of
        // 59.9 in a song of 60 seconds counts as the song's own end.
        advance(kStep + 1);
        EXPECT_EQ(audio().position(id), 6) << name;
    }
}

TEST_F(AudioFacade, ADeletedFacadeIsNotUpdated) {
    const int id = facade().playBgm("song", 0, true);
    facade().stopBgm(1, true);
    AudioManager::deleteInstance();
    // Twice the length of the fade, yet the volume stays put because nothing drives the fade any
    // more.
    advance(2);
    EXPECT_EQ(audio().volume(id), 0.5f);
}

}  // namespace
}  // namespace plovik
