/*
 * Presses the buttons of the settings and help windows and checks the picture, the stored key and
 * the sound or vibration that follow. The fixture opens the same window from the title or from the
 * menu in play, as the test's parameter says, and then clears the recorded events. Values that a
 * window should find must be written before it is opened. A final test has the game end while one
 * of the windows is open.
 */
#include "engine/audio/audio.h"
#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Every test runs on the title's window and on the in-play menu's.
class InBothScenes : public testing::TestWithParam<bool> {
protected:
    // GetParam is static, so this can be too, but it may only be called while a parameterized test
    // runs.
    static void open(MenuGame& game, TitleGame::Menu onTitle, MenuGame::MenuButton inPlay) {
        if (GetParam()) {
            game.enter(kBlueMode);
            game.wait(5);  // until its song has begun
            game.openMenu();
            game.press(inPlay);
        } else {
            game.arrive();
            game.choose(onTitle);
        }
        // Drops the sounds and songs of the way here, so that a test sees only what its own
        // presses cause.
        game.events();
    }
    static void openSettings(MenuGame& game) { open(game, TitleGame::kSettings, MenuGame::kMenuSettings); }
    static void openHelp(MenuGame& game) { open(game, TitleGame::kHelp, MenuGame::kMenuHelp); }
};

// The suffix makes a failing test tell its scene, as in
// TheMusicLevelCyclesWithoutRestartingTheSong/Play.
INSTANTIATE_TEST_SUITE_P(Windows, InBothScenes, testing::Bool(),
                         [](const auto& scene) { return scene.param ? "Play" : "Title"; });

std::string stateOf(const MenuGame& game, SettingsButton button) {
    return game.onWindow<Sprite>(stateTagOf(button)).picture();
}

TEST_P(InBothScenes, TheMusicLevelCyclesWithoutRestartingTheSong) {
    MenuGame game;
    // A stored level beyond the last is shown as level 4, and the next press wraps to 0 as it
    // would from 4.
    keys::kMusicLevel.write(99);
    openSettings(game);
    EXPECT_EQ(stateOf(game, kMusicLevel), "SWITCH_VOL_LVL4.png");

    for (const auto& [level, volume] : {std::pair{0, 0.0f}, {1, 0.2f}, {2, 0.5f}, {3, 0.8f}, {4, 1.0f}, {0, 0.0f}}) {
        game.press(kMusicLevel);
        EXPECT_EQ(stateOf(game, kMusicLevel), format("SWITCH_VOL_LVL%d.png", level));
        EXPECT_EQ(keys::kMusicLevel.read(), level);
        EXPECT_FLOAT_EQ(music().volume(), volume);
    }
    // At level 0 the song runs on unheard; it is not stopped, so no new start is recorded when the
    // level rises again.
    EXPECT_TRUE(music().isPlaying());
    EXPECT_THAT(game.eventNames(Kind::Music), IsEmpty());
}

TEST_P(InBothScenes, APressOnTheEffectLevelSoundsAtTheNewLevel) {
    MenuGame game;
    keys::kEffectLevel.write(4);
    openSettings(game);
    // From level 4 the press wraps to 0, and its own sound must already obey that: nothing is
    // recorded.
    game.press(kEffectLevel);
    EXPECT_THAT(game.events(), IsEmpty());

    game.press(kEffectLevel);
    // Level 1 has a gain of 0.2 and the sound of a press plays at half the gain, which gives 0.1.
    EXPECT_THAT(game.events(), ElementsAre(testing::Field(&replay::Event::volume, testing::FloatEq(0.1f))));
}

TEST_P(InBothScenes, VibrationGivesASampleWhenSwitchedOn) {
    MenuGame game;
    openSettings(game);
    // Vibration is on by default, so the first press switches it off and the second switches it on
    // again.
    game.press(kVibration);
    EXPECT_THAT(game.eventNames(Kind::Vibrate), IsEmpty());
    game.press(kVibration);
    EXPECT_THAT(game.eventNames(Kind::Vibrate), SizeIs(1));
}

TEST_P(InBothScenes, ADeviceThatCannotVibrateHasNoRowForIt) {
    MenuGame game;
    // The answer must be in place before the window is opened, since the rows are laid out then.
    game.java().answer("VibrateABL", 0);
    openSettings(game);
    EXPECT_ANY_THROW(game.onWindow(kVibration));
    EXPECT_FLOAT_EQ(game.onWindow(kAutoCapsule).position().y, 322.56f);
}

