/*
 * Checks where the reels stop, which grids the builders draw and how long a spin lasts. The
 * fixture tests set an outcome in the play's fields, have a builder fill the grid table from it,
 * run the reels and read the symbols back from the scene. The builders are also sampled without
 * spinning, to test rules that every drawn grid must keep. The timing tests instead resume a saved
 * game and watch its own spin from the first reel's start until the play is free again.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "support/play_fixture.h"
#include "support/reel_reading.h"

namespace plovik {
namespace {

using testing::ElementsAre;

constexpr double kFrame = 1.0 / 30;
constexpr double kBounceSeconds = 0.3;

class Reels : public testing::Test {
protected:
    // Runs the three reels side by side on the outcome that is set, and lets them settle.
    void spin(bool isLong) {
        isLong ? play.REEL_SETTING_CENTER_LONG() : play.REEL_SETTING_NORMAL_SHORT();
        play.REEL_LFT_START();
        play.REEL_RIG_START();
        play.REEL_CTR_START();
        ASSERT_TRUE(game.waitUntil([this] { return !play.REEL_CTR_RUN_FLG; }));
        game.wait(kBounceSeconds);
    }

    // Every grid that a builder can make: the rarest comes once in 3,000 draws.
    std::vector<Grid> allGridsOf(void (PlovikPlay::*build)()) {
        std::map<std::array<int, 3>, Grid> byTops;
        for (int draw = 0; draw < 50'000; ++draw) {
            (play.*build)();
            const Grid& grid = play.REEL_NO_TBL;
            byTops[{grid.left.top, grid.center.top, grid.right.top}] = grid;
        }
        std::vector<Grid> grids;
        grids.reserve(byTops.size());
        for (const auto& [tops, grid] : byTops) grids.push_back(grid);
        return grids;
    }

    PlayGame game;
    // Has to stay below game, because members are initialized in the order of their declaration.
    PlovikPlay& play = game.enter(kBlueMode);
};

TEST_F(Reels, OpenOnOneTwoThreeAndCanBePutOnAnySymbol) {
    // The columns are left, centre and right, read from top to bottom, so the middle row is 1, 2,
    // 3. The left reel counts upwards and the other two count downwards.
    EXPECT_EQ(gridShown(play), (Grid{{9, 1, 2}, {3, 2, 1}, {4, 3, 2}}));
    for (const int symbol : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 14, -5}) {
        play.SET_DEME(symbol, symbol, symbol);
        // Symbols run from 1 to 9; the values 0, 14 and -5 fall back to 1.
        const int expected = symbol >= 1 && symbol <= 9 ? symbol : 1;
        EXPECT_THAT(linesOf(gridShown(play))[1], ElementsAre(expected, expected, expected));
    }
}

TEST_F(Reels, StopWithEveryNumberOnEveryLineInBothShapes) {
    for (const bool isLong : {false, true}) {
        for (const Line line : kPayLines) {
            for (int number = 1; number <= 9; ++number) {
                play.ATARI_LINE_PTN_MJ = line;
                play.ATARI_NUMBER_PTN_MJ = number;
                play.CALC_REEL_NO_TBL_ATARI_DEME();
                spin(isLong);
                // The value of a Line is also its index in the result of linesOf, where 1 is the
                // middle line.
                ASSERT_THAT(linesOf(gridShown(play))[static_cast<int>(line)], ElementsAre(number, number, number));
                ASSERT_EQ(gridShown(play), play.LAST_DEME);
            }
        }
    }
}

TEST_F(Reels, StopOnTheDrawnMissAndKeepItForTheSavedGame) {
    for (int count = 0; count < 40; ++count) {
        const bool isLong = count % 2 == 1;
        isLong ? play.SET_REEL_NO_TBL_HAZURE_REACH() : play.SET_REEL_NO_TBL_HAZURE();
        spin(isLong);
        const Grid shown = gridShown(play);
        ASSERT_EQ(shown, play.LAST_DEME);
        ASSERT_THAT(linesOf(shown)[1],
                    ElementsAre(play.SYS_DATA_BF_DEME_LFT1, play.SYS_DATA_BF_DEME_CTR1, play.SYS_DATA_BF_DEME_RIG1));
    }
}

TEST_F(Reels, NoMissCompletesALineAndOnlyALongOneShowsAReach) {
    const std::vector<Grid> plain = allGridsOf(&PlovikPlay::SET_REEL_NO_TBL_HAZURE);
    // Each of the 81 pairs of left and centre positions leaves 6 of the 9 right positions, which
    // makes 486 grids.
    EXPECT_EQ(plain.size(), 9 * 9 * 6);  // three positions of the right reel would be a reach
    for (const Grid& grid : plain) ASSERT_FALSE(showsReach(grid)) << grid;

    play.NOW_REACH_TYPE = Presentation::Slide;
    for (const bool isProbabilityUp : {false, true}) {
        play.NOW_KAKUHEN_ATARI_FLG = isProbabilityUp;
        for (const auto build : {&PlovikPlay::SET_REEL_NO_TBL_HAZURE_REACH, &PlovikPlay::SET_REEL_NO_TBL_STOP_ATARI}) {
            for (const Grid& grid : allGridsOf(build)) {
                ASSERT_TRUE(showsReach(grid)) << grid;
                ASSERT_EQ(completedNumber(grid), 0) << grid;
            }
        }
    }
}

TEST_F(Reels, AnOddNumberStandsForAProbabilityUpHit) {
    const auto numbersDrawn = [this](bool isProbabilityUp) {
        play.NOW_KAKUHEN_ATARI_FLG = isProbabilityUp;
        std::set<int> numbers;
        for (const Grid& grid : allGridsOf(&PlovikPlay::SET_REEL_NO_TBL_ATARI)) numbers.insert(completedNumber(grid));
        return numbers;
    };
    // The set is sorted, so the order is fixed. The number 1 is odd but is not drawn for either
    // kind of hit.
    EXPECT_THAT(numbersDrawn(false), ElementsAre(2, 4, 6, 8));
    EXPECT_THAT(numbersDrawn(true), ElementsAre(3, 5, 7, 9));
}

// When a reel ran, in seconds from the start of the left one, and the steps that it made.
struct ReelRun {
    double start = -1, stop = -1;
    int steps = 0;
};

struct SpinRecord {
    ReelRun left, center, right;
    double freed = 0;
};

// Samples the reels on every poll and keeps the first start, the first stop and the highest step
// of each. The times are therefore only as fine as the polling, which is why the tests allow for a
// part of a frame or more. The final check comes after the three samples, so the last poll is
// recorded too.
SpinRecord recordSpin(PlayGame& game) {
    PlovikPlay& play = game.play();
    EXPECT_TRUE(game.waitUntil([&] { return play.REEL_LFT_RUN_FLG; }));
    const double start = game.now();
    const auto watch = [&](ReelRun& run, Side side) {
        const Spin spin = play.spin(side);
        if (spin.isRunning && run.start < 0) run.start = game.now() - start;
        if (!spin.isRunning && run.start >= 0 && run.stop < 0) run.stop = game.now() - start;
        run.steps = std::max(run.steps, spin.step);
    };
    SpinRecord record;
    EXPECT_TRUE(game.waitUntil([&] {
        watch(record.left, Side::Left);
        watch(record.center, Side::Center);
        watch(record.right, Side::Right);
        return !play.KAITEN_CHU_FLG;
    }));
    record.freed = game.now() - start;
    return record;
}

TEST(SpinTiming, AShortSpinTakesTwelveFramesAReelAndHalfASecondMore) {
    PlayGame game;
    game.resume({.held = {miss()}});
    const auto [left, center, right, freed] = recordSpin(game);

    EXPECT_NEAR(right.start, 0.12, kFrame);
    EXPECT_NEAR(center.start, 0.24, kFrame);
    // Twelve frames are 0.4 seconds. The centre reel starts at 0.24, stops at about 0.64 and the
    // play is free at about 1.14.
    for (const ReelRun& run : {left, center, right}) {
        EXPECT_EQ(run.steps, 12);
        EXPECT_NEAR(run.stop - run.start, 12 * kFrame, kFrame / 2);
    }
    EXPECT_NEAR(freed - center.stop, 0.5, kFrame / 2);
}

TEST(SpinTiming, InAReachTheCentreStopsLongAfterTheSides) {
    PlayGame game;
    game.resume({.held = {miss(LampColor::Rainbow)}});
    const auto [left, center, right, freed] = recordSpin(game);

    EXPECT_NEAR(right.start, 1, 1.5 * kFrame);
    EXPECT_NEAR(center.start, 2, 1.5 * kFrame);
    EXPECT_EQ(left.steps, 92);
    EXPECT_EQ(right.steps, 92);
    EXPECT_THAT(center.steps, testing::AnyOf(100, 102, 104, 106, 108));
    EXPECT_NEAR(left.stop, 6, 1.3);
    EXPECT_GT(center.stop - right.stop, 5);
    EXPECT_NEAR(freed - center.stop, 2.4 + 0.3, kFrame);
}

TEST(SpinTiming, TheEndOfTheGameHaltsTheReelsWhereTheyAre) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {hit()}});
    game.wait(4);
    play.GAME_END_ENTAME_MODE();
    game.wait(0.5);
    const Grid halted = gridShown(play);
    game.wait(30);
    EXPECT_EQ(gridShown(play), halted);
    // The saved hit must not lead to a bonus once the game has ended.
    EXPECT_FALSE(play.BONUS_FLOW_FLG);
}

}  // namespace
}  // namespace plovik
