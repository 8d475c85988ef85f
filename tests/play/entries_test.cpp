/*
 * Covers the way of a ball from the handle to a spin: launching, entries with their cost, the row
 * of held spins and its lamps, and the balance they are booked to. Most tests resume a game with
 * chosen held spins, hold the handle and step the clock while they compare counters before and
 * after. A rainbow lamp at the front keeps the reels busy, so that entries pile up instead of
 * being consumed. Settings have to be stored before the game is resumed or entered, since it reads
 * them then.
 */
#include <gmock/gmock.h>

#include "support/play_fixture.h"
#include "support/shares.h"

namespace plovik {
namespace {

using namespace testing;

// The lamp of a held spin, by its slot.
constexpr int lampTag(int slot) { return 160040 + slot; }

// The cost is the drop in the balance, so an entry that pays back has a negative one.
struct Entry {
    double time;
    int cost;
};

std::vector<Entry> watchEntries(PlayGame& game, double seconds) {
    // A live reference to the counter of the mode at the time of the call. The mode must not
    // change, nor the play object be replaced, while entries are watched.
    const int& count = game.play().SYS_DATA_TTL_YOYAKU[game.play().DIN_GAME_MODE];
    std::vector<Entry> entries;
    for (const double end = game.now() + seconds; game.now() < end;) {
        const int countBefore = count;
        const int balanceBefore = game.balance();
        game.step();
        // Steps that raise the count are recorded with their net change in the balance; two
        // entries within one step would appear as one.
        if (count != countBefore) entries.push_back({game.now(), balanceBefore - game.balance()});
    }
    return entries;
}

// A long reach keeps the reels busy, so that the row can fill.
const std::vector kLongReach{miss(LampColor::Rainbow)};

TEST(Entries, ComeEverySecondTickUntilEightAreHeld) {
    PlayGame game;
    PlayGame::set("SYS_BORDER_LINE_NUM_1", 20);
    PlovikPlay& play = game.resume({.held = kLongReach});
    game.holdHandle();

    // Eight entries take about 3 s, so the remaining time shows that a ninth is not taken.
    const std::vector<Entry> entries = watchEntries(game, 6);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_GE(entries.front().time, 0.22) << "none while the front lamp is being consumed";
    // Eight entries have seven gaps of 0.36 s, or 2.52 s.
    EXPECT_NEAR(entries.back().time - entries.front().time, 7 * 0.36, 0.04);
    // A mean of 20 allows costs from 1 to 39, evenly to both sides of it.
    EXPECT_THAT(entries, Each(Field(&Entry::cost, AllOf(Ge(1), Le(39)))));
    EXPECT_EQ(play.SYS_DATA_SADAMA_SYOUHI_NUM[kBlueMode], -game.balance());
    // The starting point and one more for each of the eight entries.
    EXPECT_EQ(play.VC_100.size(), 9u);
    for (int place = 0; place < 8; ++place) {
        EXPECT_EQ(game.node(lampTag(place)).position(), play.H_LAMP_POS[place]);
        EXPECT_EQ(game.node(lampTag(place)).opacity(), 200);
    }
}

TEST(Entries, MayPayBackInTheProbabilityUpState) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = kLongReach, .isProbabilityUp = true});
    game.holdHandle();

    const std::vector<Entry> entries = watchEntries(game, 6);
    EXPECT_THAT(entries, Each(Field(&Entry::cost, AllOf(Ge(-12), Le(12)))));
    EXPECT_THAT(entries, Contains(Field(&Entry::cost, Lt(0))));
    int spent = 0;
    // The balls spent leave out what was paid back: costs of 5, -3 and 4 count as 9, though the
    // balance falls by 6.
    for (const Entry& entry : entries) spent += std::max(entry.cost, 0);
    EXPECT_EQ(play.SYS_DATA_SADAMA_SYOUHI_NUM[kBlueMode], spent);
}

TEST(Entries, AnAbsurdMeanCostBecomesFourteen) {
    // Zero, a negative, one just above a hundred, and the smallest int, whose negation would
    // overflow. The fallback of 14 shows in costs from 1 to 27.
    for (const int mean : {0, -50, 101, std::numeric_limits<int>::min()}) {
        PlayGame game;
        PlayGame::set("SYS_BORDER_LINE_NUM_1", mean);
        game.resume({.held = kLongReach});
        game.holdHandle();
        EXPECT_THAT(watchEntries(game, 4), AllOf(SizeIs(8), Each(Field(&Entry::cost, AllOf(Ge(1), Le(27)))))) << mean;
    }
}

