#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

// The two folders of a running game: its assets, and the one that it may write to.
class Files : public Service<Files> {
public:
    Files(std::string assetFolder, std::string writableFolder);

    const std::string& assetFolder() const { return assetFolder_; }
    std::string assetPath(std::string_view name) const;
    bool hasAsset(std::string_view name) const;
    // The whole asset; empty when it cannot be read.
    std::string readAsset(std::string_view name) const;

    // Warns, once for each name, that the game asked for an asset that is not there.
    void reportMissing(std::string_view name);
    const std::set<std::string>& missingAssets() const { return missing_; }

    std::string writablePath(std::string_view name) const;

private:
    std::string assetFolder_;
    std::string writableFolder_;
    std::set<std::string> missing_;
};

inline Files& files() { return Files::current(); }

}  // namespace engine
