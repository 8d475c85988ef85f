#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <pango/pangofc-font.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/platform/log.h"
#include "engine/runtime.h"
#include "engine/text/font_library.h"
#include "engine/text/text_block.h"
#include "scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Installed fonts, copied among the assets as the game's rounded font is, under names of the kind that the game's own
// font files have. Each is to draw from its own copy.
struct AssetFont {
    const char* name;
    const char* installed;
};
constexpr AssetFont kRoundFont{"fonts/丸文字.ttf", PLOVIK_TEST_FONT};
constexpr AssetFont kAssetFonts[] = {kRoundFont, {"fonts/毛筆.ttf", PLOVIK_TEST_BRUSH_FONT}};

// While it lives, nobody may read the file or folder, and this thread is held to that even when it runs as root, who
// may otherwise read anything.
class Unreadable {
public:
    explicit Unreadable(fs::path path) : path_(std::move(path)) {
        fs::permissions(path_, fs::perms::none);
        expectDone(syscall(SYS_capget, &header_, kept_.data()), "read");
        auto held = kept_;
        held[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        expectDone(syscall(SYS_capset, &header_, held.data()), "lower");
    }
    Unreadable(const Unreadable&) = delete;
    ~Unreadable() {
        expectDone(syscall(SYS_capset, &header_, kept_.data()), "restore");
        fs::permissions(path_, fs::perms::owner_all);
    }

    bool holds() const {
        std::FILE* file = std::fopen(path_.c_str(), "rb");
        if (file) std::fclose(file);
        return !file;
    }

private:
    static void expectDone(long result, const char* what) {
        EXPECT_EQ(result, 0) << "cannot " << what << " this thread's capabilities: " << std::strerror(errno);
    }

    fs::path path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> kept_{};
};

// An engine on the given asset folder.
Runtime engineOn(const fs::path& assets) { return Runtime({.windowSize = {100, 100}, .assetFolder = assets}); }

void copyFont(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to);
}

// Puts the asset fonts into the folder that stands for the assets' `fonts/`.
void copyAssetFonts(const fs::path& fontFolder) {
    for (const AssetFont& font : kAssetFonts) copyFont(font.installed, fontFolder / fs::path(font.name).filename());
}

// The file of the font that draws the first letter of the text.
std::string fileDrawing(const std::string& text, const Font& font, FontLibrary& library = fontLibrary()) {
    const auto layout = library.layOut(text, font);
    const auto* run = static_cast<const PangoGlyphItem*>(pango_layout_get_line_readonly(layout.get(), 0)->runs->data);
    FcChar8* file = nullptr;
    FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(run->item->analysis.font)), FC_FILE, 0, &file);
    return file ? reinterpret_cast<const char*>(file) : "";
}

auto pixelsOf(const Font& font) { return TextBlock("Ag", font, TextAlignment::Left).rasterize(1, 0).bitmap.pixels; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Each asset font draws from its own file in the folder, not from an installed copy nor from the other's.
void expectEachDrawnFromItsFile(FontLibrary& library, const fs::path& fontFolder, const char* where) {
    for (const AssetFont& font : kAssetFonts) {
        std::error_code error;
        const std::string drawing = fileDrawing("Ag", fileFont(font.name, 40), library);
        EXPECT_TRUE(fs::equivalent(drawing, fontFolder / fs::path(font.name).filename(), error))
            << where << ", " << font.name << ": " << drawing;
    }
}

struct Installation {
    fs::path assets;      // the asset folder, as the game is given it
    fs::path fontFolder;  // where the asset fonts really are
    fs::path locked;      // a folder among the assets that cannot be read, if any
};

Installation inFolder(const fs::path& folder) {
    copyAssetFonts(folder / "assets/fonts");
    return {folder / "assets", folder / "assets/fonts"};
}

struct Place {
    const char* what;
    std::function<Installation(const fs::path& root)> install;
};

// Where a player may put the game: any bytes that the system allows in a folder's name, and links.
const Place kPlaces[] = {
    {"an ordinary folder", [](const fs::path& root) { return inFolder(root / "games"); }},
    {"a folder named in a legacy Japanese encoding",
     [](const fs::path& root) { return inFolder(root / "\x83v\x83\x8d\x83r"); }},
    {"control characters", [](const fs::path& root) { return inFolder(root / "\x01\x1b\x7f"); }},
    {"carriage returns and line feeds", [](const fs::path& root) { return inFolder(root / "a\r\nb\rc\n"); }},
    {"quotes, brackets, wildcards and spaces",
     [](const fs::path& root) { return inFolder(root / "it's \"ours\" <[&]> {*?}"); }},
    {"a linked fonts folder",
     [](const fs::path& root) {
         copyAssetFonts(root / "shared");
         fs::create_directories(root / "assets");
         fs::create_directory_symlink(root / "shared", root / "assets/fonts");
         return Installation{root / "assets", root / "shared"};
     }},
    {"a linked asset folder",
     [](const fs::path& root) {
         const Installation real = inFolder(root / "real");
         fs::create_directory_symlink(real.assets, root / "linked");
         return Installation{root / "linked", real.fontFolder};
     }},
    {"an unreadable folder among the assets",
     [](const fs::path& root) {
         Installation installed = inFolder(root);
         installed.locked = root / "assets/locked";
         fs::create_directories(installed.locked / "inside");
         return installed;
     }},
};

TEST(FontFiles, DrawInTheirOwnFaceWhereverTheGameIsInstalled) {
    for (const Place& place : kPlaces) {
        const ScratchFolder root;
        const Installation installed = place.install(root.path());
        std::optional<Unreadable> locked;
        if (!installed.locked.empty()) {
            ASSERT_TRUE(locked.emplace(installed.locked).holds()) << place.what;
        }
        testing::internal::CaptureStderr();
        const Runtime runtime = engineOn(installed.assets);

        expectEachDrawnFromItsFile(fontLibrary(), installed.fontFolder, place.what);
        EXPECT_TRUE(pixelsOf(fileFont(kRoundFont.name, 40)) == pixelsOf(systemFont(PLOVIK_TEST_FONT_FAMILY, 40)))
            << place.what;
        EXPECT_THAT(files().missingAssets(), ElementsAre()) << place.what;
        // Nothing is wrong, and no folder that the walk could not read stops it.
        EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()), ElementsAre()) << place.what;
    }
}

