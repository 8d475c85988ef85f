/*
 * Plays a game to fill a store, damages copies of it, and checks that the game can still be toured
 * on each copy. The fixture writes the sound store anew for each test and applies each damage to a
 * fresh copy, so damages never add up. A tour drives the title, the collection and a game through
 * a Player, whose errands throw when the game is stuck. One test damages values through SQL, by
 * families of keys; the other cuts the file or overwrites its bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "collection/pachi_zukan.h"
#include "reliability/extent.h"
#include "reliability/player.h"
#include "reliability/stored_values.h"

namespace plovik {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFile = "store.db";

// ---- A tour of every scene and window

void pressEveryButton(Player& player, int panelTag) {
    const Node* panel = director().runningScene()->layer()->child(panelTag);
    ASSERT_TRUE(panel) << "a window does not open";
    // The places are gathered before the first touch, since a press may replace the panel's
    // children. The close button is left out, or the remaining touches could miss the window.
    std::vector<Vec2> places;
    for (const NodePtr& node : panel->children()) {
        const auto* button = dynamic_cast<const Button*>(node.get());
        if (button && !button->picture().starts_with("SANKAKU_CLOSE")) places.push_back(button->windowPosition());
    }
    for (const Vec2 place : places) player.touch("tap", place);
}

void tourCollection(Player& player) {
    const auto* collection = player.game().layer<PachiZukan>();
    // A damaged store may leave the collection locked. Either outcome passes so long as the scene
    // agrees with the stored key, and a locked collection ends the tour here.
    ASSERT_EQ(collection != nullptr, keys::kCollectionOpen.read());
    if (!collection) return;
    using enum PachiZukan::Control;
    for (const int control : {kNext, kPrevious, kChange, kNext, kPrevious, kExit}) {
        player.tap(collection->child(PachiZukan::kFirstPlateTag + control)->position());
    }
}

void tourTitle(Player& player) {
    using enum TitleGame::Menu;
    const TitleGame& game = player.game();
    for (const auto window : {kCredits, kSettings, kHelp}) {
        player.tap(game.menuPlace(window));
        EXPECT_TRUE(game.hasWindow());
        player.goToTitle();
    }
    player.tap(game.menuPlace(kData));
    // Each round finds the buttons of the page that the last has turned to.
    for (int round = 0; round < 4; ++round) pressEveryButton(player, title_tag::kPanel);
    player.goToTitle();
    player.tap(game.menuPlace(kCollection));
    tourCollection(player);
    player.goToTitle();
}

void openMenu(Player& player) { player.tap(player.game().node(tag::kMenuPlate).position()); }

void tourGame(Player& player) {
    const TitleGame& game = player.game();
    player.enterGame(kGoldMode);
    player.playOneSpin();
    // On a damaged store the game may end within that one spin, and then the menu is not toured.
    if (!game.play().GAME_END_FLG_MJ) {
        player.tap(game.node(tag::kSmallGraphPlate).position());
        openMenu(player);
        player.press("PBTN_METAL_GIA");
        pressEveryButton(player, tag::kMenuPanel);
        player.press("SANKAKU_CLOSE");
        openMenu(player);
        if (player.press("EXT_NIN_MUSIC") && game.layer<PachiZukan>()) tourCollection(player);
        player.send("background");
        player.send("foreground");
        if (!game.play().EXIT_WIN_OPEN_FLG) openMenu(player);
        player.press("EXT_NIN_SEISAN");
    }
    EXPECT_TRUE(game.play().GAME_END_FLG_MJ);
    player.goToTitle();
}

void tour(const fs::path& folder, const std::string& heading) {
    SCOPED_TRACE(heading);
    Player player({.dataFolder = folder}, heading);
    player.send("start");
    player.wait(3);
    tourTitle(player);
    tourGame(player);
    player.expectSoundTitle();
}

// ---- The store that is damaged

// A character won, a game in the ranking, every setting touched, and a suspended game that holds spins.
void writeByPlaying(const fs::path& folder) {
    {
        // The braces destroy this game before the tour opens another on the same folder.
        PlayGame game({.dataFolder = folder});
        PlayGame::switchOnAutomaticPlay();
        game.resume({.mode = kGoldMode, .held = {hit()}});
        game.tapHandle();
        ASSERT_TRUE(game.waitForBonusEnd());
        ASSERT_TRUE(game.leave());
    }
    tour(folder, "on a sound store");
    PlayGame game({.dataFolder = folder});
    PlovikPlay& play = game.enter(kGoldMode);
    while (play.VC_T.empty()) play.SYS_RENEW_SADAMA_NUM(kGoldMode);
    game.holdHandle();
    ASSERT_TRUE(game.waitUntil([&] { return play.DIN_LAMP_PIKA_NUM_MJ > 2; }));
    ASSERT_TRUE(game.leave());
}

// As patterns for GLOB: the keys with their closing numbers left open.
std::vector<std::string> familiesIn(const fs::path& folder) {
    std::set<std::string> families;
    for (const auto& [key, value] : valuesIn(folder)) {
        // The search for an underscore starts at the last character that is neither digit nor
        // underscore. CHUDAN_FLG_MJ_2 becomes CHUDAN_FLG_MJ_[0-9]*, while SYSTEM_ERROR_NO has none
        // after its last letter and stays whole. The set merges equal patterns.
        const size_t numbers = key.find('_', key.find_last_not_of("_0123456789"));
        families.insert(numbers == std::string::npos ? key : key.substr(0, numbers) + "_[0-9]*");
    }
    return {families.begin(), families.end()};
}

// A fatal failure in SetUp makes GoogleTest skip the test body, so no damage is tried on a store
// that was left half written.
class AnyStore : public testing::Test {
protected:
    void SetUp() override { writeByPlaying(sound.path()); }

    void tourDamaged(const std::string& heading, const std::function<void(const fs::path& file)>& damage) {
        const replay::TemporaryFolder copy;
        fs::copy_file(sound.path() / kStoreFile, copy.path() / kStoreFile);
        damage(copy.path() / kStoreFile);
        tour(copy.path(), heading);
    }

    const replay::TemporaryFolder sound;
};

// The test appends a WHERE clause to each statement. The values go missing, turn negative, leave
// the range of a 64-bit integer on either side, gain a fraction, or become text.
constexpr const char* kDamages[] = {
    "DELETE FROM settings",
    "UPDATE settings SET value = -1",
    "UPDATE settings SET value = -1e300",
    "UPDATE settings SET value = 1e300",
    "UPDATE settings SET value = 99999.5",
    "UPDATE settings SET value = 'text'",
};

class AnyStoredValue : public AnyStore, public testing::WithParamInterface<const char*> {};

// The long form damages each family alone; the short one, a third of them at a time.
TEST_P(AnyStoredValue, LetsEverySceneOpenAndPlay) {
    const std::vector<std::string> families = familiesIn(sound.path());
    // Guards the test itself: with too few families, the playing has stored too little to be worth
    // damaging.
    ASSERT_GT(families.size(), 80u);
    const size_t groups = isLongRun() ? families.size() : 3;
    for (size_t group = 0; group < groups && !HasFailure(); ++group) {
        // WHERE 0 matches nothing, so that each family can be added with OR. With three groups,
        // group 1 takes families 1, 4, 7 and so on.
        std::string sql = std::string(GetParam()) + " WHERE 0";
        for (size_t i = group; i < families.size(); i += groups) sql += " OR key GLOB '" + families[i] + "'";
        tourDamaged("after " + sql, [&](const fs::path& file) {
            // The connection is a temporary, gone at the end of this statement and so before the
            // tour opens the file.
            engine::Database(file, engine::Database::Access::ReadWrite).execute(sql.c_str());
        });
    }
    reportFigures(format("%zu families in %zu tours: %s", families.size(), groups, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Reliability, AnyStoredValue, testing::ValuesIn(kDamages));

using AnyStoreFile = AnyStore;

TEST_F(AnyStoreFile, LetsEverySceneOpenAndPlay) {
    const size_t size = fs::file_size(sound.path() / kStoreFile);
    const int rounds = isLongRun() ? 30 : 2;
    std::mt19937 dice;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Round 0 takes the extremes, an empty file and one overwritten throughout. Later rounds
        // pick an offset inside the file and 1 to 64 bytes, which may run past the old end and
        // lengthen it.
        const size_t at = round == 0 ? 0 : dice() % size;
        const size_t length = round == 0 ? size : 1 + dice() % 64;
        tourDamaged(format("on a store cut at byte %zu", at), [&](const fs::path& file) { fs::resize_file(file, at); });
        tourDamaged(format("on a store with %zu bytes of garbage at %zu", length, at), [&](const fs::path& file) {
            // Opening for both reading and writing keeps the old contents; writing alone would
            // truncate the file.
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            bytes.seekp(static_cast<std::streamoff>(at));
            for (size_t i = 0; i < length; ++i) bytes.put(static_cast<char>(dice()));
        });
    }
    reportFigures(format("%d store files cut short and %d with garbage", rounds, rounds));
}

}  // namespace
}  // namespace plovik