TEST_P(InBothScenes, EachSwitchIsStoredAtOnceAndHoldsInTheNextGame) {
    // The last value is the state after one press, the opposite of the default: vibration starts
    // on, the others off. The pointer to a member reads the matching flag from the scene of the
    // next game.
    for (const auto& [button, member, becomes] : {std::tuple{kVibration, &GameScene::vib_on_flg, false},
                                                  {kAutoHandle, &GameScene::SWITCH_ON_KIBA_SW_FLG, true},
                                                  {kAutoPushButton, &GameScene::SWITCH_ON_SHURI_SW_FLG, true},
                                                  {kAutoCapsule, &GameScene::SWITCH_ON_AUTO_CAPSULE_FLG, true}}) {
        SCOPED_TRACE(button);
        MenuGame game;
        openSettings(game);
        game.press(button);
        EXPECT_EQ(stateOf(game, button), becomes ? "SETTING_BTN_ON.png" : "SETTING_BTN_OFF.png");

        // There is no leaving or saving in between, so the press itself must have written the
        // store.
        game.restart();
        EXPECT_EQ(game.enter(kGoldMode).*member, becomes);
    }
}

TEST_P(InBothScenes, TheHelpWrapsAroundItsNinePages) {
    MenuGame game({.language = 9});  // which reads the English pictures
    openHelp(game);
    // The window opens on page 1. The steps go to 2, back to 1, back past the start to 9, and on
    // past the end to 1.
    for (const auto& [button, page] : {std::pair{kHelpNext, 2}, {kHelpBack, 1}, {kHelpBack, 9}, {kHelpNext, 1}}) {
        game.press(button);
        EXPECT_EQ(game.onWindow<Label>(kHelpCounter).text(), format("[%d/9]", page));
        EXPECT_EQ(game.onWindow<Sprite>(kHelpPage).picture(), format("ZORBANTE_HELP_%d_2.png", page));
        EXPECT_EQ(game.onWindow(kHelpPage).opacity(), kOpaque);
    }
}

TEST_P(InBothScenes, OnlyTheTenthJapanesePageHasLinks) {
    MenuGame game({.language = kJapanese});
    openHelp(game);
    const auto linksOpened = [&] {
        game.press(kHelpMail);
        game.press(kHelpNewWork);
        return game.eventNames(Kind::Link);
    };

    // One step back from page 1 wraps to the last page, which is the tenth in Japanese.
    game.press(kHelpBack);
    EXPECT_EQ(game.onWindow<Label>(kHelpCounter).text(), "[10/10]");
    EXPECT_EQ(game.onWindow(kHelpMail).opacity(), kOpaque);
    EXPECT_THAT(linksOpened(), ElementsAre(about::kAndroidStorePage, about::kFeaturedProduct.homePage));

    game.press(kHelpBack);
    // The link buttons still exist on page 9, only transparent, so pressing them must have no
    // effect.
    EXPECT_THAT(linksOpened(), IsEmpty());
    EXPECT_EQ(game.onWindow(kHelpMail).opacity(), kTransparent);
}

// The game's end takes the menu away, but its settings and its help answer until they have gone.
TEST(InPlay, TheSettingsAndTheHelpAnswerWhileClosingTimeTakesThemAway) {
    // Writing int{} gives both pairs the same type, which the list needs.
    for (const auto& [panel, button] :
         {std::pair{MenuGame::kMenuSettings, int{kAutoCapsule}}, {MenuGame::kMenuHelp, int{kHelpNext}}}) {
        SCOPED_TRACE(button);
        MenuGame game;
        // With this many balls spent and one spin left to play, the game ends soon after the
        // window is opened.
        game.resume({.held = {miss()}, .ballsSpent = 12'000});
        game.openMenu();
        game.press(panel);
        ASSERT_TRUE(game.waitForGameEnd());

        game.events();
        game.tap(game.onWindow(button));
        EXPECT_THAT(game.eventNames(Kind::Sound), Contains(HasSubstr("butotn6")));
        if (panel == MenuGame::kMenuSettings) {
            EXPECT_EQ(stateOf(game, kAutoCapsule), "SETTING_BTN_ON.png");
            EXPECT_TRUE(keys::kAutoCapsule.read());
        } else {
            EXPECT_EQ(game.onWindow<Label>(kHelpCounter).text(), "[2/9]");
        }
        game.wait(2);
        EXPECT_FALSE(game.hasMenu());
    }
}

}  // namespace
}  // namespace plovik
