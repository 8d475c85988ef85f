#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

// While it lives, this process and those that it starts make their temporary files inside a scratch folder, which
// removes them however those processes end.
class TemporaryFilesIn {
public:
    explicit TemporaryFilesIn(const ScratchFolder& folder) {
        if (const char* before = std::getenv("TMPDIR")) before_ = before;
        setenv("TMPDIR", folder.path().c_str(), 1);
    }
    TemporaryFilesIn(const TemporaryFilesIn&) = delete;
    ~TemporaryFilesIn() { before_ ? setenv("TMPDIR", before_->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> before_;
};

}  // namespace engine
