#pragma once

#include "rules/ranking.h"

// The stored records and ranking of each play mode: the play scene writes them, the title shows them.
// Writing does not flush.
namespace plovik {

LifetimeRecords readRecords(int mode);
void writeRecords(int mode, const LifetimeRecords& records);

// Rows 0 .. rows - 1; the others are left empty.
Ranking readRanking(int mode, int rows = kRankingRows);
// Rows 0 .. rows - 1, the empty ones too.
void writeRanking(int mode, const Ranking& ranking, int rows = kRankingRows);

}  // namespace plovik
