/*
 * Tries /dev/shm, then the system's temporary path, and throws if neither takes a new folder.
 */
#include "replay/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace replay {
namespace {

namespace fs = std::filesystem;

// Empty if it cannot be made.
fs::path makeFolderIn(const fs::path& parent) {
    std::string name = parent / "plovik-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    return mkdtemp(name.data()) ? name : "";
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(makeFolderIn("/dev/shm")) {
    if (path_.empty()) path_ = makeFolderIn(fs::temp_directory_path());
    if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing, which in a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace replay
