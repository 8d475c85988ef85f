// Whenever the game is saved, and whatever becomes of it afterwards, a bonus is paid once and takes its time once.

#include <gmock/gmock.h>

#include "collection/pachi_zukan.h"
#include "support/bonus_fixture.h"

namespace plovik {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// A bonus adds 1500 and at most 99 more to this balance, which gives the bounds 3500 and 3599 used
// below. The 40 spins are not zero, so that a count of 0 afterwards proves that the hit has reset
// it.
const SavedGame kGame{.balance = 2000, .spinsSinceHit = 40};
constexpr int kBonusSeconds = 208;

// Seconds after the hit: at once, in the opening, around the first ball, amid the payout, around the last ball.
constexpr std::array kStages{0.0, 3.0, 6.9, 7.1, 20.0, 36.9, 37.2, 43.0};

// What the player sees in each step of a bonus, and what it leaves.
auto playBonus(std::optional<double> backgroundAt) {
    BonusGame game(kGame);
    game.holdHandle();
    const double hitAt = game.now();
    std::vector<std::string> shown;
    // The limit of 60 s keeps a bonus that never ends from hanging the test.
    while (game.play().BONUS_FLOW_FLG && game.now() - hitAt < 60) {
        if (backgroundAt && game.now() - hitAt >= *backgroundAt) {
            // Going away twice shows that the second departure does not settle again what the
            // first has settled. The reset below keeps this to one interruption per run.
            for (int i = 0; i < 2; ++i) game.background(), game.foreground();
            backgroundAt.reset();
        }
        game.step();
        // With one entry per step, equal vectors mean the same display at the same step and a show
        // of the same length.
        shown.push_back(game.shownBalance());
    }
    const PlovikPlay& play = game.play();
    return std::tuple(game.balance(), play.TOTAL_CLOCK_TIME_SS, play.VC_100, play.SYS_DATA_K_NUM, shown);
}

TEST(BonusSettlement, AfterTheBackgroundTheShowGoesOnAndEndsAsIfUninterrupted) {
    const auto uninterrupted = playBonus({});
    EXPECT_THAT(std::get<0>(uninterrupted), AllOf(Ge(3500), Le(3599)));
    EXPECT_EQ(std::get<1>(uninterrupted), kBonusSeconds);
    for (const double stage : kStages) EXPECT_EQ(playBonus(stage), uninterrupted) << stage;
}

void expectPaidOnce(BonusGame& game, bool hasLastBallDropped) {
    const PlovikPlay& play = game.enter(kBlueMode);
    // Before the last ball both bounds are 3500, so the balance must be exact; after it, up to 99
    // more may have come in.
    EXPECT_THAT(game.balance(), AllOf(Ge(3500), Le(hasLastBallDropped ? 3599 : 3500)));
    EXPECT_EQ(game.shownBalance(), format("+%d", game.balance()));
    EXPECT_EQ(play.TOTAL_CLOCK_TIME_SS, kBonusSeconds);
    EXPECT_EQ(game.text(tag::kHitCount), "1");
    EXPECT_EQ(game.text(tag::kSpinsSinceHit), "0");
    EXPECT_TRUE(play.FELMO_KAKUHEN_CHU_STS);
}

TEST(BonusSettlement, TheApplicationMayEndInTheBackgroundOrDuringAVisitToTheCollection) {
    for (const bool visitsCollection : {false, true}) {
        for (const double stage : kStages) {
            SCOPED_TRACE(format("%s at %g s", visitsCollection ? "collection" : "background", stage));
            BonusGame game(kGame);
            game.holdHandle();
            game.wait(stage);
            if (visitsCollection) {
                game.play().ZUKAN_FUNC_OPEN_FLG = true;
                game.play().PUSHSCENE_ZUKAN();
                ASSERT_TRUE(game.waitForLayer<PachiZukan>());
            } else {
                game.background();
            }
            // Twice: what the first resumed game has settled is not paid again.
            for (int i = 0; i < 2; ++i) {
                game.restart();
                expectPaidOnce(game, stage > 37);
                // Lets the second pass restart from what the first one has left.
                game.background();
            }
        }
    }
}

TEST(BonusSettlement, AGameThatEndsOnceItsBonusIsPaidStaysAsItEnded) {
    // One stage lies before the first ball, the other amid the payout.
    for (const double stage : {1.0, 20.0}) {
        SCOPED_TRACE(stage);
        BonusGame game(kGame);
        game.holdHandle();
        game.wait(stage);
        game.background();
        game.foreground();
        game.play().GAME_END_ENTAME_MODE();
        const auto balls = game.balls();
        // Reading the events discards them, so that the music check below sees just what follows
        // the end of the game.
        game.events();

        // Longer than a whole bonus, so that a ball or payment still scheduled would show up.
        game.wait(60);
        EXPECT_EQ(game.balls(), balls);
        EXPECT_EQ(game.balance(), 3500);
        EXPECT_EQ(game.shownBalance(), "+3500");
        EXPECT_EQ(game.play().TOTAL_CLOCK_TIME_SS, kBonusSeconds);
        EXPECT_THAT(game.eventNames(replay::Event::Kind::Music), IsEmpty());
    }
}

TEST(BonusSettlement, AnImpossibleBalanceIsRefusedWithAnErrorNumber) {
    // Another 1500 would make 1'000'500 and is refused, while the extra of up to 99 may still be
    // booked. The number tells the two paths apart: 1 for a bonus played straight through, 3 for
    // one that was interrupted.
    for (const auto& [isSaved, error] : {std::pair{false, 1}, {true, 3}}) {
        BonusGame game({.balance = 999'000});
        if (isSaved) game.background(), game.foreground();
        game.holdHandle();
        ASSERT_TRUE(game.waitForBonusEnd());
        EXPECT_THAT(game.balance(), AllOf(Ge(999'000), Le(999'099)));
        EXPECT_EQ(BonusGame::stored("SYSTEM_ERROR_NO"), error);
    }
}

}  // namespace
}  // namespace plovik
