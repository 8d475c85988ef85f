#include <gtest/gtest.h>

#include "reliability/extent.h"
#include "reliability/random_input.h"

namespace plovik {
namespace {

constexpr int kShards = 4;
constexpr int kEventsPerVisit = 1000;

// Tall, medium and square, the extremes of a desktop, and a language code that the game does not know. The counts
// share no factor, so every pair comes up.
constexpr Size kShapes[] = {{640, 1136}, {320, 480}, {384, 512}, {270, 600}, {480, 480}, {640, 360}, {100, 178}};
constexpr int kLanguages[] = {1, 2, 3, 4, 9};

void visit(unsigned seed, Tally& tally) {
    Player player({.size = kShapes[seed % std::size(kShapes)],
                   .language = kLanguages[seed % std::size(kLanguages)],
                   .seed = seed});
    RandomInput input(player, seed, tally);
    input.storeGames();
    player.send("start");
    input.play(kEventsPerVisit);

    player.wait(3);                 // for a scene that is coming or going
    player.send("share-result 0");  // the Java side answers every post, and the home button waits for that
    if (player.game().layer<PlovikPlay>()) player.playOneSpin();
    player.goToTitle();
    player.expectSoundTitle();
}

using AnyInput = testing::TestWithParam<int>;

TEST_P(AnyInput, LeavesAMachineThatPlaysAndAWayBackToTheTitle) {
    const int wanted = (isLongRun() ? 1'000'000 : 16'000) / kShards;
    Tally tally;
    for (unsigned seed = GetParam(); tally.events < wanted && !HasFailure(); seed += kShards) visit(seed, tally);
    reportFigures(format("%d events: %d on the title, %d in the collection, %d in play, %d of those in a bonus",
                         tally.events, tally.onTitle, tally.inCollection, tally.inPlay, tally.inBonus));
}

INSTANTIATE_TEST_SUITE_P(Reliability, AnyInput, testing::Range(0, kShards));

}  // namespace
}  // namespace plovik
