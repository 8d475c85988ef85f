#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace plovik {

// Every proof has a short form, and a long one that scripts/long-runs.sh asks for.
inline bool isLongRun() { return std::getenv("PLOVIK_LONG_RUN") != nullptr; }

// A line for that script's summary.
inline void reportFigures(const std::string& figures) { std::printf("figures: %s\n", figures.c_str()); }

}  // namespace plovik
