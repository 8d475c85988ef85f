#pragma once

#include <filesystem>
#include <string>

#include "engine/core/geometry.h"

// What every host does before the engine runs. A failure is a std::runtime_error with a line for the player.
namespace engine {

std::filesystem::path executableFolder();
// The folder of assets beside the executable.
std::string findAssetFolder();
// Reads "640x1136".
Size parseWindowSize(const std::string& text);

}  // namespace engine
