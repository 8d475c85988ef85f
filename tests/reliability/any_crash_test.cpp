#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>

#include "common/records.h"
#include "reliability/extent.h"
#include "reliability/stored_values.h"
#include "support/play_fixture.h"

namespace plovik {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

// The saves of one life, in their order. Each is a single flush.
enum Save { kFirstEver, kCharacter, kSuspendedGame, kFinishedGame, kSaveCount };

// What the dying game leaves for the test, in memory that they share.
struct LastWords {
    bool hasSaved;
    nanoseconds saveTook;
};

void killSelfAfter(nanoseconds delay) {
    sigevent signal{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    const itimerspec once{.it_value = {delay.count() / std::nano::den, delay.count() % std::nano::den}};
    if (timer_create(CLOCK_MONOTONIC, &signal, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0) abort();
}

// Every game of it is worse than the next, whose record therefore moves all the rows.
Ranking fullRanking() {
    Ranking ranking;
    for (int row = 0; row < std::ssize(ranking); ++row) ranking[row] = {.PLAY_NO = row + 1, .SADAMA = -9000 - row};
    return ranking;
}

void live(const std::string& folder, const std::function<void(Save, const Callback&)>& save) {
    PlayGame game({.dataFolder = folder});
    writeRanking(kGoldMode, fullRanking());
    writeRecords(kGoldMode, {.SYS_P_DATA_TOTAL_PLAY_NUM = kRankingRows});
    save(kFirstEver, [] { store().flush(); });
    PlovikPlay& play = game.enter(kGoldMode);
    save(kCharacter, [&] { play.GET_GACHA_ANIMAL_NO(); });
    for (int entry = 0; entry < 150; ++entry) play.SYS_RENEW_SADAMA_NUM(kGoldMode);
    save(kSuspendedGame, [&] { game.background(); });
    save(kFinishedGame, [&] { play.GAME_END_ENTAME_MODE(); });
}

struct Death {
    LastWords words;
    StoredValues values;
};

// Lives the same life each time, and is killed so long after that save has begun: at the latest when it is done.
Death dieDuring(Save fatal, nanoseconds delay) {
    const replay::TemporaryFolder folder;
    void* shared = mmap(nullptr, sizeof(LastWords), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& words = *static_cast<LastWords*>(shared);
    const pid_t child = fork();
    if (child == 0) {
        [&]() noexcept {
            live(folder.path(), [&](Save save, const Callback& write) {
                if (save != fatal) return write();
                delay.count() > 0 ? killSelfAfter(delay) : void(raise(SIGKILL));
                const auto start = Clock::now();
                write();
                words = {true, Clock::now() - start};
                raise(SIGKILL);
            });
        }();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    Death death{words, withoutDates(valuesIn(folder.path()))};
    munmap(shared, sizeof(LastWords));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "store.db.damaged-1"));
    return death;
}

int charactersIn(const StoredValues& values) {
    return static_cast<int>(std::ranges::count_if(
        values, [](const auto& entry) { return entry.first.starts_with("Z_FEL_OPEN_") && entry.second == 1; }));
}

// The name makes it run before any test has started a thread, which a forked process would lack.
using AnyCrashDeathTest = testing::TestWithParam<int>;

TEST_P(AnyCrashDeathTest, LeavesTheStoreAsItWasBeforeTheSaveOrAfterIt) {
    const auto save = static_cast<Save>(GetParam());
    const StoredValues before = dieDuring(save, {}).values;
    const auto [uninterrupted, after] = dieDuring(save, std::chrono::hours(1));
    ASSERT_NE(differences(before, after), "");
    EXPECT_EQ(charactersIn(after), save >= kCharacter ? 1 : 0);
    EXPECT_EQ(after.at("RANK_LIST_SADAMA_2_124"), save == kFinishedGame ? -9123 : -9124);

    const int wanted = (isLongRun() ? 200 : 20) / kSaveCount;
    std::mt19937 dice(save);
    nanoseconds span = uninterrupted.saveTook;
    int kills = 0, kept = 0;
    while (kills < wanted && !HasFailure()) {
        const auto [words, values] = dieDuring(save, nanoseconds(1 + dice() % span.count()));
        if (words.hasSaved || values != before) {
            EXPECT_EQ(differences(values, after), "");
        }
        if (words.hasSaved) {
            span = words.saveTook;  // too late, so it does not count
        } else {
            ++kills;
            kept += values == after;
        }
    }
    reportFigures(format("%d kills within a save of %.1f ms, %d of them after its commit", kills,
                         std::chrono::duration<double, std::milli>(span).count(), kept));
}

INSTANTIATE_TEST_SUITE_P(Reliability, AnyCrashDeathTest, testing::Range(0, int{kSaveCount}));

}  // namespace
}  // namespace plovik
