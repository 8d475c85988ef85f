#include <gtest/gtest.h>
#include <malloc.h>

#include "common/records.h"
#include "reliability/extent.h"
#include "support/menu_fixture.h"

namespace plovik {
namespace {

constexpr int kModes = 3;
constexpr double kHour = 3600;
constexpr int kBonusClockSeconds = 208;
constexpr double kLongestSpinSeconds = 180;  // the longest presentation with its bonus and roulette
constexpr double kOpeningSeconds = 4;
constexpr double kAfterglowSeconds = 15;  // by when the last of a bonus has gone

// What the running scene holds.
struct Level {
    int nodes = 0;
    int actions = 0;
    int timers = 0;
    double heapMb = 0;  // always 0 under AddressSanitizer, which has a heap and a leak check of its own
};

// What held lamps, a reach that is fading, the graph and a growing store may add to a level. The first bonus of a
// game also takes about half a megabyte that the later ones use again.
constexpr Level kPlaySlack{.nodes = 24, .actions = 12, .timers = 0, .heapMb = 1};
constexpr Level kTitleSlack{.nodes = 0, .actions = 0, .timers = 0, .heapMb = 0.5};

void expectBackAt(const Level& level, const Level& now, const Level& slack) {
    EXPECT_LE(now.nodes, level.nodes + slack.nodes);
    EXPECT_LE(now.actions, level.actions + slack.actions);
    EXPECT_LE(now.timers, level.timers + slack.timers);
    EXPECT_LE(now.heapMb, level.heapMb + slack.heapMb);
}

// The game left alone with its three automatic switches on, and watched.
class UnattendedGame : public MenuGame {
public:
    explicit UnattendedGame(unsigned seed) : MenuGame({.seed = seed}) {
        switchOnAutomaticPlay();
        keys::kBlueModeLock.write(0);
        arrive();
    }

    // From the title and back to it.
    void playWholeGame(int mode) {
        const int gamesBefore = readRecords(mode).SYS_P_DATA_TOTAL_PLAY_NUM;
        pressStart();
        tapMode(mode);
        ASSERT_TRUE(waitForLayer<PlovikPlay>());
        wait(1);
        tapHandle();
        watchUntilClosing(mode);
        if (testing::Test::HasFailure()) return;
        const int finalBalance = balance();
        goHome();
        expectRecordedOnce(mode, gamesBefore + 1, finalBalance);
        ++games;
    }

    int games = 0, spins = 0, bonuses = 0;

private:
    Level level() {
        events();
        const replay::Stats now = stats();
        EXPECT_THAT(now.missing, testing::IsEmpty());
        int timers = 0;
        director().runningScene()->forEachNode([&](const Node& node) { timers += node.timerCount(); });
        return {now.nodes, now.actions, timers, static_cast<double>(mallinfo2().uordblks) / (1 << 20)};
    }

    void watchUntilClosing(int mode) {
        const PlovikPlay& machine = play();
        const int& spinCount = machine.SYS_DATA_TTL_K_NUM[mode];
        const int& hits = machine.SYS_DATA_ATARI_NUM[mode];
        std::optional<Level> firstLevel;
        int hitsAtLevel = -1;
        double calmAt = now() + kOpeningSeconds;
        while (!machine.GAME_END_FLG_MJ && !testing::Test::HasFailure()) {
            const int before = spinCount;
            const auto goesOn = [&] {
                if (machine.BONUS_FLOW_FLG) calmAt = now() + kAfterglowSeconds;
                return spinCount != before || machine.GAME_END_FLG_MJ;
            };
            ASSERT_TRUE(waitUntil(goesOn, kLongestSpinSeconds)) << "stuck in spin " << before;
            ASSERT_EQ(machine.TOTAL_CLOCK_TIME_SS_BONUS, kBonusClockSeconds * hits);
            if (hits == hitsAtLevel || now() < calmAt || machine.GAME_END_FLG_MJ) continue;

            hitsAtLevel = hits;
            if (!firstLevel) firstLevel = level();
            expectBackAt(*firstLevel, level(), kPlaySlack);
        }
        spins += spinCount;
        bonuses += hits;
    }

    void goHome() {
        wait(8);
        tapResult(kHome);
        ASSERT_TRUE(waitForLayer<Plovik_Top>());
        wait(kAfterglowSeconds);
        EXPECT_THAT(loopingSounds(), testing::IsEmpty());
        if (!titleLevel_) titleLevel_ = level();
        expectBackAt(*titleLevel_, level(), kTitleSlack);
    }

    static void expectRecordedOnce(int mode, int number, int finalBalance) {
        EXPECT_EQ(readRecords(mode).SYS_P_DATA_TOTAL_PLAY_NUM, number);
        const Ranking ranking = readRanking(mode);
        ASSERT_EQ(std::ranges::count(ranking, number, &rank_t::PLAY_NO), 1);
        EXPECT_EQ(std::ranges::find(ranking, number, &rank_t::PLAY_NO)->SADAMA, finalBalance);
        EXPECT_EQ(stored(format("CHUDAN_FLG_MJ_%d", mode)), 0);
        EXPECT_EQ(stored("SYSTEM_ERROR_NO"), 0);
    }

    std::optional<Level> titleLevel_;
};

// The last of the parlour's day, with a hit to come.
SavedGame nearItsEnd(int mode) {
    constexpr int kBallsInAnHour = 4000;
    const int hoursOpen = mode == kBlueMode ? 3 : 13;
    return {.mode = mode,
            .held = {miss(), miss(), miss(), miss(), miss(), miss(), miss(), hit(Presentation::Goddess, false)},
            .ballsSpent = hoursOpen * kBallsInAnHour - 1000};
}

using Unattended = testing::TestWithParam<int>;

// The long form goes round the modes from the given one; the short one plays the end of two games in it.
TEST_P(Unattended, GamesRunToTheirResultAndLeaveNothingBehind) {
    UnattendedGame game(1 + GetParam());
    const auto isDone = [&] {
        return isLongRun() ? game.games >= kModes && game.now() >= 24 * kHour / kModes : game.games == 2;
    };
    while (!isDone() && !HasFailure()) {
        if (!isLongRun()) PlayGame::save(nearItsEnd(GetParam()));
        game.playWholeGame(isLongRun() ? (GetParam() + game.games) % kModes : GetParam());
    }
    reportFigures(format("%.1f hours unattended: %d games, %d spins, %d bonuses", game.now() / kHour, game.games,
                         game.spins, game.bonuses));
}

INSTANTIATE_TEST_SUITE_P(Reliability, Unattended, testing::Range(0, kModes));

}  // namespace
}  // namespace plovik
