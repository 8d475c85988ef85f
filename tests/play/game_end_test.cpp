/*
 * Plays games to their end and checks what they leave behind: the locked handle, the resume flag,
 * the lifetime records and the ranking. A test resumes a prepared state, lets spins, balls or a
 * direct call to GAME_END_ENTAME_MODE end the game, and then reads labels, flags or stored keys.
 * In those keys _0 belongs to the red mode and _1 to the blue one, which resume also takes when no
 * mode is given; ranking keys add the row after the mode. Stored values outlive a single game, so
 * the record tests can end several in a row and check what adds up.
 */
#include <gtest/gtest.h>

#include "common/records.h"
#include "support/play_fixture.h"

namespace plovik {
namespace {

// Ends a game resumed at the given balance with two hits, then leaves it so that the same PlayGame
// can run another. It returns void because ASSERT_TRUE needs that; a failed assertion ends this
// helper but not the test that called it.
void finishGame(PlayGame& game, int balance) {
    game.resume({.balance = balance, .hits = 2}).GAME_END_ENTAME_MODE();
    ASSERT_TRUE(game.leave());
}

TEST(GameEnd, TheBlueModeClosesAtNoon) {
    PlayGame game;
    // At 11,999 balls the clock still reads 11:59 with a minute left, so the held miss finishes
    // without closing the game. The end comes only with the balls shot afterwards.
    PlovikPlay& play = game.resume({.held = {miss()}, .ballsSpent = 11'999});
    ASSERT_TRUE(game.waitUntilIdle());
    EXPECT_FALSE(play.GAME_END_FLG_MJ);
    EXPECT_EQ(play.CALC_TIME_STAMP(), "AM 11:59");
    EXPECT_EQ(play.CALC_TIME_STAMP_REMAIN(), "LIMIT 0h 1m");

    game.holdHandle();
    ASSERT_TRUE(game.waitForGameEnd());
    EXPECT_EQ(play.CALC_TIME_STAMP(), "PM 12:00");

    // The balance is taken after the end, so gripping the handle once more must neither cost balls
    // nor add to the two spins nor turn the handle.
    const int balance = game.balance();
    game.releaseHandle();
    game.holdHandle();
    game.wait(5);
    EXPECT_EQ(game.text(tag::kTotalSpins), "2");
    EXPECT_EQ(game.balance(), balance);
    EXPECT_EQ(play.HANDLE_Sp->rotation(), 0);
}

// Four misses are held at a count of 75. Normally the 77th spin ends the game, so two are played
// and two are dropped; in the probability-up state all four count, 75 + 4 = 79.
TEST(GameEnd, TheRedModeAllowsSeventySevenSpinsOutsideTheProbabilityUpState) {
    for (const bool isProbabilityUp : {false, true}) {
        PlayGame game;
        PlovikPlay& play = game.resume({.mode = kRedMode,
                                        .held = std::vector(4, miss()),
                                        .isProbabilityUp = isProbabilityUp,
                                        .spinsSinceHit = 75});
        game.wait(20);
        EXPECT_EQ(play.GAME_END_FLG_MJ, !isProbabilityUp);
        EXPECT_EQ(game.text(tag::kSpinsSinceHit), isProbabilityUp ? "79" : "77");
    }
}

TEST(GameEnd, IsRecordedOnceWhateverAsksAgain) {
    PlayGame game;
    // The allowance and the closing time both run out with the spin during which the player cashes out.
    PlovikPlay& play =
        game.resume({.mode = kRedMode, .held = {miss()}, .balance = -300, .ballsSpent = 60'000, .spinsSinceHit = 76});
    // The held miss takes the count from 76 to 77 and is still running when the two direct calls
    // arrive, so several reasons to end the game meet.
    game.wait(0.5);
    play.GAME_END_ENTAME_MODE();
    play.GAME_END_ENTAME_MODE();
    game.wait(5);
    game.background();
    game.foreground();
    game.restart();

    EXPECT_EQ(game.stored("CHUDAN_FLG_MJ_0"), 0);
    EXPECT_EQ(game.stored("SYS_P_DATA_TOTAL_PLAY_NUM_0"), 1);
    EXPECT_EQ(game.stored("SYS_P_DATA_MAX_SADAMA_0"), -300);
    EXPECT_EQ(game.stored("RANK_LIST_SADAMA_0_0"), -300);
    // A second booking would fill row 1. Entering the mode again must give a new game at 0, not
    // the ended one at -300.
    EXPECT_TRUE(readRanking(kRedMode)[1].isEmpty());
    game.enter(kRedMode);
    EXPECT_EQ(game.balance(), 0);
}

TEST(GameEnd, ACrashBeforeTheResumeFlagIsClearedCountsNothing) {
    PlayGame game;
    // Called alone, this stops halfway through ending a game. The flag stays 1 and the count 0
    // after the restart, so the game is still resumable and has not been counted.
    game.resume({.balance = 500}).SAVE_GAME_END_MEMORY_DATA();
    game.restart();
    EXPECT_EQ(game.stored("CHUDAN_FLG_MJ_1"), 1);
    EXPECT_EQ(game.stored("SYS_P_DATA_TOTAL_PLAY_NUM_1"), 0);
}

TEST(GameEnd, NothingIsBookedOrGivenBackAfterwards) {
    PlayGame game;
    PlovikPlay& play = game.resume({.balance = 500});
    play.GAME_END_ENTAME_MODE();

    // Calls that arrive late must change nothing: a payout of 1500 leaves the balance at 500, the
    // handle stays locked, and the save does not set the resume flag again.
    play.SYS_RENEW_ATARI_MAIN_CHIEN();
    play.SYS_UPDATE_SADAMA_DATA(kBlueMode, 1500, Booking::Payout);
    play.FULL_SEMI_HANDLE_HUKKI();
    play.SAVE_SYSTEM_DATA_MJ(SaveKind::CollectionVisit);
    EXPECT_EQ(game.text(tag::kHitCount), "0");
    EXPECT_EQ(game.balance(), 500);
    EXPECT_EQ(play.HANDLE_ON_FLG, HandleState::Locked);
    EXPECT_EQ(game.stored("CHUDAN_FLG_MJ_1"), 0);
}

TEST(Records, KeepTheBestAndTheSumsButNoImpossibleBalance) {
    PlayGame game;
    // The third balance is refused with error 8 and takes no play number. That leaves three games,
    // a sum of -300 + 999,999 + 40 = 999,739 and 3 x 2 = 6 hits, and makes the game of 40 number
    // 3.
    for (const int balance : {-300, 999'999, 1'000'000, 40}) finishGame(game, balance);

    const LifetimeRecords records = readRecords(kBlueMode);
    EXPECT_EQ(records.SYS_P_DATA_TOTAL_PLAY_NUM, 3);
    EXPECT_EQ(records.SYS_P_DATA_MAX_SADAMA, 999'999);
    EXPECT_EQ(records.SYS_P_DATA_RUIKEI_SADAMA, 999'739);
    EXPECT_EQ(records.SYS_P_DATA_MAX_ATARI, 2);
    EXPECT_EQ(records.SYS_P_DATA_RUIKEI_ATARI, 6);
    EXPECT_EQ(game.stored("SYSTEM_ERROR_NO"), 8);

    const Ranking ranking = readRanking(kBlueMode);
    EXPECT_EQ((std::array{ranking[0].PLAY_NO, ranking[1].PLAY_NO, ranking[2].PLAY_NO}), (std::array{2, 3, 1}));
    EXPECT_GE(ranking[0].DATE_YY, 2020);
    EXPECT_EQ(readRecords(kRedMode).SYS_P_DATA_TOTAL_PLAY_NUM, 0);
}

TEST(Records, AFullRankingDropsItsLowestGame) {
    PlayGame game;
    PlayGame::set("SYS_P_DATA_TOTAL_PLAY_NUM_1", 125);
    // The rows fall in steps of 100 from 10,400 in row 0 to -2000 in row 124, the last one.
    for (int row = 0; row < 125; ++row) PlayGame::set(format("RANK_LIST_SADAMA_1_%d", row), -2000 + 100 * (124 - row));

    finishGame(game, -2500);
    EXPECT_EQ(game.stored("SYS_P_DATA_TOTAL_PLAY_NUM_1"), 126);
    EXPECT_EQ(game.stored("RANK_LIST_SADAMA_1_124"), -2000);

    // -1850 fits between -1800 in row 122 and -1900 in row 123. It takes row 123, pushes -1900
    // down to row 124 and drops -2000; its play number is 127 because the unranked -2500 was
    // counted too.
    finishGame(game, -1850);
    EXPECT_EQ(game.stored("RANK_LIST_PLAY_NO_1_123"), 127);
    EXPECT_EQ(game.stored("RANK_LIST_SADAMA_1_124"), -1900);
    EXPECT_FALSE(store().number("RANK_LIST_SADAMA_1_125"));
}

// Only the rows of the games counted are ranked again, whatever else the store holds.
TEST(Records, RankAmongTheRowsOfTheGamesCounted) {
    constexpr int kNoRow = kNoBalance;  // never stored
    struct Case {
        int count;                  // games counted before
        std::vector<int> balances;  // stored, by row
        std::vector<int> ranked;    // afterwards, with a game of 100
    };
    // The rows ranked are as many as the games counted, this one included. With 2 before, rows 0
    // to 2 and the new 100 compete, -100 drops out and 800 in row 3 is left alone. With 3 before,
    // row 3 is read as well, so 300 moves up over the gaps and its old row is emptied. A negative
    // count still ranks the new game, and a count of 1000 does not reach beyond row 124.
    const Case cases[] = {
        {2, {500, -100, 900, 800}, {900, 500, 100, 800}},
        {3, {700, kNoRow, kNoRow, 300}, {700, 300, 100, kNoBalance}},
        {-5, {}, {100}},
        {1000, {300, 200}, {300, 200, 100}},
    };
    for (const auto& [count, balances, ranked] : cases) {
        SCOPED_TRACE(count);
        PlayGame game;
        PlayGame::set("SYS_P_DATA_TOTAL_PLAY_NUM_1", count);
        for (int row = 0; row < std::ssize(balances); ++row) {
            if (balances[row] != kNoRow) PlayGame::set(format("RANK_LIST_SADAMA_1_%d", row), balances[row]);
        }
        finishGame(game, 100);
        for (int row = 0; row < std::ssize(ranked); ++row) {
            EXPECT_EQ(game.stored(format("RANK_LIST_SADAMA_1_%d", row)), ranked[row]) << "row " << row;
        }
        EXPECT_FALSE(store().number("RANK_LIST_SADAMA_1_125"));
    }
}

}  // namespace
}  // namespace plovik
