#pragma once

#include <iosfwd>

#include "replay/harness.h"

namespace replay {

// Plays one command a line until the input ends, and answers each at once with one line of JSON.
void playScript(const Options& options, std::istream& commands, std::ostream& answers);

}  // namespace replay
