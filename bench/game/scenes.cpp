/*
 * Plays the game through its scenes and prints a table of frame times, drawn area, draw calls and
 * step times. A Stage pairs a name with a function that sets the game up, calls `begin` and plays
 * on. measure runs a stage in two new games, prints its row and raises the worst figures, from
 * which measureScenes at last prints the summary beside the targets.
 */
#include <algorithm>
#include <cstdio>

#include "bench_game.h"
#include "measures.h"

namespace plovik::bench {
namespace {

// Each stage starts at the title. It calls `begin` once its scene has drawn its first frame.
struct Stage {
    const char* name;
    std::function<void(BenchGame&, const Callback& begin)> play;
};

void watchTitle(BenchGame& game, const Callback& begin) {
    game.restart();
    begin();
    game.wait(20);
}

void openTitleWindows(BenchGame& game, const Callback& begin) {
    // No set-up is needed, because the stage starts at the title, where these windows open.
    begin();
    for (const auto window : {game.kCredits, game.kSettings, game.kHelp, game.kData}) {
        game.choose(window);
        game.wait(2);
        game.pressBack();
    }
    game.pressStart();
    game.wait(2);
}

void playOrdinarily(BenchGame& game, const Callback& begin) {
    // Fills the held spins with misses, so that no win breaks into ordinary play.
    game.resume({.held = std::vector(PlovikPlay::kMaxHeldSpins, miss())});
    begin();
    game.require(game.waitUntilIdle());
    game.tapPlate(tag::kSmallGraphPlate);
    game.tapHandle();
    game.wait(15);
}

void endGame(BenchGame& game, const Callback& begin) {
    game.enter(kGoldMode);
    begin();
    game.changeSetting(kMusicLevel);
    game.press(game.kClose);
    game.cashOut();
    game.require(game.waitForGameEnd());
    game.wait(15);
}

void browse(BenchGame& game, const Callback& begin) {
    // Comes before `begin`, so that dealing, unlocking and the restart are not part of the
    // browsing.
    game.winEverything();
    game.choose(game.kCollection);
    begin();
    // Turns through the cards first, then switches over once and does the same for the music.
    for (const bool isMusic : {false, true}) {
        if (isMusic) game.pressInCollection(game.kCardsOrMusic);
        for (int page = 0; page < 12; ++page) {
            game.wait(1.2);
            game.pressInCollection(game.kNext);
        }
        // The loop ends with a press, so this gives the last page its time on the screen too.
        game.wait(1.2);
    }
}

// From the start of the spin to the end of its bonus.
auto winning(const SavedGame& saved, bool hasHeavyEffects = false) {
    // Captures by value: the saved game passed in is a temporary, long gone by the time the stage
    // is played.
    return [=](BenchGame& game, const Callback& begin) {
        // Written even when false, so that the stage does not depend on what was stored before.
        keys::kHeavyEffects.write(hasHeavyEffects);
        game.resume(saved);
        begin();
        game.tapHandle();
        game.require(game.waitForBonusEnd());
    };
}

// This stage and the next stand apart from the array because measureScenes needs their drawn areas
// for a row of their own.
const Stage kTitle{"title", watchTitle};
const Stage kOrdinaryPlay{"ordinary play, graph small and large", playOrdinarily};
const Stage kOtherStages[] = {
    {"title's windows", openTitleWindows},
    {"direct hit and bonus", winning({.held = {hit()}})},
    {"normal hit, bonus and roulette", winning({.held = {hit(Presentation::Direct, false)}})},
    {"slide and bonus", winning({.held = {hit(Presentation::Slide)}})},
    {"re-spin and bonus", winning({.held = {hit(Presentation::StepUp)}})},
    {"freeze and bonus", winning({.held = {hit(Presentation::Freeze)}})},
    {"hibiscus and bonus", winning({.held = {hit(Presentation::Hibiscus)}})},
    {"goddess and bonus", winning({.held = {hit(Presentation::Goddess)}})},
    {"goddess with heavy effects and bonus", winning({.held = {hit(Presentation::Goddess)}}, true)},
    {"candy rush", winning({.held = {miss()}, .isProbabilityUp = true, .rushSpins = 5})},
    {"menu and result screen", endGame},
    {"collection and music player", browse},
};

replay::Stats run(const Stage& stage, bool draws) {
    BenchGame game({.draws = draws});
    // The stats read at `begin` are thrown away, which separates the set-up from the figures
    // returned at the end.
    stage.play(game, [&game] { game.stats(); });
    return game.stats();
}

// Prints the stage's row, and keeps in `worst` the highest figures so far.
replay::Stats measure(const Stage& stage, replay::Stats& worst) {
    replay::Stats stats = run(stage, true);
    // The step time comes from a second run without drawing, so it replaces the figure from the
    // run that draws.
    stats.stepMsP99 = run(stage, false).stepMsP99;
    std::printf("| %-38s | %9.1f | %7.1f | %7.1f | %10d | %8.3f |\n", stage.name, stats.frameMsP99, stats.frameMsMax,
                stats.overdrawMax, stats.drawCallsMax, stats.stepMsP99);
    // Shows the row as soon as the stage is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
    // The drawn area is left out of `worst`, since the summary gives it for two stages by name and
    // not as a maximum.
    worst.frameMsP99 = std::max(worst.frameMsP99, stats.frameMsP99);
    worst.frameMsMax = std::max(worst.frameMsMax, stats.frameMsMax);
    worst.drawCallsMax = std::max(worst.drawCallsMax, stats.drawCallsMax);
    worst.stepMsP99 = std::max(worst.stepMsP99, stats.stepMsP99);
    return stats;
}

}  // namespace

void measureScenes() {
    std::puts("| scene (times in ms)                    | frame p99 | longest | screens | draw calls | step p99 |");
    std::puts("|---|---|---|---|---|---|");
    replay::Stats worst;
    // The order of these calls is the order of the rows, as measure prints while it works.
    const double titleScreens = measure(kTitle, worst).overdrawMax;
    const double playScreens = measure(kOrdinaryPlay, worst).overdrawMax;
    for (const Stage& stage : kOtherStages) measure(stage, worst);

    std::puts("");
    // The headings go through printRow as well, so they get the same column widths as the figures.
    printRow("measure", "figure", "target");
    std::puts("|---|---|---|");
    printRow("frame, 99th percentile, worst scene", format("%.1f ms", worst.frameMsP99), "33 ms");
    printRow("longest frame after a scene's first", format("%.1f ms", worst.frameMsMax), "100 ms");
    printRow("area drawn: title; ordinary play", format("%.1f; %.1f screens", titleScreens, playScreens),
             "10; 8 screens");
    printRow("draw calls, anywhere", format("%d", worst.drawCallsMax), "120");
    printRow("step without drawing, 99th percentile, worst scene", format("%.2f ms", worst.stepMsP99), "2 ms");
}

}  // namespace plovik::bench