// The time that laying out a text in each asset font at a few sizes takes, on a library of its own, so that each makes
// a new set of fonts.
std::chrono::duration<double> layingOutIn(const fs::path& assets) {
    FontLibrary library(assets);
    const auto start = std::chrono::steady_clock::now();
    for (const AssetFont& font : kAssetFonts) {
        for (const float size : {12, 24, 36, 48}) {
            const auto layout = library.layOut("Ag", fileFont(font.name, size));
            pango_layout_get_extents(layout.get(), nullptr, nullptr);
        }
    }
    const auto time = std::chrono::steady_clock::now() - start;
    expectEachDrawnFromItsFile(library, assets / "fonts", assets.c_str());
    return time;
}

TEST(FontFiles, CostTheSameWhateverTheFolderIsCalled) {
    // Stars are what a pattern would backtrack on; the other folder's name is as long.
    const ScratchFolder root;
    const Installation starred = inFolder(root / "games ********");
    const Installation plain = inFolder(root / "games abcdefgh");
    std::chrono::duration<double> fastestStarred = std::chrono::hours(1), fastestPlain = fastestStarred;
    for (int round = 0; round < 5; ++round) {
        fastestStarred = std::min(fastestStarred, layingOutIn(starred.assets));
        fastestPlain = std::min(fastestPlain, layingOutIn(plain.assets));
    }
    EXPECT_LT(fastestStarred, 4 * fastestPlain) << fastestStarred.count() << " s against " << fastestPlain.count();
}

// Ends the process when the test has not finished in time, since a walk that never ends cannot be made to fail.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : watch_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::printf("not done in %lld s\n", static_cast<long long>(limit.count()));
                  std::fflush(stdout);
                  std::abort();
              }
          }) {}
    Deadline(const Deadline&) = delete;
    ~Deadline() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

TEST(FontFiles, AreEachFoundOnceThroughLinksThatLeadBack) {
    const Deadline deadline(std::chrono::seconds(60));
    const ScratchFolder root;
    const Installation installed = inFolder(root.path());
    std::ofstream(installed.fontFolder / "broken.ttf") << "not a font";
    for (const char* name : {"again", "once more"}) fs::create_directory_symlink(".", installed.fontFolder / name);
    fs::create_directory_symlink("../..", installed.fontFolder / "out");
    std::vector<std::string> traces;
    setTraceSink([&](std::string_view line) { traces.emplace_back(line); });

    testing::internal::CaptureStderr();
    FontLibrary library(installed.assets);
    expectEachDrawnFromItsFile(library, installed.fontFolder, "links");
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                ElementsAre("plovik: cannot use the font file fonts/broken.ttf (it is not a font); its texts are drawn "
                            "in the fallback font"));
    setTraceSink(nullptr);
    EXPECT_THAT(traces,
                UnorderedElementsAre("fonts: fonts/again leads to a folder of the assets already looked through",
                                     "fonts: fonts/once more leads to a folder of the assets already looked through",
                                     "fonts: fonts/out/assets leads to a folder of the assets already looked through"));
}

TEST(FontFiles, OneThatCannotBeUsedIsNamedOnceAndDrawsInTheFallback) {
    const ScratchFolder assets;
    copyFont(PLOVIK_TEST_FONT, assets / "fonts/locked.ttf");
    assets.write("fonts/broken.ttf", "not a font");
    const Unreadable locked(assets / "fonts/locked.ttf");
    ASSERT_TRUE(locked.holds());
    const Runtime runtime = engineOn(assets.path());

    testing::internal::CaptureStderr();
    const auto fallback = pixelsOf(fileFont("fonts/none.ttf", 40));
    for (int time = 0; time < 2; ++time) {
        for (const char* name : {"fonts/broken.ttf", "fonts/locked.ttf"}) {
            EXPECT_TRUE(pixelsOf(fileFont(name, 40)) == fallback) << name;
        }
    }
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                UnorderedElementsAre(
                    "plovik: cannot use the font file fonts/broken.ttf (it is not a font); its texts are drawn in the "
                    "fallback font",
                    "plovik: cannot use the font file fonts/locked.ttf (Permission denied); its texts are drawn in the "
                    "fallback font",
                    "plovik: missing asset fonts/none.ttf"));
    EXPECT_THAT(files().missingAssets(), ElementsAre("fonts/none.ttf"));
}

}  // namespace
}  // namespace engine
