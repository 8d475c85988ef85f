/*
 * Plays songs on the collection screen through its buttons and checks the disc, the caption, the
 * card and the music that starts. The change button swaps the card for the disc, and next and
 * previous then move through songs instead of characters. Some tests press during an animation,
 * because a press may be dropped there.
 */
#include <filesystem>
#include <random>

#include "engine/audio/audio.h"
#include "support/collection_fixture.h"

namespace plovik {
namespace {

using namespace testing;
using enum PachiZukan::Control;
using Kind = replay::Event::Kind;

TEST(CollectionMusic, PlaysUnlockedSongsAndShowsLockedOnesGreyAndSilent) {
    CollectionGame game({1});
    // The first and last of the 23 songs. Next from 0 therefore meets a locked one, and two steps
    // back lead through 0 round to 22.
    for (const int song : {0, 22}) keys::kSongUnlocked(song).write(true);
    const auto songFile = [&game](int song) {
        // Compares without the extension, so the event may name the file with another one.
        return HasSubstr(std::filesystem::path(game.catalog.GET_File_NAME_CD_SONG_MP3(song)).stem());
    };
    game.visit();
    EXPECT_THAT(game.eventNames(Kind::Music), ElementsAre(songFile(0)));

    game.press(kChange);
    EXPECT_EQ(game.shownCharacter(), -1);
    // Joined so that one check proves both texts empty.
    EXPECT_EQ(game.cardTitle() + game.pageText(), "");
    EXPECT_FALSE(game.isInPlace(kLoop));
    EXPECT_EQ(game.caption(), game.catalog.GET_File_NAME_CD_SONG_EXP(0));
    EXPECT_NE(game.disc()->rotation(), 0);
    EXPECT_THAT(game.disc()->children(), SizeIs(1)) << "its star";
    // Takes the events so far, so that the next check sees only what the loop button does while
    // the disc is shown.
    game.events();
    game.press(kLoop);
    EXPECT_THAT(game.events(), IsEmpty());

    game.press(kNext);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(game.caption(), game.catalog.GET_File_NAME_CD_SONG_CLOSE(1));
    EXPECT_EQ(game.disc()->color(), (Color{128, 128, 128}));
    EXPECT_EQ(game.disc()->rotation(), 0);

    game.press(kPrevious);
    game.press(kPrevious);
    EXPECT_THAT(game.eventNames(Kind::Music), ElementsAre(songFile(0), songFile(22)));
    EXPECT_EQ(game.stored("ZUKAN_LAST_BGM_NO"), 22);

    game.press(kChange);
    EXPECT_FALSE(game.disc());
    EXPECT_EQ(game.shownCharacter(), 1);
    EXPECT_TRUE(game.isInPlace(kLoop));
    EXPECT_TRUE(music().isPlaying());

    game.press(kExit);
    game.events();
    // A second visit starts with the stored song 22 instead of song 0.
    game.visit();
    EXPECT_THAT(game.eventNames(Kind::Music), ElementsAre(songFile(22)));
}

TEST(CollectionMusic, TheChangeButtonWaitsForAFlipAndForASongChange) {
    CollectionGame game({1, 2});
    game.visit();
    game.push(kNext);
    // Comes while the card is flipping and is dropped: the flip to character 2 ends and no disc
    // appears.
    game.press(kChange);
    EXPECT_FALSE(game.disc());
    EXPECT_EQ(game.shownCharacter(), 2);

    game.press(kChange);
    game.push(kNext);
    // Dropped as well, this time during a song change, so the disc is still there. The next press
    // removes it.
    game.press(kChange);
    EXPECT_TRUE(game.disc());
    game.press(kChange);
    EXPECT_FALSE(game.disc());
}

TEST(CollectionMusic, TheDiscGrowsWithItsStarWhileTheNextSongIsChosen) {
    CollectionGame game({1});
    for (const int song : {0, 1}) keys::kSongUnlocked(song).write(true);
    game.visit();
    game.push(kChange);
    game.wait(0.1);
    game.push(kNext);
    game.wait(0.15);  // the disc has grown and is on its way out
    EXPECT_THAT(game.disc()->children(), SizeIs(1)) << "its star";
    EXPECT_EQ(game.caption(), game.catalog.GET_File_NAME_CD_SONG_EXP(1));
}

TEST(CollectionMusic, EitherTheCardOrTheDiscIsLeftHoweverFastTheButtonsArePressed) {
    CollectionGame game({1, 2});
    game.open();
    game.wait(0.27);  // the first press comes before the card's first appearance
    // A fixed seed gives the same presses on every run, so a failing round can be repeated.
    std::mt19937 chance(1);
    for (int round = 0; round < 100; ++round) {
        game.push(kChange);
        // Zero to four further presses, each after a pause of 0 to 7 thirtieths of a second, so
        // they land at many points of the animations.
        for (int presses = round % 5; presses > 0; --presses) {
            game.wait(chance() % 8 / 30.0);
            game.push(std::array{kPrevious, kChange, kNext}[chance() % 3]);
        }
        // Lets the animations end. Card and count must then be absent exactly when the disc and
        // its caption are present.
        game.wait(0.8);
        const bool showsDisc = game.disc() != nullptr;
        ASSERT_EQ(game.shownCharacter() < 0, showsDisc) << round;
        ASSERT_EQ(game.pageText().empty(), showsDisc) << round;
        ASSERT_NE(game.caption().empty(), showsDisc) << round;
        // One more change must switch sides, which proves that the buttons are not left locked.
        game.press(kChange);
        ASSERT_NE(game.disc() != nullptr, showsDisc) << round;
    }
}

}  // namespace
}  // namespace plovik
