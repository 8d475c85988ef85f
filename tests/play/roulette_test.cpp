/*
 * Plays the bonus wheel in a simulated game and checks where it stops, what it shows and what is
 * heard. Each test has its own PlayGame, reaches the wheel through playToTheWheel, then lets the
 * game's clock run and reads the wheel's nodes and the recorded events. Reading the events also
 * empties the record, so a bare call to events() sets the moment from which sounds count.
 */
#include "play/bonus/roulette.h"

#include <gmock/gmock.h>

#include "support/play_fixture.h"

namespace plovik {
namespace {

using replay::Event;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Uses EXPECT because ASSERT only works in a function that returns void, so a failed wait is
// reported and the steps go on. The handle is up again at the end, which makes a test's own hold a
// new press.
PlovikPlay& playToTheWheel(PlayGame& game) {
    PlovikPlay& play = game.resume({.held = {hit(Presentation::Direct, false)}});
    EXPECT_TRUE(game.waitForBonus());
    game.holdHandle();
    EXPECT_TRUE(game.waitUntil([&] { return play.PACHI_TAMA_NO > 0; }));
    play.PACHI_TAMA_NO = play.BONUS_TAMA_SP_NUM;  // the other balls only take time
    EXPECT_TRUE(game.waitUntil([&] { return play.child(tag::kRoulette) != nullptr; }));
    game.releaseHandle();
    return play;
}

// Counts a lamp as lit at any opacity but fully transparent. All lamps must exist, since each
// child is dereferenced.
std::vector<int> litSegments(const Node& wheel) {
    std::vector<int> lit;
    for (int segment = 0; segment < roulette::kSegments; ++segment) {
        if (wheel.child(roulette::lampOf(segment))->opacity() != kTransparent) lit.push_back(segment);
    }
    return lit;
}

TEST(Roulette, RestsOnTheResultThatWasDrawnWheneverItIsPressed) {
    struct Result {
        Odds odds;
        int segment;  // after a press on segment 4
        const char* words;
        const char* sound;
    };
    for (const auto& result : {Result{Odds::ProbabilityUp, 0, "ROULETTE_BIG_TXT_MOJI_KAKUHEN_2.png", "nc78737"},
                               Result{Odds::NormalA, 1, "ROULETTE_BIG_TXT_MOJI_TUJO_A_2.png", "nc158187"},
                               Result{Odds::NormalB, 2, "ROULETTE_BIG_TXT_MOJI_TUJO_B_2.png", "nc78786"}}) {
        // The wheel is pressed on segments 4 to 7. It must rest on result.segment, or three
        // further on if later is greater than that: NormalA ends on 1 for presses on 4 and 5, but
        // on 4 for presses on 6 and 7.
        for (const int later : {0, 1, 2, 3}) {
            SCOPED_TRACE(format("%s, pressed on %d", result.words, 4 + later));
            PlayGame game;
            PlovikPlay& play = playToTheWheel(game);
            // Written once the wheel is there, so that the outcome does not depend on chance.
            play.ROULET_STOP_TYPE = result.odds;
            const Node& wheel = game.node(tag::kRoulette);
            ASSERT_TRUE(game.waitUntil([&] { return play.OSE_BTN_STANDBY_FLG == Latch::Set; }));
            // The handle goes down first and is lifted when the wanted lamp alone is lit, so the
            // lift times the stop.
            game.holdHandle();
            ASSERT_TRUE(game.waitUntil([&] { return litSegments(wheel) == std::vector{4 + later}; }));
            game.releaseHandle();

            const Sprite& words = *wheel.child<Sprite>(roulette::kResultWords);
            ASSERT_TRUE(game.waitUntil([&] { return words.opacity() == kOpaque; }, 15));
            EXPECT_THAT(litSegments(wheel), ElementsAre(result.segment + (later > result.segment ? 3 : 0)));
            EXPECT_EQ(words.picture(), result.words);
            EXPECT_THAT(game.eventNames(Event::Kind::Sound), Contains(HasSubstr(result.sound)));
            EXPECT_TRUE(game.waitForBonusEnd(15));
            EXPECT_EQ(play.HANDLE_ON_FLG, HandleState::Off);
        }
    }
}

TEST(Roulette, WithoutAPressItRunsOnAndTicksOnceASecond) {
    PlayGame game;
    PlovikPlay& play = playToTheWheel(game);
    game.wait(60);
    game.events();
    game.wait(10);
    // Ten seconds hold ten ticks, give or take one at either edge of the span.
    EXPECT_NEAR(game.eventNames(Event::Kind::Sound).size(), 10, 1);
    EXPECT_TRUE(play.BONUS_FLOW_FLG);
}

TEST(Roulette, AWheelThatHasLostALampBlinksTheOthersButLightsNone) {
    PlayGame game;
    playToTheWheel(game);
    Node& wheel = game.node(tag::kRoulette);
    wheel.child(roulette::kTitle)->remove();
    wheel.child(roulette::lampOf(7))->remove();
    // Checks for null, which litSegments does not do, because lamp 7 is gone.
    const auto shownLamps = [&wheel] {
        int shown = 0;
        for (int segment = 0; segment < roulette::kSegments; ++segment) {
            const Node* lamp = wheel.child(roulette::lampOf(segment));
            shown += lamp && lamp->opacity() != kTransparent;
        }
        return shown;
    };

    game.wait(4);
    EXPECT_GT(shownLamps(), 0) << "blinking";
    game.wait(7);
    for (int step = 0; step < 90; ++step) {  // the chase
        game.step();
        ASSERT_EQ(shownLamps(), 0) << step;
    }
}

TEST(Roulette, ACashOutKeepsItsMusicAndItsLockedHandle) {
    for (double moment = 0; moment < 34; moment += 1.5) {
        SCOPED_TRACE(moment);
        PlayGame game;
        keys::kAutoPushButton.write(true);
        PlovikPlay& play = playToTheWheel(game);
        game.wait(moment);
        play.GAME_END_ENTAME_MODE();
        const int balance = game.balance();
        // The song begun last by now must be the only sound still looping 35 seconds later.
        const std::string song = game.eventNames(Event::Kind::Music).back();

        game.wait(30);
        game.events();
        game.wait(5);
        EXPECT_THAT(game.events(), IsEmpty());
        EXPECT_THAT(game.speaker().looping(), ElementsAre(testing::Field(&Sound::file, song)));
        EXPECT_EQ(game.balance(), balance);
        EXPECT_EQ(play.HANDLE_ON_FLG, HandleState::Locked);
    }
}

}  // namespace
}  // namespace plovik
