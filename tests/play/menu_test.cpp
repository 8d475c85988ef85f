/*
 * Drives the in-game menu through its buttons, the back key and its settings, and checks what each
 * does to the game underneath. While the menu is open it takes the touches, and closing it gives
 * them back through TOUCHI_ENABLE_FLG. Switches turned in the settings take effect on the machine
 * when the menu closes, which is why those tests look before and after pressing kClose. The last
 * test mixes all this at random and requires that the title layer can be reached from wherever the
 * game ends up.
 */
#include <random>
#include <set>

#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the stored count of finished blue games, so a suspended game does not show up in it.
int gamesPlayed() { return PlayGame::stored(format("SYS_P_DATA_TOTAL_PLAY_NUM_%d", kBlueMode)); }

TEST(Menu, TakesNoPressUntilItHasOpenedAndKeepsTouchesFromTheMachine) {
    MenuGame game;
    game.enter(kBlueMode);
    game.tapPlate(tag::kMenuPlate);
    // The menu is still opening here, so neither the tap on its close button nor the back key may
    // close it, not even later when it has come to rest.
    game.wait(0.4);
    game.tap(game.onWindow(MenuGame::kClose));
    game.back();
    game.wait(1);
    ASSERT_TRUE(game.hasMenu());

    game.holdHandle();
    EXPECT_EQ(game.play().HANDLE_ON_FLG, HandleState::Off);
    game.releaseHandle();

    game.press(MenuGame::kClose);
    EXPECT_FALSE(game.hasMenu());
    game.holdHandle();
    EXPECT_EQ(game.play().HANDLE_ON_FLG, HandleState::Held);
}

TEST(Menu, DoesNotOpenWhileTheLastOneSlidesOut) {
    MenuGame game;
    game.enter(kBlueMode);
    game.openMenu();
    game.back();
    game.wait(0.1);
    // This attempt falls into the slide-out and is refused. Touches must be on again afterwards,
    // or the machine would be dead with no menu to close.
    game.openMenu();
    EXPECT_FALSE(game.hasMenu());
    EXPECT_TRUE(game.play().TOUCHI_ENABLE_FLG);

    game.openMenu();
    EXPECT_TRUE(game.hasMenu());
}

TEST(Menu, SuspendsAGameThatIsThenResumed) {
    MenuGame game;
    game.enter(kBlueMode);
    game.holdHandle();
    game.wait(5);
    game.releaseHandle();
    const int balance = game.balance();
    // The balance has to differ from the 0 of a new game, or the comparison after the restart
    // would prove nothing.
    ASSERT_LT(balance, 0);

    game.openMenu();
    game.press(MenuGame::kSuspend);
    EXPECT_FALSE(game.play().TOUCHI_ENABLE_FLG) << "the game has been saved, so it must not be played on";
    ASSERT_TRUE(game.waitForLayer<Plovik_Top>());

    game.restart();
    game.enter(kBlueMode);
    EXPECT_EQ(game.balance(), balance);
    EXPECT_EQ(gamesPlayed(), 0);
}

TEST(Menu, RefusesToCashOutUntilABonusHasBeenPaid) {
    MenuGame game;
    game.resume({.held = {hit()}});
    ASSERT_TRUE(game.waitForBonus());
    game.cashOut();
    EXPECT_FALSE(game.play().GAME_END_FLG_MJ);
    EXPECT_FALSE(game.hasMenu());
    EXPECT_EQ(game.node(tag::kNotice).child<Label>(2)->text(), "You can't Quit during the bonus game");

    // The bonus is paid only as play goes on, so the handle is held until nothing is pending. The
    // same cash-out is then accepted, and the balance contains the payout.
    game.holdHandle();
    ASSERT_TRUE(game.waitUntil([&] { return !game.play().BONUS_PAY_PENDING_FLG; }));
    game.releaseHandle();
    game.cashOut();
    EXPECT_TRUE(game.play().GAME_END_FLG_MJ);
    EXPECT_GE(game.balance(), 1500);
    EXPECT_EQ(gamesPlayed(), 1);
}

TEST(Menu, ItsMusicButtonOnlyShowsANoticeBeforeTheFirstCharacter) {
    MenuGame game({.language = kJapanese});
    game.enter(kBlueMode);
    game.openMenu();
    game.press(MenuGame::kMusic);
    EXPECT_FALSE(game.hasMenu());
    EXPECT_EQ(game.node(tag::kNotice).child<Label>(1)->text(), "図鑑機能はオープンしていません");
}

