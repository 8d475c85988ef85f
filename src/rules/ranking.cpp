#include "rules/ranking.h"

#include <algorithm>

#include "rules/machine.h"

namespace plovik {

void enterRanking(Ranking& ranking, const rank_t& game) {
    if (rank_t::BIG_SML_sadama(game, ranking.back())) ranking.back() = game;
    std::ranges::stable_sort(ranking, rank_t::BIG_SML_sadama);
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
