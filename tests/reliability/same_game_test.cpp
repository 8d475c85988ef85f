/*
 * Plays a game without drawing, replays its script with drawing, and expects both to leave the
 * same stored values. This tests that a seed and a script are enough to reproduce a game, and that
 * drawing has no influence on it. Whatever acts on the first game must therefore go through the
 * Player, whose script is all that the second run gets besides the options.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "reliability/extent.h"
#include "reliability/random_input.h"
#include "reliability/stored_values.h"
#include "replay/script.h"

namespace plovik {
namespace {

constexpr Size kCheapToDraw{100, 178};

// A bonus with its capsule and roulette, then whatever the seed brings, and a last save.
std::string playUndrawn(const replay::Options& options, int events) {
    Player player(options);
    const auto set = [&](const std::string& key, int value) { player.send(format("set %s %d", key.c_str(), value)); };
    const auto presentation = static_cast<Presentation>(1 + options.seed % static_cast<int>(Presentation::Reverse));
    // Saved through set, so the prepared game is part of the script and the replay starts from it
    // too.
    PlayGame::save({.mode = kGoldMode, .held = {hit(presentation, false)}}, set);
    for (const auto& key : {keys::kAutoHandle, keys::kAutoPushButton, keys::kAutoCapsule}) set(key.name, 1);
    player.send("start");
    player.wait(3);
    player.enterGame(kGoldMode);
    while (player.game().play().SYS_DATA_TTL_K_NUM[kGoldMode] < 3) player.playOneSpin();
    Tally tally;
    RandomInput(player, options.seed, tally).play(events);
    player.send("background");
    return player.script();
}

TEST(Reliability, TheSameSeedAndScriptStoreTheSameGameDrawnOrNot) {
    const unsigned scripts = isLongRun() ? 8 : 1;
    for (unsigned seed = 1; seed <= scripts; ++seed) {
        const replay::TemporaryFolder undrawn, drawn;
        replay::Options options{.size = kCheapToDraw, .seed = seed, .dataFolder = undrawn.path()};
        // The first Player is destroyed before this returns, so no game is running on its folder
        // when the values are read.
        const std::string script = playUndrawn(options, isLongRun() ? 1000 : 100);

        options.dataFolder = drawn.path();
        options.draws = true;
        std::istringstream commands(script);
        std::ostringstream answers;
        replay::playScript(options, commands, answers);

        const StoredValues expected = withoutDates(valuesIn(undrawn.path()));
        // Without a win the two stores might agree merely for want of anything to compare.
        EXPECT_EQ(expected.at(keys::kCollectionOpen.name), 1) << "the script has won nothing";
        ASSERT_EQ(differences(expected, withoutDates(valuesIn(drawn.path()))), "") << "seed " << seed << ":\n"
                                                                                   << script;
    }
    reportFigures(format("%u scripts, each drawn and not", scripts));
}

}  // namespace
}  // namespace plovik