// The menu's own buttons: its settings and its help answer to the last.
TEST(Menu, ItsButtonsDoNothingOnceTheGameHasEnded) {
    MenuGame game;
    // The three misses bring the count from 74 to 77, where the red mode ends, so the game is over
    // while the menu is still open.
    game.resume({.mode = kRedMode, .held = {miss(), miss(), miss()}, .spinsSinceHit = 74});
    game.openMenu();
    ASSERT_TRUE(game.waitForGameEnd());

    // Called before the tap so that the sound check below looks at what the tap causes and not at
    // the sounds of the game's end.
    game.events();
    game.tap(game.onWindow(MenuGame::kSuspend));
    EXPECT_THAT(game.eventNames(Kind::Sound), IsEmpty());
    game.wait(2);
    EXPECT_FALSE(game.hasMenu());
    EXPECT_TRUE(game.layer<PlovikPlay>()) << "the game is not suspended";
}

TEST(Menu, OffersProductsInEnglishOnlyFromTheThirdGame) {
    // The number is that of finished games: with 1 the second game is running and English offers
    // nothing, with 2 it is the third. Japanese offers products from the first game on.
    for (const auto& [language, played, offers] :
         {std::tuple{kEnglish, 1, false}, {kEnglish, 2, true}, {kJapanese, 0, true}}) {
        MenuGame game({.language = language});
        game.set(format("SYS_P_DATA_TOTAL_PLAY_NUM_%d", kBlueMode), played);
        game.enter(kBlueMode);
        game.openMenu();
        ASSERT_EQ(game.node(tag::kMenuPanel).child(kFirstProductTag) != nullptr, offers);
        if (!offers) continue;

        // The place in the menu is not the index in the product list: the button three after the
        // first opens entry 11.
        game.press(kFirstProductTag + 3);
        EXPECT_THAT(game.eventNames(Kind::Link), ElementsAre(about::kProducts[11].homePage));
        EXPECT_TRUE(game.hasMenu());
    }
}

// ---- Switches whose moment had passed when they were turned

TEST(Menu, ClosingLetsGoOfAnAutomaticHandleThatWasSwitchedOff) {
    MenuGame game;
    keys::kAutoHandle.write(true);
    game.enter(kBlueMode);
    game.tapHandle();
    // Only the setting changes at this point; the handle stays automatic until the menu is closed.
    game.changeSetting(kAutoHandle);
    EXPECT_EQ(game.play().HANDLE_ON_FLG, HandleState::Automatic);
    game.press(MenuGame::kClose);
    EXPECT_EQ(game.play().HANDLE_ON_FLG, HandleState::Off);
}

TEST(Menu, ClosingOpensAWaitingCapsuleIfItsSwitchWasLeftOn) {
    for (const bool isLeftOn : {true, false}) {
        MenuGame game;
        game.resume({.held = {hit()}});
        game.holdHandle();
        ASSERT_TRUE(game.waitUntil([&] { return game.play().GACHA_CAPSULE_STS == CapsuleState::WaitsForTap; }));
        game.releaseHandle();

        game.changeSetting(kAutoCapsule);
        // A second press turns the switch off again. What counts is its position on closing, so
        // the capsule must then stay shut although the switch was on for a while.
        if (!isLeftOn) game.press(kAutoCapsule);
        game.press(MenuGame::kClose);
        EXPECT_EQ(game.waitUntil([&] { return game.play().NOW_GACHA_CAPLULE_IS_OPEN_FLG; }, 1), isLeftOn);
    }
}

TEST(Menu, ASwitchThatCouldNotBeTurnedIsNotCaughtUpWithOnClosing) {
    // The last two members of each row are pointers to members of PlovikPlay, so one body can
    // check both switches: the setting itself and the mark that it was turned on just now.
    for (const auto& [button, isOn, turnedOnNow] :
         {std::tuple{kAutoCapsule, &PlovikPlay::SWITCH_ON_AUTO_CAPSULE_FLG,
                     &PlovikPlay::SWITCH_ON_AUTO_CAPSULE_NOW_FLG},
          {kAutoPushButton, &PlovikPlay::SWITCH_ON_SHURI_SW_FLG, &PlovikPlay::SWITCH_ON_SHURI_SW_NOW_FLG}}) {
        SCOPED_TRACE(button);
        MenuGame game;
        PlovikPlay& play = game.enter(kBlueMode);
        play.*isOn = true;
        game.openMenu();
        game.press(MenuGame::kMenuSettings);
        // Takes away the node that shows the state of the switch, without which the press cannot
        // turn it. The setting must keep its value, and the mark must stay clear so that closing
        // has nothing to catch up with.
        game.node(tag::kMenuPanel).removeChild(stateTagOf(button));
        game.press(button);
        EXPECT_TRUE(play.*isOn);
        EXPECT_FALSE(play.*turnedOnNow);
    }
}