TEST(Entries, AreHitsAtTheOddsOfTheState) {
    // The sub-state 2 stands for two different odds, 33 or 333, depending on whether the
    // probability is up.
    const std::tuple<bool, int, double> cases[] = {{true, 2, 33}, {false, 1, 222}, {false, 2, 333}, {false, 0, 333}};
    for (const auto& [isProbabilityUp, subState, odds] : cases) {
        PlayGame game;
        PlayGame::save({.isProbabilityUp = isProbabilityUp});
        PlayGame::set("FELMO_KAKUHEN_CHU_3_MODE_1", subState);
        const PlovikPlay& play = game.enter(kBlueMode);
        expectChance(
            [&play] {
                HeldSpin spin;
                play.GET_LAMP_ALL_INFO(spin);
                return spin.ATARI;
            },
            1 / odds);
    }
}

TEST(Handle, LaunchesOnlyWhileHeld) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = kLongReach});
    // A touch at the height of the handle but at the edge of the screen does not turn it, so
    // nothing is launched.
    game.down({5, play.HANDLE_POS_Y});
    EXPECT_THAT(watchEntries(game, 1), IsEmpty());
    game.up({5, play.HANDLE_POS_Y});

    game.holdHandle();
    EXPECT_THAT(watchEntries(game, 1), Not(IsEmpty()));
    EXPECT_EQ(play.HANDLE_Sp->rotation(), 50);

    game.up({5, 600});  // wherever the finger has gone
    EXPECT_THAT(watchEntries(game, 1), IsEmpty());
    EXPECT_EQ(play.HANDLE_Sp->rotation(), 0);
}

TEST(Handle, TapsStartAndStopAutomaticLaunching) {
    PlayGame game;
    // Switched on before the game is resumed; from then on a tap toggles launching instead of the
    // hold deciding it.
    PlayGame::switchOnAutomaticPlay();
    game.resume({.held = kLongReach});
    game.tapHandle();
    EXPECT_THAT(watchEntries(game, 1), Not(IsEmpty()));
    game.tapHandle();
    EXPECT_THAT(watchEntries(game, 1), IsEmpty());
}

// The end of the touch is never heard, and automatic launching is switched on before the next.
TEST(Handle, ThatWasLeftHeldCanStillBeLetGo) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    game.holdHandle();
    play.SWITCH_ON_KIBA_SW_FLG = true;

    game.tapHandle();
    EXPECT_THAT(watchEntries(game, 1), IsEmpty());
}

TEST(HeldSpins, StartOneAtATimeAndTheRowMovesUp) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {miss(), miss(LampColor::Rainbow), miss(LampColor::Gold)}});
    // Returns the game time that passes until the condition holds, and reports a failure if it
    // never does.
    const auto secondsUntil = [&game](const std::function<bool()>& isDone) {
        const double start = game.now();
        EXPECT_TRUE(game.waitUntil(isDone));
        return game.now() - start;
    };

    // The waits follow one another, so each gap counts from the event before it: left reel, right
    // reel, center reel. The plain lamp starts them 0.12 s apart, the rainbow lamp a full second.
    for (const auto& [spins, gap] : {std::pair{"1", 0.12}, {"2", 1.0}}) {
        secondsUntil([&] { return game.text(tag::kTotalSpins) == spins; });
        EXPECT_NEAR(secondsUntil([&] { return play.REEL_LFT_RUN_FLG; }), 0.25, 0.04);
        EXPECT_NEAR(secondsUntil([&] { return play.REEL_RIG_RUN_FLG; }), gap, 0.04);
        EXPECT_NEAR(secondsUntil([&] { return play.REEL_CTR_RUN_FLG; }), gap, 0.04);
    }
    EXPECT_EQ(play.child(lampTag(0)), nullptr);
    EXPECT_EQ(play.child(lampTag(1)), nullptr);
    // The third lamp keeps its tag but now stands in the first place.
    EXPECT_EQ(game.node<Sprite>(lampTag(2)).picture(), "LAMP_MAGA_GOLD.png");
    EXPECT_EQ(game.node(lampTag(2)).position(), play.H_LAMP_POS[0]);
}

