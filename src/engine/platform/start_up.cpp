#include "engine/platform/start_up.h"

#include <malloc.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/storage/store_file.h"

namespace engine {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 4096;

// 0 unless the whole text is a number within the limits.
int parseSide(std::string_view text) {
    int side = 0;
    const bool isWhole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isWhole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

std::filesystem::path executableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string findAssetFolder() {
    std::string folder = executableFolder() / "assets";
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("the asset folder is missing: " + folder);
    return folder;
}

Size parseWindowSize(const std::string& text) {
    if (const size_t cross = text.find('x'); cross != std::string::npos) {
        const int width = parseSide(text.substr(0, cross));
        const int height = parseSide(text.substr(cross + 1));
        if (width && height) return {width, height};
    }
    throw std::runtime_error(
        format("a size is WxH, each from %d to %d, not \"%s\"", kShortestSide, kLongestSide, text.c_str()));
}

void checkDataFolder(const std::string& folder) {
    if (const auto fault = storeFolderFault(folder))
        throw std::runtime_error(*fault + "; choose a shorter one with --data-dir");
}

// Left to itself, the allocator learns to keep blocks as large as pictures in the heap of each thread that decodes
// one, and over hours hoards several times what is in use. With a fixed limit they go back to the system when freed.
void returnLargeBlocksAtOnce() { [[maybe_unused]] static const int isSet = mallopt(M_MMAP_THRESHOLD, 256 << 10); }

}  // namespace engine
