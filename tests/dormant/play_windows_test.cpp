/*
 * Opens the scene's two pop-up windows and the menu's help page and checks how they move, fade and
 * give touches back. The windows are closed by real taps: a point on the panel is converted to
 * window coordinates by the panel's own transform, so the tap lands on the button wherever the
 * panel stands. Opening has to be waited out first, as the panel rises from below.
 */
#include <gmock/gmock.h>

#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::Contains;
using testing::HasSubstr;

constexpr int kDim = 590002;
constexpr int kPanel = 590003;

TEST(SpareWindows, RiseInAFifthOfASecondAndSinkWhileTheDimmingFades) {
    struct Case {
        void (PlovikPlay::*open)();
        Vec2 closeButton;
    };
    // The element type of the list is deduced from the first row, so only that one has to name
    // Case.
    for (const auto& [open, closeButton] :
         {Case{&PlovikPlay::DSP_HEART_WINDOW, {179, 115}}, {&PlovikPlay::DSP_CAMERA_WINDOW, {320, 19}}}) {
        PlayGame game;
        PlovikPlay& play = game.resume({});
        const float middle = play.VISIBLE_SIZE.height / 2;
        (play.*open)();
        // The panel starts as far below the lower edge as it will later stand above it.
        EXPECT_EQ(game.node(kPanel).position().y, -middle);
        EXPECT_EQ(game.node(kDim).opacity(), 100);
        game.wait(0.2);
        EXPECT_NEAR(game.node(kPanel).position().y, middle, 0.01);

        game.tap(game.node(kPanel).toWindow() * closeButton);
        // The flag falls with the tap itself, while panel and dimming are still on their way out.
        EXPECT_FALSE(play.POP_WIN_OPEN_FLG);
        game.wait(0.2);
        EXPECT_LT(game.node(kPanel).position().y, middle);
        EXPECT_LT(game.node(kDim).opacity(), 50);
        // Touches stay locked until both nodes have gone, between 0.2 and 0.3 s after the tap.
        EXPECT_FALSE(play.TOUCHI_ENABLE_FLG);
        game.wait(0.1);
        EXPECT_FALSE(play.child(kPanel) || play.child(kDim));
        EXPECT_TRUE(play.TOUCHI_ENABLE_FLG);
    }
}

TEST(SpareWindows, ReviewRequestSpeaksJapaneseAndLeavesAtOnceOnYes) {
    PlayGame game({.language = kJapanese});
    PlovikPlay& play = game.resume({});
    play.DSP_HEART_WINDOW();
    game.wait(0.2);
    EXPECT_THAT(game.eventNames(Kind::Sound), Contains(HasSubstr("onegai")));
    game.tap(game.node(kPanel).toWindow() * Vec2{461, 115});
    EXPECT_THAT(game.eventNames(Kind::Sound), Contains(HasSubstr("arigatou")));
    // No time passes after the tap on yes: panel and dimming are removed at once, without the
    // sinking seen when the window is closed.
    EXPECT_FALSE(play.child(kPanel) || play.child(kDim));
}

TEST(SpareWindows, OlderHelpPageChangeKnowsOnlyTheMailLink) {
    MenuGame game({.language = kJapanese});
    PlovikPlay& play = game.enter(kBlueMode);
    game.openMenu();
    game.press(MenuGame::kMenuHelp);
    play.DSP_PLAY_HELP_MODE = 9;
    play.SET_HELP_EXPLAIN_IMAGE_OPENING();
    game.wait(0.6);
    // Modes count from 0 and pictures from 1, so mode 9 shows picture 10.
    EXPECT_EQ(game.onWindow<Sprite>(kHelpPage).picture(), "ZORBANTE_HELP_10_1.png");
    EXPECT_EQ(game.onWindow(kHelpPage).opacity(), kOpaque);
    EXPECT_EQ(game.onWindow(kHelpMail).opacity(), kOpaque);
    // The mail link is lit for this page, while the link to the new work stays unseen.
    EXPECT_EQ(game.onWindow(kHelpNewWork).opacity(), kTransparent);
}

}  // namespace
}  // namespace plovik
