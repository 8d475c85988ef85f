/*
 * Calls the play scene's sound and music methods directly and checks the recorded events, the
 * looping sounds and the flags they set. The events of entering the scene are dropped where they
 * would mix with those under test. Together the tests pin down which sound belongs to which
 * number, how loud it is, which song has priority, and that neither a leaving scene nor an ended
 * game starts what it should not.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/play_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

std::string songFile(const PlayGame& game, int song) {
    return game.play().DATA_CATALOG.GET_File_NAME_CD_SONG_MP3(song);
}

TEST(Sounds, PlayAtTheirShareOfTheStoredLevel) {
    // Level -1 is outside the range and plays at full gain, like level 4.
    const std::pair<int, float> kGains[] = {{1, 0.2f}, {3, 0.8f}, {4, 1}, {-1, 1}};
    for (const auto& [level, gain] : kGains) {
        PlayGame game;
        keys::kEffectLevel.write(level);
        PlovikPlay& play = game.enter(kBlueMode);
        game.events();

        play.PlayReelStopSound();
        play.PlayBTNPushSound();
        const auto events = game.events();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_FLOAT_EQ(events[0].volume, gain);
        // The sound of the button has half the gain of the reel's: at level 3 they play at 0.8 and
        // 0.4.
        EXPECT_FLOAT_EQ(events[1].volume, gain / 2);
    }
}

TEST(Sounds, AreChosenByNumber) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    game.events();

    // Numbers beyond the known sounds still play one: both 0 and 6 give the first sound here.
    for (const int number : {0, 5, 6}) play.PlayRealKYUINSoundNo(number);
    for (const int number : {-3, -2, 3}) play.PlayKYUINSoundNo(number);
    EXPECT_THAT(game.eventNames(Kind::Sound), ElementsAre("NEO_KYUIN01.ogg", "NEO_KYUIN05.ogg", "NEO_KYUIN01.ogg",
                                                          "se_title_metal_05.ogg", "NEO_KYUIN02.ogg", "nc107741.ogg"));
}

TEST(Sounds, NothingStartsWhileTheSceneIsBeingLeft) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    // The scene exists for a while after this call, so its methods can still be reached by steps
    // that were already under way.
    play.POPSCENE_MJ();
    game.events();

    play.PlayBTNPushSound();
    play.PlayPochiBTNSound();
    play.PlayKIRARINSound(0);
    play.PlayKIRARIN1_LOOP_START();
    play.PlayGattaiMONSTERVOICESoundandVib();
    play.NORMAL_BGM_START();
    play.BONUS_END_BGM_START();
    play.BONUS_BGM_START_REAL();
    EXPECT_THAT(game.events(), IsEmpty());
    // The start of the bonus music must not leave its flag on when no song was started.
    EXPECT_FALSE(play.NOW_ON_BONUS_FLG);
}

TEST(Sounds, NoLoopIsEverOrphaned) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);

    play.PlayKIRARIN1_LOOP_START();
    // A second start must not leave the first loop running without anyone to stop it, so just one
    // may be heard.
    play.PlayKIRARIN1_LOOP_START();
    EXPECT_THAT(game.loopingSounds(), ElementsAre("shine4.ogg"));
    play.PlayKIRARIN1_INIT_ID();
    EXPECT_THAT(game.loopingSounds(), IsEmpty());

    // With effects off a start neither plays nor stops, and the loop that plays can still be stopped.
    play.PlayKIRARIN1_LOOP_START();
    play.sound_on_flg = false;
    play.PlayKIRARIN1_LOOP_START();
    EXPECT_THAT(game.loopingSounds(), ElementsAre("shine4.ogg"));
    play.PlayKIRARIN1_LOOP_STOP();
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    // Effects are switched on again so that the silence after the game's end is due to that end
    // alone.
    play.sound_on_flg = true;

    play.GAME_END_ENTAME_MODE();
    play.PlayKIRARIN1_LOOP_START();
    EXPECT_THAT(game.loopingSounds(), IsEmpty());

    play.PlayBIRIBIRI_LOOP_START();
    play.PlayBIRIBIRI_LOOP_START();
    ASSERT_TRUE(game.leave());
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

TEST(Music, SpecialSongsAreUnlockedUnheard) {
    PlayGame game;
    keys::kMusicOn.write(false);
    PlovikPlay& play = game.enter(kBlueMode);
    // The songs are locked again first, so that the unlocking seen below can only come from the
    // three starts. With music off they must unlock their song without playing it.
    for (const int song : {12, 18, 19}) keys::kSongUnlocked(song).write(false);

    play.BONUS_SONG_NO = 12;
    play.BONUS_BGM_START_REAL();
    play.WOMAN_BGM_START();
    play.ROULETTE_BGM_START();
    EXPECT_THAT(game.eventNames(Kind::Music), IsEmpty());
    for (const int song : {12, 18, 19}) EXPECT_TRUE(keys::kSongUnlocked(song).read()) << song;
}

TEST(Music, BonusSongYieldsToTheRushTheFirstBonusAndTheUltraDancers) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    const auto songsDrawn = [&play] {
        std::set<int> songs;
        // Enough draws that a song missing from the set of twelve is practically never a matter of
        // chance.
        for (int i = 0; i < 500; ++i) {
            play.DESIDE_BONUS_SONG_NO();
            songs.insert(play.BONUS_SONG_NO);
        }
        return songs;
    };

    play.FELMO_CHARA_GET_OPEN_NUM = 1;
    EXPECT_THAT(songsDrawn(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    // The settings pile up, so each step also shows what wins. Mode 1 fixes song 1, an open number
    // of 0 then gives song 0 although the mode is still set, and the dance flag overrides both
    // with song 12.
    play.KONPEITO_MODE = 1;
    EXPECT_THAT(songsDrawn(), ElementsAre(1));
    play.FELMO_CHARA_GET_OPEN_NUM = 0;
    EXPECT_THAT(songsDrawn(), ElementsAre(0));
    play.ULTRA_DANCE_FLG = true;
    EXPECT_THAT(songsDrawn(), ElementsAre(12));
}

TEST(Music, EachReachSongBringsItsBeat) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    using Heard = std::set<std::pair<int, float>>;
    const auto songsHeard = [&play] {
        Heard heard;
        for (int i = 0; i < 60; ++i) {
            play.DESIDE_REEL_BGM_NO_AND_TIMMING();
            play.BGM_LONGREACH_START();
            // Number and beat are kept as a pair, so a song that ever came with the wrong beat
            // would add an entry to the set. Songs 16 and 20 share a beat of 0.195.
            heard.emplace(play.NOW_BGM_NO, play.REEL_BGM_BEAT);
        }
        return heard;
    };

    EXPECT_EQ(songsHeard(), (Heard{{15, 0.208f}, {16, 0.195f}, {17, 0.19f}}));
    play.SYS_KONPEI_CHANCE_NUM = 1;
    EXPECT_EQ(songsHeard(), (Heard{{15, 0.208f}, {16, 0.195f}, {17, 0.19f}, {20, 0.195f}}));
}

TEST(Music, OnlyTheClosingSongFollowsTheEndOfTheGame) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    game.events();

    play.GAME_END_ENTAME_MODE();
    // Both calls come after the end and must not replace the closing song, which is the only one
    // recorded.
    play.FANFARE_1_SE_START();
    play.ROULETTE_BGM_START();
    game.wait(5);  // past the start of a new game's song
    EXPECT_THAT(game.eventNames(Kind::Music), ElementsAre(songFile(game, 22)));
}

}  // namespace
}  // namespace plovik
