/*
 * Measures long unattended play: its speed against the clock, and the memory it takes. Both
 * measures drive a BenchGame, whose simulated time is separate from the time on the wall, and stop
 * with an exception if the game strays from its course.
 */
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "bench_game.h"
#include "engine/render/renderer.h"
#include "host/java_side.h"
#include "measures.h"

namespace plovik::bench {
namespace {

constexpr double kHourSeconds = 3600;

double timesRealTime(int mode) {
    BenchGame game({});
    game.enter(mode);
    game.tapHandle();
    // Both clocks start after the game is entered and the handle tapped, which keeps the set-up
    // out of the ratio. An hour simulated in 12 real seconds gives 300.
    const double simulatedStart = game.now();
    const auto start = std::chrono::steady_clock::now();
    game.require(game.waitForGameEnd(24 * kHourSeconds));
    return (game.now() - simulatedStart) /
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double peakProcessMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak resident size in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void measureIdlePlay() {
    double slowest = std::numeric_limits<double>::infinity();
    for (const int mode : {kRedMode, kBlueMode, kGoldMode}) slowest = std::min(slowest, timesRealTime(mode));
    printRow("unattended game without drawing, slowest mode", format("%.0f x real time", slowest), "200 x or more");
}

void measureMemory() {
    host::startJavaSide();  // the harness does not call it, but the player's process carries it
    BenchGame game({});
    double textureMb = 0;
    // One frame in five is enough to load every picture that is shown.
    const auto watch = [&](double seconds) {
        for (const double end = game.now() + seconds; game.now() < end; game.wait(1.0 / 6)) {
            renderer().drawOffscreen([](Painter& painter) { director().paint(painter); });
            // Keeps the highest reading across all the calls of `watch`.
            textureMb = std::max(textureMb, game.stats().textureMb);
        }
    };

    game.winEverything();
    watch(5);
    game.enter(kGoldMode);
    game.tapHandle();
    watch(kHourSeconds);
    game.require(game.leave());
    game.choose(game.kCollection);
    for (int page = 0; page < game.kCharacters; ++page) {
        watch(1.2);
        game.pressInCollection(game.kNext);
    }
    // Accepts 0 or 499, the two ends of the pages 0 to 499, as proof that the presses were taken.
    game.require(game.stored("ZUKAN_LAST_PAGE_NO") % (game.kCharacters - 1) == 0);
    printRow("peak textures; process, an hour's play and 500 cards",
             format("%.0f; %.0f MB", textureMb, peakProcessMb()), "128; 400 MB");
}

}  // namespace plovik::bench
