#pragma once

#include <array>
#include <span>

namespace plovik {

// The balance of a record or ranking row that no game has filled.
inline constexpr int kNoBalance = -9'999'999;

// One finished game.
struct rank_t {
    int PLAY_NO = 0;          // its number in its mode, from 1
    int SADAMA = kNoBalance;  // final ball balance
    int TTL_BNUM = 0;         // hits
    int RUSH_I_NUM = 0;       // candy rushes entered
    int RUSH_B_NUM = 0;       // hits that they forced
    int DATE_YY = 0, DATE_MM = 0, DATE_DD = 0;
    int DATE_hour = 0, DATE_min = 0, DATE_sec = 0;

    bool isEmpty() const { return SADAMA == kNoBalance; }
    static bool BIG_SML_sadama(const rank_t& a, const rank_t& b) { return a.SADAMA > b.SADAMA; }
};

inline constexpr int kRankingRows = 125;

// The best games of a mode, largest balance first; empty rows follow them.
using Ranking = std::array<rank_t, kRankingRows>;

// Gives the game its place among these rows, behind its equals. Whichever game is then beyond the last of them is
// dropped.
void enterRanking(std::span<rank_t> rows, const rank_t& game);

// The bests and sums (ruikei) of all finished games of a mode.
struct LifetimeRecords {
    int SYS_P_DATA_TOTAL_PLAY_NUM = 0;
    int SYS_P_DATA_MAX_SADAMA = kNoBalance;
    int SYS_P_DATA_MAX_ATARI = 0;
    int SYS_P_DATA_MAX_HORYU = 0;  // streak of hits
    int SYS_P_DATA_MAX_RUSH_I_NUM = 0;
    int SYS_P_DATA_MAX_RUSH_B_NUM = 0;
    double SYS_P_DATA_RUIKEI_ATARI = 0;
    double SYS_P_DATA_RUIKEI_SADAMA = 0;

    void count(const rank_t& game, int bestStreak);
};

}  // namespace plovik
