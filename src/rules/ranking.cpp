/*
 * Files a finished game in two ways: enterRanking gives it a row by balance, and LifetimeRecords
 * folds it into a mode's bests and sums.
 */
#include "rules/ranking.h"

#include <algorithm>
#include <vector>

#include "rules/machine.h"

namespace plovik {

void enterRanking(std::span<rank_t> rows, const rank_t& game) {
    std::vector<rank_t> games(rows.begin(), rows.end());
    games.push_back(game);
    // The game was appended last, so a stable sort leaves it behind rows of the same balance. Rows
    // at kNoBalance sort below larger balances, so they are dropped first.
    std::ranges::stable_sort(games, rank_t::BIG_SML_sadama);
    std::ranges::copy(games.begin(), games.begin() + std::ssize(rows), rows.begin());
}

void LifetimeRecords::count(const rank_t& game, int bestStreak) {
    const auto raise = [](int& record, int value) { record = std::max(record, value); };
    raise(SYS_P_DATA_MAX_SADAMA, game.SADAMA);
    raise(SYS_P_DATA_MAX_ATARI, game.TTL_BNUM);
    raise(SYS_P_DATA_MAX_HORYU, bestStreak);
    raise(SYS_P_DATA_MAX_RUSH_I_NUM, game.RUSH_I_NUM);
    raise(SYS_P_DATA_MAX_RUSH_B_NUM, game.RUSH_B_NUM);
    SYS_P_DATA_RUIKEI_ATARI += game.TTL_BNUM;
    SYS_P_DATA_RUIKEI_SADAMA += game.SADAMA;
    SYS_P_DATA_TOTAL_PLAY_NUM = boundedCount(SYS_P_DATA_TOTAL_PLAY_NUM) + 1;
}

}  // namespace plovik
