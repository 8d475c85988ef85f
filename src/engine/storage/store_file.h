#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"

namespace engine {

// What keeps SQLite from holding a store in that folder, as a line for the player; nothing if it can. Only a path that
// is too long is found out beforehand, so that no game is played that cannot be saved; any other fault of the folder
// is told by the first read or save.
std::optional<std::string> storeFolderFault(const std::string& folder);

// The store's copy on disk. Every failure is thrown as a std::runtime_error.
class StoreFile {
public:
    using Values = std::map<std::string, double, std::less<>>;

    explicit StoreFile(const std::string& folder);

    const std::string& path() const { return path_; }
    // A damaged file is moved aside and reads as empty.
    Values load();
    // Brings the file up to `values` in one transaction.
    void save(const Values& values, const std::set<std::string>& changedKeys);

private:
    Values read() const;
    void write(const Values& values, const std::set<std::string>& changedKeys);
    void moveAside();

    FolderLock lock_;
    std::string path_;
    std::optional<Database> writer_;
    // Whether the file holds everything but the changed keys; not so after a failure, which may have lost it.
    bool isComplete_ = true;
};

}  // namespace engine
