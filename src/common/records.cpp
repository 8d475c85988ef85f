/*
 * Moves lifetime records and rankings between memory and keyed storage, separately for each mode.
 * One list of fields and one table of columns serve both reading and writing, so the two
 * directions use the same keys. A new field needs only its entry there.
 */
#include "common/records.h"

#include "common/stored.h"

namespace plovik {
namespace {

// The records with their keys, by mode. An absent key reads as the default of its field.

void forEachField(auto& records, const auto& visit) {
    // The keys name values already saved on players' devices; under a changed key the old value
    // would no longer be found.
    visit("SYS_P_DATA_TOTAL_PLAY_NUM_%d", records.SYS_P_DATA_TOTAL_PLAY_NUM);
    visit("SYS_P_DATA_MAX_SADAMA_%d", records.SYS_P_DATA_MAX_SADAMA);
    visit("SYS_P_DATA_MAX_ATARI_%d", records.SYS_P_DATA_MAX_ATARI);
    visit("SYS_P_DATA_MAX_HORYU_%d", records.SYS_P_DATA_MAX_HORYU);
    visit("SYS_P_DATA_MAX_RUSH_I_NUM_%d", records.SYS_P_DATA_MAX_RUSH_I_NUM);
    visit("SYS_P_DATA_MAX_RUSH_B_NUM_%d", records.SYS_P_DATA_MAX_RUSH_B_NUM);
    visit("SYS_P_DATA_RUIKEI_ATARI_%d", records.SYS_P_DATA_RUIKEI_ATARI);
    visit("SYS_P_DATA_RUIKEI_SADAMA_%d", records.SYS_P_DATA_RUIKEI_SADAMA);
}

// Ties a stored key to the member of a ranking row that it fills.
struct Column {
    StoredFamily<int, 2> key;  // by mode and row
    int rank_t::*field;
};

// Only SADAMA names a default, so a row that was never written comes back with kNoBalance there.
constexpr Column kColumns[] = {
    {{"RANK_LIST_PLAY_NO_%d_%d"}, &rank_t::PLAY_NO},       {{"RANK_LIST_SADAMA_%d_%d", kNoBalance}, &rank_t::SADAMA},
    {{"RANK_LIST_TTL_BNUM_%d_%d"}, &rank_t::TTL_BNUM},     {{"RANK_LIST_RUSH_I_NUM_%d_%d"}, &rank_t::RUSH_I_NUM},
    {{"RANK_LIST_RUSH_B_NUM_%d_%d"}, &rank_t::RUSH_B_NUM}, {{"RANK_LIST_DATE_YY_%d_%d"}, &rank_t::DATE_YY},
    {{"RANK_LIST_DATE_MM_%d_%d"}, &rank_t::DATE_MM},       {{"RANK_LIST_DATE_DD_%d_%d"}, &rank_t::DATE_DD},
    {{"RANK_LIST_DATE_hour_%d_%d"}, &rank_t::DATE_hour},   {{"RANK_LIST_DATE_min_%d_%d"}, &rank_t::DATE_min},
    {{"RANK_LIST_DATE_sec_%d_%d"}, &rank_t::DATE_sec},
};

}  // namespace

LifetimeRecords readRecords(int mode) {
    LifetimeRecords records;
    forEachField(records, [mode]<class T>(const char* key, T& field) {
        // The field still holds its initial value from LifetimeRecords here, and that is passed as
        // the default for an absent key. It must therefore be a reference and be read before it is
        // assigned.
        field = StoredFamily<T>{key, field}(mode).read();
    });
    return records;
}

void writeRecords(int mode, const LifetimeRecords& records) {
    forEachField(records, [mode]<class T>(const char* key, T field) { StoredFamily<T>{key}(mode).write(field); });
}

// `rows` must not exceed kRankingRows.
Ranking readRanking(int mode, int rows) {
    Ranking ranking;
    for (int row = 0; row < rows; ++row) {
        for (const auto& [key, field] : kColumns) ranking[row].*field = key(mode, row).read();
    }
    return ranking;
}

void writeRanking(int mode, const Ranking& ranking, int rows) {
    for (int row = 0; row < rows; ++row) {
        // Each cell has a key of its own, so a row takes eleven writes. Mode 1, row 0 keeps its
        // SADAMA under RANK_LIST_SADAMA_1_0.
        for (const auto& [key, field] : kColumns) key(mode, row).write(ranking[row].*field);
    }
}

}  // namespace plovik
