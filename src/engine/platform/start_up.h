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
// Refuses a data folder in which the store cannot be kept, so that no game is played that cannot be saved.
void checkDataFolder(const std::string& folder);

// Has the allocator give every large block back to the system as it is freed. A free on any thread may change the same
// setting, so a host calls this before it starts a thread; the runtime calls it too, and only the first call counts.
void returnLargeBlocksAtOnce();

}  // namespace engine
