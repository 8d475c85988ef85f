#pragma once

#include "rules/ranking.h"

// The stored records and ranking of each play mode: the play scene writes them, the title shows them.
// Writing does not flush.
namespace plovik {

LifetimeRecords readRecords(int mode);
void writeRecords(int mode, const LifetimeRecords& records);

Ranking readRanking(int mode);
void writeRanking(int mode, const Ranking& ranking);

}  // namespace plovik
