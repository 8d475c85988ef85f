/*
 * Joins names to the asset folder or the writable folder, reads whole assets, and remembers which
 * missing ones were reported.
 */
#include "engine/platform/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"

namespace engine {

Files::Files(std::string assetFolder, std::string writableFolder)
    : assetFolder_(std::move(assetFolder)), writableFolder_(std::move(writableFolder)) {}

std::string Files::assetPath(std::string_view name) const { return std::filesystem::path(assetFolder_) / name; }

bool Files::hasAsset(std::string_view name) const {
    // With an error code, a folder that cannot be searched counts as "no such asset" instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(assetPath(name), ignored);
}

std::string Files::readAsset(std::string_view name) const {
    std::ostringstream text;
    // A file that does not open adds nothing, so a missing asset and an empty one read alike.
    text << std::ifstream(assetPath(name), std::ios::binary).rdbuf();
    return text.str();
}

void Files::reportMissing(std::string_view name) {
    if (const auto [entry, isNew] = missing_.emplace(name); isNew) warn("missing asset %s", entry->c_str());
}

std::string Files::writablePath(std::string_view name) const { return std::filesystem::path(writableFolder_) / name; }

}  // namespace engine
