/*
 * Turns the command line into options, then builds the Java side, window and engine in the order
 * they depend on and runs the frame loop until it returns. The locals of play are destroyed in
 * reverse, so the runtime goes while the window's GL context still exists. Exceptions end in main
 * as a warning and a failing exit status.
 */
#include <cstdlib>
#include <exception>

#include "app/entry_point.h"
#include "app/services/audio_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/start_up.h"
#include "engine/runtime.h"
#include "host/frame_loop.h"
#include "host/java_side.h"
#include "host/options.h"
#include "host/quit_signals.h"
#include "host/window.h"

namespace {

int play(const host::Options& options) {
    engine::returnLargeBlocksAtOnce();
    if (options.isVerbose) engine::setTraceSink(engine::printToStandardError);
    const std::string assetFolder = engine::findAssetFolder();

    plovik_main(nullptr);
    host::startJavaSide();
    // Has to precede the window, whose constructor reads engine::GlView::attributes.
    engine::application().chooseGlAttributes();
    host::Window window(options.size);
    // Declared before the runtime, so it outlives it.
    const host::QuitSignals quitSignals;

    const engine::Runtime runtime({.windowSize = options.size,
                                   .assetFolder = assetFolder,
                                   .dataFolder = options.dataFolder,
                                   .audioBackend = engine::openAudioDevice()});
    engine::director().setView({host::Window::kTitle});
    if (!engine::renderer().prepare() || !engine::application().onLaunch()) return EXIT_FAILURE;

    window.show();
    host::FrameLoop(window).run();
    plovik::AudioManager::deleteInstance();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = host::parseOptions(argc, argv);
    return options ? play(*options) : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    engine::warn("%s", failure.what());
    return EXIT_FAILURE;
}
