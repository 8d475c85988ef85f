/*
 * Turns the command line into options and plays the script from the named file or standard input,
 * with the answers on standard output. Exceptions that get this far become a warning and a failing
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/platform/log.h"
#include "engine/platform/start_up.h"
#include "replay/script.h"

int main(int argc, char** argv) try {
    replay::Options options;
    std::string size = "640x1136";
    std::string file;
    bool isVerbose = false;

    CLI::App app("Plays Plovik from a script, without a window.", "pachinko-replay");
    app.add_option("--size", size, "The game's screen in points")->type_name("WxH")->capture_default_str();
    app.add_option("--lang", options.language, "The device's language code")->type_name("CODE")->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of chance")->type_name("N")->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "The data folder; a throw-away one by default")->type_name("DIR");
    app.add_flag("--draw", options.draws, "Draw every frame");
    app.add_flag("--verbose", isVerbose, "Print the log on standard error");
    app.add_option("FILE", file, "The commands; standard input by default")->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help counts as a success in CLI11; wrong arguments go on to the outer
        // handler.
        return app.exit(request);
    }

    options.size = engine::parseWindowSize(size);
    // Set before the game is made, so its start-up is logged too.
    if (isVerbose) engine::setTraceSink(engine::printToStandardError);
    std::ifstream script(file);
    // Without a file name the stream has also failed to open, which is no error.
    if (!file.empty() && !script) throw std::runtime_error("cannot read " + file);
    replay::playScript(options, file.empty() ? std::cin : script, std::cout);
} catch (const std::exception& failure) {
    engine::warn("%s", failure.what());
    return EXIT_FAILURE;
}
