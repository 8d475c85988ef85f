/*
 * Checks what a game writes to the store and how the next one resumes from it, including stores
 * with odd or impossible values. Most tests plant a SavedGame or single keys, enter the mode, and
 * compare the play scene or the stored values with what is expected; the number that ends most
 * keys is the mode. A restart drops the running game, so that only stored values carry over. The
 * last tests cover leaving the scene, for good or for a visit to the collection.
 */
#include <gmock/gmock.h>

#include "collection/pachi_zukan.h"
#include "support/play_fixture.h"

namespace plovik {
namespace {

using namespace testing;

// The pictures of the lamps, front first; each must stand on its place.
std::vector<std::string> lampRow(const PlovikPlay& play) {
    // The place of a lamp is worked out from its x position, not from its index in H_LAMP_Sp. Two
    // lamps on one place therefore leave an empty string elsewhere in the row, and a place outside
    // the row makes at() throw.
    std::vector<std::string> row(play.DIN_LAMP_PIKA_NUM_MJ);
    for (const engine::Ref<Sprite>& lamp : play.H_LAMP_Sp) {
        if (lamp) row.at(play.GET_NOW_INFO_NO(lamp->position().x)) = lamp->picture();
    }
    return row;
}

// The tuple holds copies, so it can still be compared after a restart has replaced the play scene.
auto stateOf(const PlayGame& game) {
    const PlovikPlay& play = game.play();
    std::vector<std::string> counters;
    // Relies on nine labels with consecutive tags, beginning at kHitCount.
    for (int label = tag::kHitCount; label <= tag::kHitCount + 8; ++label) counters.push_back(game.text(label));
    return std::tuple(counters, lampRow(play), play.REEL_LFT_Sp->position().y, play.VC_100, play.VC_T,
                      play.LATEST_H_CNT_SZ, play.TOTAL_CLOCK_TIME_SS, play.SYS_BORDER_LINE_NUM,
                      play.SYS_SETTING_A_KAKUHEN, play.SYS_SETTING_B_ROULET, play.SYS_SETTING_C_BAKEMONO,
                      play.FELMO_KAKUHEN_CHU_STS, play.FELMO_KAKUHEN_CHU_3_MODE);
}

TEST(NewGame, StartsInTheStateOfItsModeAndStoresWhatItDrew) {
    for (const int mode : {kRedMode, kBlueMode, kGoldMode}) {
        PlayGame game;
        EXPECT_EQ(game.enter(mode).FELMO_KAKUHEN_CHU_STS, mode != kBlueMode);
        // Restarting without leaving first shows that the drawn values were stored on entry.
        game.restart();
        EXPECT_THAT(game.stored(format("SYS_SETTING_C_BAKEMONO_%d", mode)), AllOf(Ge(1), Le(5)));
        EXPECT_THAT(game.stored(format("SYS_BORDER_LINE_NUM_%d", mode)), AllOf(Ge(12), Le(20)));
        EXPECT_EQ(game.stored(format("CHUDAN_FLG_MJ_%d", mode)), 0);
    }
}

TEST(SavedGame, ResumesAsItWasLeft) {
    PlayGame game;
    PlayGame::switchOnAutomaticPlay();
    PlovikPlay& play = game.enter(kGoldMode);
    game.tapHandle();
    // Plays for up to an hour of game time, until there is a hit and some history to compare and
    // no spin or long reach is running.
    ASSERT_TRUE(game.waitUntil(
        [&] {
            return play.SADAMA_100_CNT > 0 && play.SYS_DATA_ATARI_NUM[kGoldMode] > 0 && !play.KAITEN_CHU_FLG &&
                   !play.LONG_REACH_FLG;
        },
        3600));
    // The second tap ends the play that the first one began, so that the current spin is the last.
    game.tapHandle();
    ASSERT_TRUE(game.waitUntil([&] { return !play.KAITEN_CHU_FLG; }));
    play.POPSCENE_MJ();
    // One second is short enough for the scene to exist still, which stateOf needs.
    game.wait(1);  // the lamps and reels come to rest
    const auto left = stateOf(game);
    // Keeps the comparison from passing on a nearly empty row.
    ASSERT_THAT(lampRow(play), SizeIs(Ge(4)));

    game.restart();
    game.enter(kGoldMode);
    EXPECT_EQ(stateOf(game), left);
}

TEST(SavedGame, LampsAreRestoredInTheirOrderWhateverTheirPlacesAndCount) {
    for (const int count : {-3, 0, 3, 12}) {
        SCOPED_TRACE(count);
        PlayGame game;
        // The empty second entry leaves a gap between the lamps. Their order comes from LMHST,
        // lowest first: 41 is gold, 333 green and 700 red, whatever their places in the list.
        SavedGame saved{.held = {miss(LampColor::Red), {}, miss(LampColor::Gold), miss(LampColor::Green)}};
        saved.held[0].LMHST = 700;
        saved.held[2].LMHST = 41;
        saved.held[3].LMHST = 333;
        PlayGame::save(saved);
        // Must follow save(), which would otherwise overwrite the count. Only 3 agrees with the
        // lamps that are stored.
        PlayGame::set("SYS_DATA_HORYU_NUM_1", count);

        EXPECT_THAT(lampRow(game.enter(kBlueMode)),
                    ElementsAre("LAMP_MAGA_GOLD.png", "LAMP_MAGA_GREEN.png", "LAMP_MAGA_RED.png"));
        ASSERT_TRUE(game.waitUntilIdle());
        // Each of the three lamps gives one spin, so none is lost or played twice when the count
        // is wrong.
        EXPECT_EQ(game.text(tag::kTotalSpins), "3");
    }
}

TEST(SavedGame, PlaysOnWithAbsurdNumbers) {
    for (const double number : {-1e18, -1.0, 1e18}) {
        SCOPED_TRACE(number);
        PlayGame game;
        PlayGame::save({.held = {hit()}});
        // Sizes, positions, list entries and the features of the first lamp are all spoilt
        // together. The held hit must still lead to its bonus, and the two lists must stay
        // bounded.
        for (const char* key : {"VC_T_SIZE_1", "VC_100_SIZE_1", "SADAMA_100_CNT_1", "LATEST_H_CNT_SZ_1",
                                "VC_T_POINT_1_0", "VC_100_SDATA_1_1", "SYS_DATA_SADAMA_NUM_1", "SYS_DATA_TTL_K_NUM_1",
                                "SYS_DATA_ATARI_NUM_1", "SYS_DATA_BF_DEME_CTR1_1", "FELMO_KAKUHEN_CHU_3_MODE_1",
                                "SYS_H_LAMP_STS_COLOR_0_1", "SYS_H_LAMP_STS_REACH_TYPE_0_1"}) {
            PlayGame::set(key, number);
        }
        PlovikPlay& play = game.enter(kBlueMode);
        game.holdHandle();
        EXPECT_TRUE(game.waitForBonus());
        EXPECT_LT(play.VC_100.size(), 100u);
        EXPECT_LT(play.VC_T.size(), 5000u);
    }
}

// Their readers take any number, so a resumed game saves them again as they came.
TEST(SavedGame, KeepsStrayHiddenSettingsOddsAndOutcomeAsStored) {
    // A list of pairs and not a map, as one key appears with two values.
    const std::pair<const char*, int> strays[] = {
        {"SYS_SETTING_A_KAKUHEN_1", -2},          {"SYS_SETTING_B_ROULET_1", 2'000'000'000},
        {"SYS_SETTING_C_BAKEMONO_1", -1},         {"FELMO_KAKUHEN_CHU_3_MODE_1", 7},
        {"FELMO_KAKUHEN_CHU_3_MODE_1", -3},       {"SYS_DATA_BF_DEME_LFT0_1", -4},
        {"SYS_DATA_BF_DEME_CTR1_1", 120'000'000},
    };
    for (const auto& [key, value] : strays) {
        SCOPED_TRACE(key);
        PlayGame game;
        PlayGame::save({});
        PlayGame::set(key, value);
        game.enter(kBlueMode);
        // Going to the background saves the game, so a value corrected while loading would show up
        // here as a changed one.
        game.background();
        EXPECT_EQ(game.stored(key), value);
    }
}

TEST(SavedGame, AHitWithAPresentationThatIsNeverDrawnStillReachesItsBonus) {
    for (const Presentation presentation : {Presentation::FullRotation, Presentation::Reverse}) {
        PlayGame game;
        game.resume({.held = {hit(presentation)}});
        EXPECT_TRUE(game.waitForBonus());
    }
}

TEST(SavedGame, ABonusOwedDuringAVisitToTheCollectionIsPaidOnceOnRestore) {
    PlayGame game;
    keys::kCollectionOpen.write(true);
    PlovikPlay& play = game.resume({.held = {hit()}, .balance = 100, .spinsSinceHit = 30});
    ASSERT_TRUE(game.waitForBonus());
    play.PUSHSCENE_ZUKAN();
    ASSERT_TRUE(game.waitForLayer<PachiZukan>());

    // The bonus adds 1500 to the balance of 100. The second round starts from the same save as the
    // first and then saves the paid state; the third would show 3100 if the bonus were still owed.
    for (const bool saves : {false, true, false}) {
        game.restart();
        EXPECT_EQ(game.enter(kBlueMode).TOTAL_CLOCK_TIME_SS, 208);
        EXPECT_EQ(game.balance(), 1600);
        EXPECT_EQ(game.text(tag::kHitCount), "1");
        EXPECT_EQ(game.text(tag::kSpinsSinceHit), "0");
        if (saves) game.background();
    }
}

// Otherwise a red game would resume with its allowance already used up.
TEST(SavedGame, LeftDuringTheClosingShowCountsSpinsFromTheHit) {
    PlayGame game;
    PlovikPlay& play = game.resume({.mode = kRedMode, .held = {hit()}, .spinsSinceHit = 76});
    ASSERT_TRUE(game.waitForBonus());
    game.holdHandle();
    // Leaves only after the payment is no longer pending, with the bonus not yet over. The stored
    // count must then be 0 and not the 76 from before the hit.
    ASSERT_TRUE(game.waitUntil([&] { return !play.BONUS_PAY_PENDING_FLG; }));
    ASSERT_TRUE(game.leave());
    EXPECT_EQ(game.stored("SYS_DATA_K_NUM_0"), 0);
}

TEST(Leaving, PopsOnceAndReleasesTheScene) {
    PlayGame game;
    // This reference does not keep the scene alive: it turns empty when the scene is released,
    // which the checks below use.
    const engine::Ref<PlovikPlay> play = game.resume({.held = std::vector(3, miss())});
    int endings = 0;
    const Subscription listener = director().onEvent(events::kPlayEnded, [&endings] { ++endings; });

    // The second call and the back key both come while the scene is already leaving, and must
    // neither pop another scene nor end the program.
    play->POPSCENE_MJ();
    game.wait(0.5);
    play->POPSCENE_MJ();
    game.back();
    game.wait(0.5);
    EXPECT_TRUE(play);
    game.wait(2);
    EXPECT_FALSE(play);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_EQ(game.stored("SYS_DATA_HORYU_NUM_1"), 3) << "no spin starts meanwhile";
}

TEST(Leaving, ForTheCollectionNeedsItOpenAndBringsTheSongBack) {
    PlayGame game;
    PlovikPlay& play = game.resume({});
    game.wait(1);
    const std::vector songs = game.eventNames(replay::Event::Kind::Music);
    play.PUSHSCENE_ZUKAN();
    game.wait(1);
    EXPECT_NE(game.play().child(tag::kNotice), nullptr);

    play.ZUKAN_FUNC_OPEN_FLG = true;
    // Two pushes in a row must open one collection only, since a single press of the back key has
    // to lead back to the play scene.
    play.PUSHSCENE_ZUKAN();
    play.PUSHSCENE_ZUKAN();
    game.wait(3);
    ASSERT_NE(game.layer<PachiZukan>(), nullptr);
    game.events();
    game.back();
    ASSERT_TRUE(game.waitForLayer<PlovikPlay>());
    EXPECT_THAT(game.eventNames(replay::Event::Kind::Music), ElementsAre(songs.back()));
}

}  // namespace
}  // namespace plovik
