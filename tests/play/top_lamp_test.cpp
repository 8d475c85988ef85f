/*
 * Samples the seven segments of the top lamp every tenth of a second and compares the result with
 * a written pattern. The patterns are started one after another in the same game without a stop
 * between them, so each must cancel the one before it and begin from its own first step.
 */
#include <gmock/gmock.h>

#include "support/play_fixture.h"

namespace plovik {
namespace {

// For each tenth of a second, the segments that are lit, numbered from 1: "1 2 3" or "246 1357".
std::string watchSegments(PlayGame& game, int tenths) {
    std::string seen;
    for (int tenth = 0; tenth < tenths; ++tenth) {
        game.wait(0.1);
        for (char name = '1'; const auto& segment : game.play().NIJI_SIX_LAMP_Sp) {
            // A segment counts as lit above half opacity, so one that is still fading does not
            // blur the pattern.
            if (segment->opacity() > kOpaque / 2) seen += name;
            ++name;
        }
        // A dark tenth adds only this space, which shows as two spaces in a row.
        seen += ' ';
    }
    return seen;
}

TEST(TopLamp, EachPatternReplacesTheLastAndTheStopDarkensIt) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);

    play.PACHI_TOP_LMP_BLINK_START(0.1f);
    EXPECT_EQ(watchSegments(game, 3), "1234567  1234567 ");
    play.PACHI_TOP_LMP_RELAY_START(0.1f);
    EXPECT_EQ(watchSegments(game, 10), "1 2 3 4 5 6 7  1 2 ");
    play.PACHI_TOP_LMP_RELAY_START_OUFUKU(0.1f);
    // One round takes 16 tenths: seven up, one dark, seven down, one dark. The 17th is segment 1
    // again.
    EXPECT_EQ(watchSegments(game, 17), "1 2 3 4 5 6 7  7 6 5 4 3 2 1  1 ");
    play.PACHI_TOP_LMP_BLINK2_START(0.1f);
    EXPECT_EQ(watchSegments(game, 3), "246 1357 246 ");
    EXPECT_EQ(play.NIJI_LAMP_ON_Sp->opacity(), 180);

    play.LAMP_CHIKA_STOP();
    game.wait(0.3);
    EXPECT_EQ(watchSegments(game, 3), "   ");
    EXPECT_EQ(play.NIJI_LAMP_ON_Sp->opacity(), 0);
}

}  // namespace
}  // namespace plovik
