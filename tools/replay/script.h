#pragma once

#include <iosfwd>
#include <string>

#include "replay/harness.h"

namespace replay {

// Plays one command on a game that was made with those options. Throws std::runtime_error if it is refused.
void playCommand(Harness& game, const Options& options, const std::string& command);

// Plays one command a line until the input ends, and answers each at once with one line of JSON.
void playScript(const Options& options, std::istream& commands, std::ostream& answers);

}  // namespace replay
