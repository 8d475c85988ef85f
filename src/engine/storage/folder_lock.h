#pragma once

#include <string>

namespace engine {

// Claims a folder for this process. The system lets go of it however the process ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws std::runtime_error if it is claimed already.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace engine