TEST(HeldSpins, TheRowMovesUpPastALampThatHasGone) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {miss(), miss(), miss(LampColor::Gold)}});
    ASSERT_TRUE(play.removeChild(lampTag(1)));

    // The first spin's start moves the third lamp to the second place, although the lamp between
    // them is missing.
    EXPECT_TRUE(game.waitUntil([&] { return game.node(lampTag(2)).position() == play.H_LAMP_POS[1]; }, 2));
    EXPECT_TRUE(game.waitUntilIdle());
    EXPECT_EQ(play.child(lampTag(2)), nullptr);
}

TEST(HeldSpins, BecomeHitsInACandyRush) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {miss()}, .rushSpins = 3});
    game.wait(1);
    EXPECT_TRUE(play.ATARI_FLG_MJ);
    EXPECT_TRUE(play.FELMO_KAKUHEN_CHU_STS);

    // The counters are read from storage, which the background brings up to date: one of the 3
    // rush spins is used up.
    game.background();
    EXPECT_EQ(game.stored("SYS_KONPEI_CHANCE_NUM_1"), 2);
    EXPECT_EQ(game.stored("SYS_DATA_ATARI_BAKEMONO_CNT_NUM_1"), 1);
}

// Its spin has been started, but its lamp is still shown in the slot that the next entry takes.
TEST(HeldSpins, AnEntryLeavesALampThatIsStillShownAlone) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = kLongReach});
    // The spin must be running and the row at rest, or the lamp added next would be moved or
    // consumed.
    ASSERT_TRUE(game.waitUntil([&] { return play.KAITEN_CHU_FLG && !play.COUNTDOWN_BUSY_FLG; }));
    Sprite& lamp = play.add<Sprite>({.tag = lampTag(0), .at = play.H_LAMP_POS[0]}, "LAMP_MAGA_RED.png");
    play.H_LAMP_Sp[0] = lamp;

    game.holdHandle();
    game.wait(1);
    // The entry may neither add a second lamp with this tag nor replace the one in the slot, and
    // no spin is counted as held.
    EXPECT_EQ(std::ranges::count_if(play.children(), [](const NodePtr& node) { return node->tag() == lampTag(0); }), 1);
    EXPECT_EQ(play.H_LAMP_Sp[0].get(), &lamp);
    EXPECT_EQ(play.DIN_LAMP_PIKA_NUM_MJ, 0);
}

// One game in four announces the fifth lamp.
TEST(HeldSpins, TheFrogFollowsAnAnnouncedHitToItsLastStop) {
    PlayGame game;
    const SavedGame saved{.held = {miss(), miss(), miss(), miss(), hit()}};
    // With one chance in four, 40 tries all fail about once in 100,000 runs.
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 40);
        game.resume(saved);
        game.wait(0.2);
        if (game.play().KAERU_MAN_STS.isGenuine) break;
        ASSERT_TRUE(game.leave());
    }
    PlovikPlay& play = game.play();
    EXPECT_TRUE(game.waitUntil([&] { return game.node(lampTag(4)).scale().x > 1.4f * play.H_LAMP_SCALE; }, 1));

    ASSERT_TRUE(game.waitUntil([&] { return play.ATARI_FLG_MJ; }));
    game.wait(2);
    EXPECT_FALSE(play.KAERU_MAN_STS.isGenuine);
    // Index 4 is the place of the fifth lamp, the one that held the hit.
    EXPECT_NEAR(game.node(260999).position().x, play.KAERU_MAN_STOP_X[4], 1);
}

TEST(Balance, AnImpossibleChangeIsRefusedAndNoted) {
    for (const auto& [kind, error] : {std::pair{Booking::EntryCost, 5}, {Booking::Payout, 6}}) {
        PlayGame game;
        PlovikPlay& play = game.resume({.balance = 70});
        play.SYS_UPDATE_SADAMA_DATA(kBlueMode, 1'000'000, kind);
        // Just the starting point and the resumed balance: the refused change leaves no point in
        // the graph.
        EXPECT_THAT(play.VC_100, ElementsAre(0, 70));
        // The number must outlive the restart, 5 for a refused entry cost and 6 for a refused
        // payout.
        game.restart();
        EXPECT_EQ(game.stored("SYSTEM_ERROR_NO"), error);
    }
}

}  // namespace
}  // namespace plovik
