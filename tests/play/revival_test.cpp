/*
 * Tests hits that first stop as a miss and are then turned into a hit. Each test plays a saved hit
 * to that first stop, then either lets it finish or ends the game at some moment on the way. The
 * finished ones must show the drawn number and leave the reels in their normal state; the
 * interrupted ones must leave no bonus, payout or stored change behind. A separate test looks at
 * the panels during a freeze.
 */
#include <gmock/gmock.h>

#include "support/play_fixture.h"
#include "support/reel_reading.h"

namespace plovik {
namespace {

using testing::IsEmpty;

constexpr double kBounceSeconds = 0.3;

struct Revival {
    const char* name;
    Presentation presentation;
    bool isProbabilityUp;
    double longestSeconds;  // from the first stop to the bonus
};

class Revivals : public testing::TestWithParam<Revival> {
protected:
    // Plays until the centre reel has stopped off the line.
    static PlovikPlay& playToFirstStop(PlayGame& game) {
        PlovikPlay& play = game.resume({.held = {hit(GetParam().presentation, GetParam().isProbabilityUp)}});
        EXPECT_TRUE(
            game.waitUntil([&] { return play.REEL_CTR_RUN_FLG && play.spin(Side::Center).phase() == kPhaseCount; }));
        EXPECT_TRUE(game.waitUntil([&] { return gridShown(play) == play.REEL_NO_TBL; }, 1));
        return play;
    }
};

TEST_P(Revivals, MissFirstAndEndOnTheirHit) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        PlayGame game({.seed = seed});
        PlovikPlay& play = playToFirstStop(game);
        // At 1.9 seconds the miss must still stand. The same 1.9 seconds are taken off the limit
        // below, since longestSeconds counts from the first stop.
        game.wait(1.9);
        EXPECT_TRUE(showsReach(gridShown(play)));
        EXPECT_EQ(completedNumber(gridShown(play)), 0);
        EXPECT_EQ(game.text(tag::kHitCount), "0");

        ASSERT_TRUE(game.waitForBonus(GetParam().longestSeconds - 1.9));
        game.wait(kBounceSeconds);
        const Grid shown = gridShown(play);
        EXPECT_EQ(shown, play.LAST_DEME);
        EXPECT_EQ(completedNumber(shown), play.ATARI_NUMBER_PTN_MJ);
        // An odd number stands for a probability-up hit, an even one for an ordinary hit.
        EXPECT_EQ(completedNumber(shown) % 2 == 1, GetParam().isProbabilityUp);
        for (const Side side : kSides) {
            // A reach line that the slide has left behind still lights its centre symbol, beyond the window.
            const auto isLitInWindow = [&](Sprite& base) {
                return isOpaque(base) &&
                       std::ranges::any_of(std::array{Row::Top, Row::Middle, Row::Bottom},
                                           [&](Row row) { return cellInRow(play, side, row) == &base; });
            };
            EXPECT_THAT(symbolsWhere(play, side, isLitInWindow), testing::Each(completedNumber(shown)));
            EXPECT_THAT(symbolsWhere(play, side, isBurning), IsEmpty());
            EXPECT_THAT(symbolsWhere(play, side, isPulsing), IsEmpty());
            EXPECT_EQ(play.reel(side).strip->scale(), Scale(play.REEL_STRIP_SCALE));
        }

        game.wait(7);
        EXPECT_EQ(game.text(tag::kHitCount), "1");
        EXPECT_NE(play.HANDLE_ON_FLG, HandleState::Locked);
        const Node& window = *play.find({tag::kReelGrid, tag::kReelWindow});
        // The window may have made full turns. remainder takes them out: 450 - 90 = 360 and -270 -
        // 90 = -360 both give 0, so only the final direction counts.
        EXPECT_NEAR(std::remainder(window.rotation() - 90, 360), 0, 0.01);
        EXPECT_EQ(window.position().y, play.MAIN_VST_Y);
    }
}

TEST_P(Revivals, ComeToNothingAfterACashOutAtAnyMoment) {
    // Tries a new game every 0.7 seconds along the way. For a limit of 6.5 seconds the moments run
    // from 0 to 6.3, which is ten games at most.
    for (double moment = 0; moment < GetParam().longestSeconds; moment += 0.7) {
        SCOPED_TRACE(moment);
        PlayGame game;
        PlovikPlay& play = playToFirstStop(game);
        game.wait(moment);
        if (play.BONUS_FLOW_FLG) break;  // from here on the menu refuses
        play.GAME_END_ENTAME_MODE();
        // Read right after the end of the game, so that the comparison 30 seconds later reveals a
        // late write by the interrupted hit.
        const int storedState = game.stored("FELMO_KAKUHEN_CHU_STS_1");

        game.wait(30);
        EXPECT_FALSE(play.BONUS_FLOW_FLG || play.BONUS_PAY_PENDING_FLG);
        EXPECT_EQ(game.text(tag::kHitCount), "0");
        EXPECT_EQ(game.balance(), 0);
        EXPECT_EQ(game.stored("FELMO_KAKUHEN_CHU_STS_1"), storedState);
        EXPECT_EQ(play.HANDLE_ON_FLG, HandleState::Locked);
        // Nothing is left to spoil the result screen.
        EXPECT_EQ(game.node(tag::kHitCount).opacity(), kOpaque);
        EXPECT_FALSE(game.node(tag::kGraph).children().empty());
        EXPECT_FALSE(play.NOW_FREEZE_FLG);
        // A value-initialized flag is the state in which no hibiscus is shown.
        EXPECT_EQ(play.DSP_HIBISCUS_FLG, decltype(play.DSP_HIBISCUS_FLG){});
        EXPECT_THAT(game.loopingSounds(), IsEmpty());
    }
}

// The power cut darkens the panels round the reels. The scroll behind them stays as it was until the re-spin.
TEST(Freeze, DarkensThePanelsButNotTheScroll) {
    constexpr int kScrollDimmer = 50081, kUndimmed = 60;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        PlayGame game({.seed = seed});
        PlovikPlay& play = game.resume({.held = {hit(Presentation::Freeze)}});
        // The extra second below lets the darkening finish before the opacities are compared.
        ASSERT_TRUE(game.waitUntil([&] { return play.NOW_FREEZE_FLG; }, 30));
        game.wait(1);
        EXPECT_EQ(game.node(tag::kHitCount).opacity(), kTransparent);
        EXPECT_EQ(game.node(kScrollDimmer).opacity(), kUndimmed);
    }
}

// The last number is the time limit in seconds, and it also sets how many moments the cash-out
// test tries: 10 for a slide and 29 for the hibiscus.
INSTANTIATE_TEST_SUITE_P(Reels, Revivals,
                         testing::Values(Revival{"NormalSlide", Presentation::Slide, false, 6.5},
                                         Revival{"Slide", Presentation::Slide, true, 6.5},
                                         Revival{"StepUp", Presentation::StepUp, true, 13},
                                         Revival{"Freeze", Presentation::Freeze, true, 13.5},
                                         Revival{"Hibiscus", Presentation::Hibiscus, true, 20}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace plovik
