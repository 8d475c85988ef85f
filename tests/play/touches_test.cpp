/*
 * Sends touches and the back key to the play scene and checks what they reach. The cases cover the
 * handle in several window shapes, a finger lifted while the menu is open, taps on the graph, and
 * the menu before and after the end of the game.
 */
#include <gtest/gtest.h>

#include "support/play_fixture.h"

namespace plovik {
namespace {

TEST(Touches, ReachTheWholeHandleInEveryWindowShape) {
    struct Case {
        Size window;
        float handleY;
        float reach;
    };
    const Case cases[] = {{{640, 1136}, 226.2f, 162.4f},
                          {{640, 960}, 138.4f, 98},
                          {{768, 1024}, 123.44f, 97.6f},
                          {{900, 600}, 89.81f, 30}};
    for (const auto& [window, handleY, reach] : cases) {
        SCOPED_TRACE(window.height);
        PlayGame game({.size = window});
        PlovikPlay& play = game.enter(kBlueMode);
        EXPECT_NEAR(play.HANDLE_Sp->position().y, handleY, 0.01);
        // Tries one unit inside the reach and one outside it, level with the handle's centre. In
        // the first window that is 161.4, which must hold the handle, and 163.4, which must not.
        for (const float distance : {reach - 1, reach + 1}) {
            game.down({window.width / 2 + distance, handleY});
            EXPECT_EQ(play.HANDLE_ON_FLG == HandleState::Held, distance < reach);
            game.up({window.width / 2, 0});
        }
    }
}

TEST(Touches, AFingerLiftedUnderTheMenuLetsGoOfTheHandleWhileItsButtonWaitsForTheNextLift) {
    PlayGame game;
    keys::kAutoPushButton.write(true);  // which leaves a press that has begun to the finger
    PlovikPlay& play = game.resume({.held = {hit(Presentation::Goddess)}});
    // The finger goes down before the menu opens and is lifted while it is open, so the scene has
    // to learn of the lift later.
    const auto liftUnderMenu = [&] {
        game.holdHandle();
        game.back();
        game.wait(4);
        game.releaseHandle();
        game.back();
        game.wait(1);
    };
    liftUnderMenu();
    EXPECT_EQ(play.HANDLE_ON_FLG, HandleState::Off);

    ASSERT_TRUE(game.waitUntil([&] { return play.OSE_BTN_STANDBY_FLG == Latch::Set; }, 120));
    liftUnderMenu();
    // Here the missed lift must not count as a press: even after ten seconds the button is still
    // lit and waiting, and no bonus has begun.
    game.wait(10);
    EXPECT_EQ(play.POCHI_BTN_VINT_Sp->picture(), "HANDLE_PUSH_BTN_ON.png");
    EXPECT_EQ(play.OSE_BTN_STANDBY_FLG, Latch::Set);
    EXPECT_FALSE(play.BONUS_FLOW_FLG);

    game.tap({5, 600});  // far from the handle
    EXPECT_TRUE(game.waitForBonus(20));
}

TEST(Touches, EnlargeTheGraphAndAreCountedUpToFour) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    for (int tap = 0; tap < 11; ++tap) {
        // The enlarged graph has a plate of its own, so the place to tap depends on the present
        // size.
        const bool wasBig = play.GRAPH_BIG_STATUS_FLG;
        game.tapPlate(wasBig ? tag::kBigGraphPlate : tag::kSmallGraphPlate);
        game.wait(0.5);
        ASSERT_NE(play.GRAPH_BIG_STATUS_FLG, wasBig);
    }
    game.restart();
    EXPECT_EQ(game.stored("ALREADY_TAP_BIG_GRAPH_CHANGE_FLG"), 1);
    // Eleven taps were made, but the stored count stops at 4.
    EXPECT_EQ(game.stored("TAP_NUM_GRAPH_CHG"), 4);
}

TEST(Touches, TheBackKeyOpensAndClosesTheMenuUntilTheGameEnds) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    const auto showsMenuAfterBack = [&] {
        game.back();
        game.wait(2);
        return play.child(tag::kMenuPanel) != nullptr;
    };
    EXPECT_TRUE(showsMenuAfterBack());
    EXPECT_FALSE(showsMenuAfterBack());
    // Leaves the menu open on purpose, so that the end of the game has to take it away and the
    // back key must not bring it back.
    EXPECT_TRUE(showsMenuAfterBack());

    play.GAME_END_ENTAME_MODE();
    EXPECT_FALSE(showsMenuAfterBack());
}

}  // namespace
}  // namespace plovik
