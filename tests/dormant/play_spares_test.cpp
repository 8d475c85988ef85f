/*
 * Calls single methods of the play scene directly, outside the normal course of a game, and checks
 * the sounds, nodes, numbers or log lines they yield. The fixture resumes a game with a balance of
 * -5, lets it rest and empties the event record, so a test starts with nothing left over in it.
 * Many tests are tables whose rows hold methods or values, with one loop making the same checks
 * for each row. The rows of a table share one scene, so what one row leaves behind is there for
 * the next.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_emitter.h"
#include "support/play_fixture.h"

namespace plovik {
namespace {

using P = PlovikPlay;
using Method = void (P::*)();
using Kind = replay::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Spares : public testing::Test {
protected:
    Spares() {
        game.wait(5);
        game.events();
    }

    PlayGame game;
    P& play = game.resume({.balance = -5});
};

TEST_F(Spares, SoundPlayersPlayOnceUnlessTheSceneIsBeingLeft) {
    // The names are used as patterns: [345] accepts any of three clips for SoundShuriken, while
    // the other names stand for one clip each.
    const std::pair<Method, std::string> kPlayers[] = {
        {&P::SoundShuriNuke, "iainuki1"},
        {&P::SoundShuriken, "se_title_metal_0[345]_s"},
        {&P::SoundGlassFukugen, "horror02"},
        {&P::SoundGlassBroken1, "glass-break2"},
        {&P::PlayKatakaSound01, "katana-slash5"},
        {&P::PlayKatakaSound02, "preparing-to-use-a-sword-1"},
        {&P::PlayKatakaSound03, "sword-gesture1"},
        {&P::PlayKatakaSound04, "sword-clash2"},
        {&P::PlayKatakaSound05, "sword-clash3"},
        {&P::PlayKatakaSound06, "sword-swinging-1"},
        {&P::PlaySUZUSound, "nc129678"},
        {&P::PlayThunderSound, "magic-electron1"},
        {&P::PlaySunaArashi_03S, "sunaarasi_03SM"},
        {&P::FANFARE_3_SE_START, "446"},
        {&P::FANFARE_4_SE_START, "iyou"},
        {&P::RUSH_END_BGM_START, "nc133266"},
    };
    for (const auto& [player, name] : kPlayers) {
        std::invoke(player, play);
        // Reading empties the record, so exactly one event here belongs to the player just called.
        const auto events = game.events();
        ASSERT_EQ(events.size(), 1u) << name;
        EXPECT_THAT(events[0].name, MatchesRegex(name + ".ogg"));
        EXPECT_FALSE(events[0].loops) << name;
    }

    play.POPSCENE_MJ();
    // Drops whatever leaving the scene has recorded itself, so that only the players' own sounds
    // are compared.
    game.events();
    for (const auto& [player, name] : kPlayers) std::invoke(player, play);
    // This method still sounds while the scene is being left. That shows that sounds can still be
    // recorded, and that the silence comes from the players in the table.
    play.PlaySE_SENSU_1();
    EXPECT_THAT(game.eventNames(Kind::Sound), ElementsAre("nc52293.ogg"));
}

TEST_F(Spares, MethodsThatMissTheirNodesOnlyLog) {
    const replay::Stats before = game.stats();
    replay::LogCapture log;
    // A pointer to a member prints no useful name, so a failure is reported by its row, counted
    // from zero: row 4 is DISP_AD_PNL_VUK.
    int row = 0;
    for (const Method method : {&P::EFF_MONSTER_STOP,
                                &P::DEL_CHIPMUNK_HANDLE,
                                &P::CHANGE_OMEN_LAYER_ID_FRONT,
                                &P::CHANGE_OMEN_LAYER_ID_BACK,
                                &P::DISP_AD_PNL_VUK,
                                &P::DISP_AD_PNL_VUK_ROTATE_STOP,
                                &P::HIDE_AD_PNL_VUK,
                                &P::THUNDER_WALL_WHITE,
                                &P::THUNDER_EFF_END,
                                &P::CHG_VUK_BG,
                                &P::ANIM_MJ_PI_FOR_ARATI_NARABI,
                                &P::DEL_MJ_PI_FOR_ARATI_NARABI,
                                &P::DEL_RUSH_END,
                                &P::SUNAARASHI_EFF_START,
                                &P::SUNAARASHI_EFF_START3,
                                &P::SUNAARASHI_EFF_STOP2,
                                &P::SUNAARASHI_END_DELETE,
                                &P::SUNAARASHI_FULL_EFF_STOP3,
                                &P::SUNAARASHI_FULL_EFF_STOP3_VINT,
                                &P::BLACK_OUT_END,
                                &P::BLACK_OUT_END_FULL,
                                &P::INAZUMA_PIKA,
                                &P::INAZUMA_DELETE}) {
        std::invoke(method, play);
        EXPECT_FALSE(log.take().empty()) << "row " << row;
        ++row;
    }
    EXPECT_THAT(game.events(), IsEmpty());
    // Compared after all the methods have run: none may leave a node or an action behind when it
    // finds nothing to work on.
    EXPECT_EQ(game.stats().nodes, before.nodes);
    EXPECT_EQ(game.stats().actions, before.actions);
    // HIDE_AD_PNL_VUK is among the methods above. With no panel to hide it must not claim that one
    // is hidden.
    EXPECT_FALSE(play.AD_PNL_HIDE_FLG);
}

TEST_F(Spares, WhatIsMadeCanBeTakenAway) {
    const struct {
        int tag;
        // std::function takes both pointers to members and lambdas, which lets rows use methods
        // that need arguments, such as addCover. Either kind is called with the scene.
        std::function<void(P&)> make, takeAway;
    } kRows[] = {
        {60304, &P::EFF_MONSTER_START, &P::EFF_MONSTER_STOP},
        {261050, &P::ADD_CHIPMUNK_HANDLE, &P::DEL_CHIPMUNK_HANDLE},
        {352121, &P::INAZUMA_MAKE, &P::INAZUMA_DELETE},
        {300040, &P::NOT_THUNDER_EFF_START, &P::THUNDER_EFF_END},
        {52120, [](P& scene) { scene.addCover(52120, COL_BLACK, kOpaque); }, &P::BLACK_OUT_END},
        {352120, [](P& scene) { scene.addCover(352120, COL_BLACK, kOpaque); }, &P::BLACK_OUT_END_FULL},
        {50153, [](P& scene) { scene.DSP_KESTRAVO(9, 1); }, &P::DelOpeningDotSc},
        {50153, [](P& scene) { scene.DSP_KESTRAVO(0.5f, 0.5f); }, &P::TOUMEI_SC_TTL},  // it leaves by itself
    };
    for (const auto& row : kRows) {
        row.make(play);
        game.wait(0.5);
        EXPECT_TRUE(play.child(row.tag)) << row.tag;
        row.takeAway(play);
        // Gives removals that take time half a second to finish. Tag 50153 comes up in two rows,
        // so the node has to be gone before the later row makes it again.
        game.wait(0.5);
        EXPECT_FALSE(play.child(row.tag)) << row.tag;
    }
    play.MakeSkipBtn();
    // The button is made beyond the right edge of the visible area.
    EXPECT_GT(game.node(60405).position().x, play.VISIBLE_SIZE.width);
    EXPECT_THAT(game.stats().missing, IsEmpty());
}

TEST_F(Spares, BackgroundsGoRoundAndAnEmptyListChangesNothing) {
    const auto& scenery = play.add<Sprite>({.tag = 40001}, "100_black.png");
    play.CHG_VUK_BG();
    EXPECT_EQ(scenery.picture(), "100_black.png");

    // Any two different textures will do to tell the backgrounds apart, so those of the ball
    // batches are borrowed.
    play.BG_BATCH_LIST = {play.PACHI_BALL_BATCH[0], play.PACHI_BALL_BATCH[1]};
    play.BACKGROUND_NUM = 2;
    // With two backgrounds the number goes from 0 to 1, back to 0 and on to 1.
    for (const int number : {1, 0, 1}) {
        play.CHG_VUK_BG();
        EXPECT_EQ(scenery.texture(), play.PACHI_BALL_BATCH[number]->texture());
    }
}

TEST_F(Spares, HitTilesLineUpOnlyAllTogether) {
    for (auto& tile : play.ATARI_PI_Sp) {
        // Called ahead of each assignment, so at least one tile is still missing every time,
        // including the round that fills in the last.
        play.NOT_ANIM_MJ_PI_FOR_ARATI_NARABI();
        tile = play.add<Sprite>({}, Size{1, 1});
    }
    game.step();
    // One step has passed, so a movement started too early would already have shifted the tile
    // from the origin.
    EXPECT_EQ(play.ATARI_PI_Sp[0]->position(), Vec2());

    play.ANIM_MJ_PI_FOR_ARATI_NARABI();
    game.wait(1);
    // Each tile has its own column, and the third one is checked in the top entry of the row
    // table, REEL_ROW_Y[0].
    EXPECT_EQ(play.ATARI_PI_Sp[2]->position(), Vec2(play.REEL_COL_X[2], play.REEL_ROW_Y[0]));
}

TEST_F(Spares, LeftStripStepsRoundItsTenPositions) {
    // Starts just before the last position, so that the second step is the one that wraps from 9
    // to 0.
    play.REEL_LFT_POS = 8;
    for (const int position : {9, 0, 1}) {
        play.mv_one_cel_next_left();
        EXPECT_EQ(play.REEL_LFT_Sp->position().y, play.REEL_OFST_TBL_LFT[position]);
    }
}

TEST_F(Spares, StarSwirlEndsInRedUnlessItsColourIsKnown) {
    // Number 3 has a colour of its own, while -1 and 4 lie outside the known ones on either side
    // and both end in red.
    const std::pair<int, ColorF> kEnds[] = {{-1, {1, 0, 0, 0.4f}}, {3, {1, 0, 1, 0.4f}}, {4, {1, 0, 0, 0.4f}}};
    for (const auto& [number, color] : kEnds) {
        // A new holder for every row makes its first child the emitter of this very call.
        Node& holder = play.add<Node>({});
        play.Effect_FIRE_BALL_MJ_COL({}, 100, 1, number, holder);
        // The cast to a reference throws if the child is no emitter, so a wrong kind of node fails
        // the test instead of being read.
        EXPECT_EQ(dynamic_cast<ParticleEmitter&>(*holder.children().at(0)).definition().endColor, color) << number;
    }
}

TEST_F(Spares, CountUpShowsTheBalanceAndRefusesAnImpossibleAmount) {
    // Starting from -5, the steps run -5 + 2 = -3, -3 + 3 = 0 and 0 + 5 = +5. Zero is shown with a
    // space as its sign. The million is refused and leaves +5 standing.
    const std::pair<int, std::string> kSteps[] = {{2, "-3"}, {3, " 0"}, {5, "+5"}, {1'000'000, "+5"}};
    for (const auto& [balls, shown] : kSteps) {
        // Read ahead of each count, so it also proves that the three possible amounts stored no
        // error.
        EXPECT_EQ(game.stored("SYSTEM_ERROR_NO"), 0);
        play.KON_TAMA = balls;
        play.SYS_COUNT_UP_SADAMA_NUM(kBlueMode);
        EXPECT_EQ(game.text(tag::kBalanceSign) + game.text(tag::kBalanceDigits), shown);
    }
    // The error is read after a restart, so it must have been kept in the store and not just in
    // the scene.
    game.restart();
    EXPECT_EQ(game.stored("SYSTEM_ERROR_NO"), 7);
}

TEST_F(Spares, LotteryWinsItsShareAndLosesWithoutTickets) {
    // A chance of 1 in 4 gives about 1000 wins in 4000 draws. The standard deviation is the root
    // of 4000 * 0.25 * 0.75, about 27, so a margin of 100 leaves room for chance. The other rows
    // are certain and allow none: 4 of 4 wins each time, while 0 wins, 0 tickets or -3 tickets
    // lose each time.
    const std::tuple<int, int, int> kWinsIn4000[] = {{0, 4, 0}, {4, 4, 4000}, {1, 4, 1000}, {1, 0, 0}, {1, -3, 0}};
    for (const auto& [wins, outOf, expected] : kWinsIn4000) {
        int won = 0;
        for (int i = 0; i < 4000; ++i) won += P::Chusen_flow(wins, outOf);
        EXPECT_NEAR(won, expected, expected == 1000 ? 100 : 0) << wins << " of " << outOf;
    }
}

TEST_F(Spares, VoiceAndThanksAreForJapanesePlayers) {
    auto& button = play.add<Button>({}, "100_black.png", Size{1, 1});
    // Touches the button twice and counts the clips. The two seconds after the second touch keep
    // one call from disturbing the next.
    const auto clipsOfTwoTouches = [&](double secondsApart) {
        for (const double seconds : {secondsApart, 2.0}) {
            play.OPPY_BTN_TOUCHI_DOWN(button);
            game.wait(seconds);
        }
        return game.eventNames(Kind::Sound).size();
    };
    EXPECT_EQ(clipsOfTwoTouches(2), 0u);
    play.RCV_TwitterResponce(1);
    EXPECT_FALSE(play.child(tag::kNotice));

    play.setting_lang_type = kJapanese;
    // A second touch one second after the first adds no clip, while one that comes two seconds
    // later does.
    EXPECT_EQ(clipsOfTwoTouches(1), 1u);
    EXPECT_EQ(clipsOfTwoTouches(2), 2u);
    // Even in Japanese the notice depends on the value passed: -1 shows nothing and 1 brings it
    // up.
    play.RCV_TwitterResponce(-1);
    EXPECT_FALSE(play.child(tag::kNotice));
    play.RCV_TwitterResponce(1);
    EXPECT_TRUE(play.child(tag::kNotice));
}

TEST_F(Spares, LogLinesCarryTheTimeOfDay) {
    replay::LogCapture log;
    P::addLog("a", "100%s");
    // The %s has to come out untouched, which shows that the message is not taken as a format. The
    // line break belongs to the entry and stands before the closing bracket.
    EXPECT_THAT(log.lines(), ElementsAre(MatchesRegex("\\[..:..:..: a:100%s\n\\]")));
}

}  // namespace
}  // namespace plovik
