#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

// A new folder that goes away with all it holds.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "plovik-XXXXXX") {
        if (!mkdtemp(path_.data())) std::abort();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return std::filesystem::path(path_) / name; }
    void write(std::string_view name, std::string_view content = "") const {
        std::ofstream(*this / name, std::ios::binary) << content;
    }

private:
    std::string path_;
};

}  // namespace engine
