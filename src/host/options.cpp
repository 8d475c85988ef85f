/*
 * Turns the command line into Options, with the data folder made absolute and checked before
 * anything is opened. A help or version request ends in an empty result; a bad argument leaves as
 * an exception, which main reports.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/start_up.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Empty unless the variable holds an absolute path.
fs::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Null is tested first, since no path can be built from it. A relative value counts as unset.
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path defaultDataFolder() {
    if (const fs::path data = folderIn("XDG_DATA_HOME"); !data.empty()) return data / "plovik";
    if (const fs::path home = folderIn("HOME"); !home.empty()) return home / ".local/share/plovik";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    std::string size = "640x1136";
    CLI::App app("Plovik, a pachinko machine that can be left running.", "pachinko");
    app.set_version_flag("--version", "Plovik " PLOVIK_VERSION);
    app.add_option("--size", size, "The game's screen in points (default " + size + ")")->type_name("WxH");
    app.add_option("--data-dir", options.dataFolder, "Where games are saved (default $XDG_DATA_HOME/plovik)")
        ->type_name("DIR");
    app.add_flag("--verbose", options.isVerbose, "Print the log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or version text. Real parse errors are not CLI::Success and pass
        // through.
        app.exit(request);
        return {};
    }
    options.size = engine::parseWindowSize(size);
    // The environment is consulted only without --data-dir; "saves" given in /tmp becomes
    // /tmp/saves.
    options.dataFolder = options.dataFolder.empty() ? defaultDataFolder() : fs::absolute(options.dataFolder);
    engine::checkDataFolder(options.dataFolder);
    return options;
}

}  // namespace host
