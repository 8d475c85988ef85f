#include "common/records.h"

#include <algorithm>
#include <ctime>

#include "play/plovik_play.h"

namespace plovik {
namespace {

void stampWithLocalTime(rank_t& game) {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    game.DATE_YY = 1900 + time.tm_year;
    game.DATE_MM = 1 + time.tm_mon;
    game.DATE_DD = time.tm_mday;
    game.DATE_hour = time.tm_hour;
    game.DATE_min = time.tm_min;
    game.DATE_sec = time.tm_sec;
}

}  // namespace

// The end of the game flushes.
void PlovikPlay::SAVE_GAME_END_MEMORY_DATA() {
    const int mode = DIN_GAME_MODE;
    rank_t game{.SADAMA = SYS_DATA_SADAMA_NUM[mode],
                .TTL_BNUM = SYS_DATA_ATARI_NUM[mode],
                .RUSH_I_NUM = NOW_RUSH_I_NUM,
                .RUSH_B_NUM = NOW_RUSH_B_NUM};
    if (!isPossibleBalance(game.SADAMA)) return noteSystemError(SystemError::FinalBalance, game.SADAMA);
    stampWithLocalTime(game);

    LifetimeRecords records = readRecords(mode);
    records.count(game, SYS_DATA_HORYU_REN_NUM_MAX[mode]);
    writeRecords(mode, records);
    game.PLAY_NO = SYS_P_DATA_TOTAL_PLAY_NUM[mode] = records.SYS_P_DATA_TOTAL_PLAY_NUM;

    // The rows of the games counted before this one, with the empty row after them until the ranking is full. The
    // count that a damaged store gave has been brought to 0 or more, and no count takes more rows than there are.
    const int rows = std::min(records.SYS_P_DATA_TOTAL_PLAY_NUM, kRankingRows);
    Ranking ranking = readRanking(mode, rows);
    enterRanking(std::span(ranking).first(static_cast<std::size_t>(rows)), game);
    writeRanking(mode, ranking, rows);
}

}  // namespace plovik
