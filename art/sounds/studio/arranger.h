#pragma once

#include "score.h"

namespace studio {

// For each line of grooves.txt ("pop beat", "pop fill"), its drums and their patterns ("snare=..X...X.").
using Grooves = std::map<std::string, std::vector<std::string>>;

Grooves readGrooves(std::istream& file);

// Writes out what one part plays, timed in seconds.
Notes arrange(const Score& score, const Part& part, const Grooves& grooves);

}  // namespace studio
