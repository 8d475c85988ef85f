/*
 * Follows the goddess presentation from her entry to the bonus, and checks that cashing out, a
 * missing node or the heavy effects setting leaves it in order. The tests about her start from
 * playToHerEntry, which holds back one hit with this presentation and returns when her node
 * appears, so their times count from that moment. The push button is armed about 39.1 later, the
 * hit is booked after the press, and the bonus follows the hit. The galaxy test needs no hit and
 * starts its background directly.
 */
#include <gmock/gmock.h>

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_grid.h"
#include "support/play_fixture.h"
#include "support/reel_reading.h"

namespace plovik {
namespace {

using replay::Event;
using testing::IsEmpty;

// Uses EXPECT_TRUE because the ASSERT macros cannot be used in a function that returns a value.
// After a failure here the caller therefore carries on without her node.
PlovikPlay& playToHerEntry(PlayGame& game) {
    PlovikPlay& play = game.resume({.held = {hit(Presentation::Goddess)}});
    EXPECT_TRUE(game.waitUntil([&] { return play.child(tag::kGoddess) != nullptr; }));
    return play;
}

TEST(GoddessReach, RunsUntilThePressAndThenStopsOnItsHit) {
    PlayGame game;
    PlovikPlay& play = playToHerEntry(game);
    const double entry = game.now();
    game.tapHandle();  // the door is still shut
    ASSERT_TRUE(game.waitUntil([&] { return play.OSE_BTN_STANDBY_FLG == Latch::Set; }));
    EXPECT_NEAR(game.now() - entry, 39.1, 0.1);

    // Without a press the presentation waits for as long as it takes, so this long pause must not
    // bring the hit.
    game.wait(200);
    game.holdHandle();
    game.wait(10);  // the press counts when the finger lifts
    EXPECT_EQ(play.POCHI_BTN_VINT_Sp->picture(), "HANDLE_PUSH_BTN_ON.png");
    game.releaseHandle();
    game.wait(3.8);
    // The hit is booked between 3.8 and 4.8 after the release, not at the press itself.
    EXPECT_EQ(game.text(tag::kHitCount), "0");
    game.wait(1);
    EXPECT_EQ(game.text(tag::kHitCount), "1");
    EXPECT_EQ(completedNumber(gridShown(play)), play.ATARI_NUMBER_PTN_MJ);
    // The window may have made whole turns, so the angle is compared modulo 360: 450 - 90 = 360
    // leaves a remainder of 0 and passes just as 90 does.
    EXPECT_NEAR(std::remainder(play.find({tag::kReelGrid, tag::kReelWindow})->rotation() - 90, 360), 0, 0.01);

    // The failed wait uses up its 12, so the two lines together place the start of the bonus
    // between 12 and 12.4 from here.
    EXPECT_FALSE(game.waitForBonus(12));
    EXPECT_TRUE(game.waitForBonus(0.4));
    game.wait(1.2);
    EXPECT_EQ(play.child(tag::kGoddess), nullptr);
    play.HIMIKO_FADE_ON(0, 1);  // finds nothing to fade
    game.wait(1);
}

TEST(GoddessReach, ComesToNothingAfterACashOutAtAnyMomentBeforeTheHit) {
    // The last moment is 42.1 + 3.8 = 45.9, where the first test still finds no hit counted.
    for (const double moment : {0.0, 19.0, 22.0, 37.5, 38.5, 40.0, 42.5, 45.9}) {  // the press comes at 42.1
        SCOPED_TRACE(moment);
        PlayGame game;
        PlayGame::switchOnAutomaticPlay();
        PlovikPlay& play = playToHerEntry(game);
        game.wait(moment);
        play.GAME_END_ENTAME_MODE();
        game.events();

        // Long enough for even the earliest cash-out: uninterrupted, the bonus would start about
        // 59 after her entry, that is 42.1 for the press and some 17 more.
        game.wait(90);
        game.background();
        EXPECT_EQ(game.text(tag::kHitCount), "0");
        EXPECT_FALSE(play.BONUS_FLOW_FLG || play.BONUS_PAY_PENDING_FLG);
        EXPECT_EQ(game.balance(), 0);
        EXPECT_EQ(game.stored("FELMO_KAKUHEN_CHU_STS_1"), 0);
        EXPECT_EQ(play.HANDLE_ON_FLG, HandleState::Locked);
        EXPECT_THAT(game.loopingSounds(), IsEmpty());
        EXPECT_THAT(game.eventNames(Event::Kind::Vibrate), IsEmpty());
    }
}

// A layer of stars that is gone is passed over: the others still die away, and the galaxy goes.
TEST(GoddessReach, TheGalaxyFadesAwayWithALayerOfStarsMissing) {
    constexpr int kGalaxy = 50112, kLostLayer = 2, kFadingLayer = 3;
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    play.BG_GINGA_START();
    Node& galaxy = game.node(kGalaxy);
    ASSERT_TRUE(galaxy.removeChild(kLostLayer));

    play.FADE_OFF_DEL_Ginga(0, 1);
    // The remaining layer must be transparent after the fade time of 1, while the galaxy itself
    // may take slightly longer to be removed.
    game.wait(1);
    EXPECT_EQ(galaxy.child(kFadingLayer)->opacity(), kTransparent);
    game.wait(0.2);
    EXPECT_EQ(play.child(kGalaxy), nullptr);
}

TEST(GoddessReach, SheRipplesAndShedsLightOnlyWhereHeavyEffectsAreAllowed) {
    for (const bool isAllowed : {false, true}) {
        PlayGame game;
        game.start();  // the title switches them off
        // Must come after start, which resets the setting, and before she enters.
        keys::kHeavyEffects.write(isAllowed);
        playToHerEntry(game);
        game.wait(1);

        const auto isWaving = [](const Node& node) {
            const auto* grid = dynamic_cast<const NodeGrid*>(&node);
            return grid && grid->hasEffect();
        };
        EXPECT_EQ(game.node(tag::kGoddess).collect(isWaving).size(), isAllowed ? 15 : 0);
        for (const int aura : {tag::kGoddessRearAura, tag::kGoddessFrontAura}) {
            // Without heavy effects the emitter may be missing altogether, so the pointer is
            // tested before its particles are counted.
            const auto* motes = game.node(aura).child<ParticleEmitter>(kNoTag);
            EXPECT_EQ(motes && motes->particleCount() > 0, isAllowed);
        }
    }
}

}  // namespace
}  // namespace plovik