TEST(Menu, ClosingPressesAnArmedPushButtonThatWasSwitchedOn) {
    MenuGame game;
    game.resume({.held = {hit(Presentation::Direct, false)}});
    game.holdHandle();
    // Asks for the play layer on each call, so the same check serves before, during and after the
    // menu.
    const auto isArmed = [&] { return game.play().OSE_BTN_STANDBY_FLG == Latch::Set; };
    ASSERT_TRUE(game.waitUntil(isArmed, 120));
    game.releaseHandle();

    game.changeSetting(kAutoPushButton);
    game.press(MenuGame::kClose);
    // Closing does not press the button at once: it is still armed here, and the press follows
    // within 1.5.
    ASSERT_TRUE(isArmed());
    EXPECT_TRUE(game.waitUntil([&] { return !isArmed(); }, 1.5));
}

// ---- Any order of events

// Back keys, taps on the menu's buttons and pauses at random, in a game that may end by itself at any moment.
void fumble(MenuGame& game, unsigned seed) {
    // The standard fixes the sequence of this generator, so a failing seed gives the same moves
    // again. Plain remainders are used on it because the results of the standard distributions may
    // differ between libraries.
    std::minstd_rand dice(seed);
    // Close is listed twice and so comes up in two of seven picks. A button that is not on the
    // page shown is not found, and the move then consists of the pause alone.
    constexpr std::array kButtons{MenuGame::kSuspend, MenuGame::kCashOut,  MenuGame::kClose,       MenuGame::kClose,
                                  MenuGame::kMusic,   MenuGame::kMenuHelp, MenuGame::kMenuSettings};
    for (int move = 0; move < 25 && game.layer<PlovikPlay>(); ++move) {
        if (dice() % 2) {
            game.back();
        } else if (const Node* button = game.play().find({tag::kMenuPanel, kButtons[dice() % kButtons.size()]})) {
            game.tap(*button);
        }
        // Between 0 and 13 steps pass, so some moves come in the middle of an animation and others
        // directly after the one before.
        for (auto steps = dice() % 14; steps > 0; --steps) game.step();
    }
}

TEST(Menu, NoOrderOfPressesLeavesThePlayerStuck) {
    std::set<std::string> ends;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        MenuGame game({.seed = seed});
        // With an odd seed the two held misses reach 75 + 2 = 77 and end the game during the
        // fumbling or soon after; with an even seed the count stays far below that.
        const int spinsSinceHit = seed % 2 ? 75 : 0;
        game.resume({.mode = kRedMode, .held = {miss(), miss()}, .spinsSinceHit = spinsSinceHit});
        fumble(game, seed * 7919);
        game.wait(8);

        if (!game.layer<PlovikPlay>()) {
            ends.insert("suspended");
        } else if (game.play().GAME_END_FLG_MJ) {
            ends.insert("ended");
            ASSERT_FALSE(game.hasMenu());
            game.tapResult(MenuGame::kHome);
        } else {
            ends.insert("playing");
            // A menu left open must close with the back key and hand touches back; opening it
            // again and suspending then proves that the game still responds.
            if (game.hasMenu()) game.pressBack();
            ASSERT_TRUE(game.play().TOUCHI_ENABLE_FLG);
            game.openMenu();
            game.press(MenuGame::kSuspend);
        }
        ASSERT_TRUE(game.waitForLayer<Plovik_Top>());
    }
    // The set is sorted, hence the alphabetical order. All three outcomes must occur among the 40
    // seeds, otherwise one of the branches above would have gone untested unnoticed.
    EXPECT_THAT(ends, ElementsAre("ended", "playing", "suspended"));
}

}  // namespace
}  // namespace plovik
