#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace host {

struct Options {
    engine::Size size;
    std::string dataFolder;
    bool isVerbose = false;
};

// Empty when the command line only asked for the help or the version, which is then printed. Throws on a bad one.
std::optional<Options> parseOptions(int argc, char** argv);

}  // namespace host
