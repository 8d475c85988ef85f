/*
 * Goes from the title into a game or the collection and back, and checks what survives the trip:
 * windows, music, touches and stored settings. A game starts from the start button and a mode on
 * its panel, and its layer follows about half a second later; leave() brings the title back. A
 * bare events() call throws away what was heard before, so that the next check sees only its own
 * step. Storage keys are written where a locked mode or a closed collection would otherwise block
 * the way.
 */
#include "collection/pachi_zukan.h"
#include "engine/audio/audio.h"
#include "support/title_fixture.h"

namespace plovik {
namespace {

using namespace testing;
using Kind = replay::Event::Kind;

// One title goes through all three modes, so a cover, splash or silence left over from one game
// would spoil the next round.
TEST(TitleToGame, StartsEachModeAndComesBackWithItsMusic) {
    TitleGame game;
    // Without this the blue mode stays locked and its press would start no game.
    keys::kBlueModeLock.write(0);
    game.arrive();
    for (const int mode : {kRedMode, kBlueMode, kGoldMode}) {
        game.pressStart();
        game.tapMode(mode);
        EXPECT_FALSE(game.hasWindow());
        EXPECT_FALSE(music().isPlaying());

        game.back();
        game.tap(game.startPlace());
        game.wait(0.3);
        EXPECT_FALSE(game.hasWindow()) << "neither the back key nor the start button answers now";
        EXPECT_EQ(game.onTitle({title_tag::kGameStartSplash}).opacity(), kOpaque);

        ASSERT_TRUE(game.waitForLayer<PlovikPlay>(0.5));
        EXPECT_EQ(game.play().DIN_GAME_MODE, mode);
        // Drops the game's own events, so that the music found below is what was started on the
        // way back.
        game.events();
        ASSERT_TRUE(game.leave());
        EXPECT_THAT(game.events(), Contains(IsEvent(Kind::Music, "3000.ogg")));
        EXPECT_TRUE(music().isPlaying());
        EXPECT_FALSE(game.title().child(title_tag::kGameStartCover) || game.title().child(title_tag::kGameStartSplash));
    }
}

// Until the game is pushed, half a second after the mode's press, the menu answers as ever. A window that it opens
// then is still there when the game has gone, and only its closing lets the menu be touched again.
TEST(TitleToGame, TheMenuAnswersUntilTheGameIsPushedAndItsWindowOutlastsTheGame) {
    TitleGame game;
    // With the collection open, a touch that got through to its button would replace the title.
    // That makes its absence below a real check that the menu is blocked.
    keys::kCollectionOpen.write(true);
    game.arrive();
    // The delays stay below the half second after which the game is pushed. The store page opens a
    // link instead of a window, so its round ends after the return.
    for (const auto& [button, seconds] : {std::pair{TitleGame::kCredits, 0.0},
                                          {TitleGame::kSettings, 0.1},
                                          {TitleGame::kHelp, 0.2},
                                          {TitleGame::kData, 0.3},
                                          {TitleGame::kStorePage, 0.35}}) {
        SCOPED_TRACE(button);
        game.pressStart();
        game.tapMode(kGoldMode);
        game.wait(seconds);
        game.events();
        game.tap(game.menuPlace(button));
        const bool opensWindow = button != TitleGame::kStorePage;
        EXPECT_EQ(game.hasWindow(), opensWindow);
        EXPECT_THAT(game.eventNames(Kind::Link), SizeIs(opensWindow ? 0 : 1));
        ASSERT_TRUE(game.waitForLayer<PlovikPlay>(1));
        ASSERT_TRUE(game.leave());
        if (!opensWindow) continue;

        game.wait(1);
        ASSERT_TRUE(game.hasWindow());
        game.tap(game.menuPlace(TitleGame::kCollection));
        game.wait(0.5);
        EXPECT_TRUE(game.layer<Plovik_Top>()) << "the menu beneath the window takes no touch";

        game.tapAndSettle(game.panelPlace(TitleGame::kClosePlace));
        EXPECT_FALSE(game.hasWindow());
        // The same button now works, which shows that closing the window gave the menu its touches
        // back.
        game.choose(TitleGame::kCollection);
        ASSERT_TRUE(game.layer<PachiZukan>());
        game.pressBack();
    }
}

TEST(TitleToGame, KeepsTheBlueModeLockedUntilTheStoreSaysOtherwise) {
    TitleGame game;
    game.arrive();
    game.pressStart();
    EXPECT_EQ(game.onPanel<Sprite>(12).picture(), "ST_MODE_NORMAL_LOCK_2.png");
    game.events();
    game.tapMode(kBlueMode);
    // Twice the half second a game takes to start, so an unlocked press would have shown itself.
    game.wait(1);
    EXPECT_THAT(game.events(), ElementsAre(IsEvent(Kind::Vibrate, ""), IsEvent(Kind::Sound, "enter8")));

    // The lock is changed while the panel is closed; the reopened one shows the other picture and
    // lets the mode start.
    game.pressBack();
    keys::kBlueModeLock.write(0);
    game.pressStart();
    EXPECT_EQ(game.onPanel<Sprite>(12).picture(), "ST_MODE_NORMAL_2.png");
    game.tapMode(kBlueMode);
    EXPECT_TRUE(game.waitForLayer<PlovikPlay>());
}

TEST(TitleToGame, TakesOverWhatTheGameHasStored) {
    TitleGame game;
    game.arrive();
    game.pressStart();
    game.tapMode(kGoldMode);
    ASSERT_TRUE(game.waitForLayer<PlovikPlay>());
    // Written while the game runs, so the title can only know these values by reading them after
    // its return. Level 1 of the music comes out as a volume of 0.2.
    keys::kMusicLevel.write(1);
    keys::kCollectionOpen.write(true);
    keys::kCollected(0).write(true);
    ASSERT_TRUE(game.leave());
    EXPECT_FLOAT_EQ(music().volume(), 0.2f);

    // The second visit shows that coming back leaves the way into the collection open, and that
    // the music is started once for each return.
    for (int visit = 0; visit < 2; ++visit) {
        game.choose(TitleGame::kCollection);
        ASSERT_TRUE(game.layer<PachiZukan>());
        game.events();
        game.pressBack();
        EXPECT_THAT(game.eventNames(Kind::Music), ElementsAre(HasSubstr("3000.ogg")));
    }
}

TEST(TitleToCollection, OnlyShowsANoticeBeforeTheFirstCharacter) {
    TitleGame game({.language = 7});
    game.arrive();
    game.choose(TitleGame::kCollection);
    EXPECT_EQ(game.onTitle<Label>({title_tag::kNotice, 1}).text(), "图画书的功能已关闭");

    game.choose(TitleGame::kCollection);
    // Together with the wait in choose() this is about 2 seconds after the second press and 2.7
    // after the first. The first notice is over by then, while one renewed by the second press
    // would be expected to be younger.
    game.wait(1.3);
    EXPECT_FALSE(game.title().child(title_tag::kNotice)) << "the second notice is dropped";
    game.choose(TitleGame::kCollection);
    EXPECT_TRUE(game.title().child(title_tag::kNotice));
}

}  // namespace
}  // namespace plovik
