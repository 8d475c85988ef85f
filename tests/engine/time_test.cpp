/*
 * Runs actions and timers on a node and notes the number of the step in which each callback comes.
 * A step lasts 1/30 s, so the expected numbers are times multiplied by 30 and rounded up. The
 * count starts with the fixture and is not reset within a test.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Time : public testing::Test {
protected:
    void advance(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step runs, so a callback notes the step it is in.
            ++steps;
            scene->step(1.0f / 30);
        }
    }
    Callback noteStep() {
        return [this] { noted.push_back(steps); };
    }

    ScenePtr scene = std::make_shared<Scene>();
    Node& node = scene->add<Node>({});
    int steps = 0;
    std::vector<int> noted;
};

TEST_F(Time, SequencesAndRepeatingTimersCarryLeftOverTime) {
    node.run(repeatForever(delay(0.05f), call(noteStep())));
    advance(6);
    // The delays end after 1.5, 3, 4.5 and 6 steps. If each started afresh at a step, the calls
    // would come in 2, 4 and 6.
    EXPECT_THAT(noted, ElementsAre(2, 3, 5, 6));

    node.stopAllActions();
    noted.clear();
    node.every(0.18f, noteStep());
    advance(27);
    // 0.18 s is 5.4 steps, so the timer is due after 5.4, 10.8, 16.2, 21.6 and 27 steps, on top of
    // the 6 already taken.
    EXPECT_THAT(noted, ElementsAre(6 + 6, 6 + 11, 6 + 17, 6 + 22, 6 + 27));
}

TEST_F(Time, WhatStartsDuringAStepFirstAdvancesInTheNext) {
    Node& later = scene->add<Node>({});
    later.run(delay(10));  // busy already, and stepped after the node that gives it more to do
    node.run(sequence(delay(0.1f), call([&] {
                          later.run(sequence(delay(0.001f), call(noteStep())));
                          later.after(0, noteStep());
                          later.after(0.1f, noteStep());
                      })));
    advance(10);
    // The callback comes in step 3, and that step must not count for what it starts: the two short
    // waits end in step 4, and the 0.1 s runs through steps 4, 5 and 6.
    EXPECT_THAT(noted, ElementsAre(4, 4, 6));
}

TEST_F(Time, OneShotTimersAreIndependentFireInTimeOrderAndCanBeCancelled) {
    std::string order;
    // All four timers fall due within the first step of 0.033 s, so their order comes from their
    // times and not from the order of these calls. Two share a name, and neither replaces the
    // other.
    node.after(
        0.03f, [&] { order += 'c'; }, "same");
    node.after(
        0.01f, [&] { order += 'a'; }, "same");
    node.after(0.02f, [&] {
        order += 'b';
        node.cancelTimer("doomed");
    });
    node.after(
        0.025f, [&] { order += 'x'; }, "doomed");
    advance(2);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(node.timerCount(), 0);
}

TEST_F(Time, EveryMoveEndsExactlyOnItsTarget) {
    const Vec2 target{123.4f, -56.7f};
    const Action move = moveTo(0.25f, target);
    for (const Action& action : {move, easeIn(3, move), easeOut(3, move), backIn(move), backOut(move),
                                 jumpTo(0.25f, target, 80, 3), bezierTo(0.25f, {0, 500}, {-300, 9}, target)}) {
        node.setPosition({7, 7});
        node.run(action);
        // 0.25 s is 7.5 steps: the move is still under way after 7 and must land in the eighth,
        // without rounding error.
        advance(7);
        EXPECT_NE(node.position(), target);
        advance(1);
        EXPECT_EQ(node.position(), target);
    }
}

TEST_F(Time, EasesBendTheWayThere) {
    const Action move = moveTo(1, {100, 0});
    const std::pair<Action, float> halfWay[] = {
        {easeIn(2, move), 25}, {easeOut(2, move), 70.7f}, {backIn(move), -8.8f}, {backOut(move), 108.8f}};
    // Half way in time, easeIn gives 0.5 squared, or 25, and easeOut the square root of 0.5, or
    // 70.7. The back eases leave the range from 0 to 100.
    for (const auto& [action, x] : halfWay) {
        node.setPosition({});
        // The move before is only half done; rerun with the same tag replaces it, where run would
        // let both set the position.
        node.rerun(action, 1);
        advance(15);
        EXPECT_NEAR(node.position().x, x, 0.1f);
    }
}

TEST_F(Time, TheLaterOfTwoActionsOnOnePropertyWins) {
    node.run(fadeTo(0.2f, 10));
    node.run(fadeTo(0.2f, 200));
    advance(6);
    EXPECT_EQ(node.opacity(), 200);
}

TEST_F(Time, RotatingToAnAngleTakesTheShortWay) {
    node.setRotation(350);
    node.run(rotateTo(0.2f, 10));
    advance(3);
    // Half way along the short way of 20 degrees is 360, which is not wrapped to 0; the long way
    // would be at 180.
    EXPECT_NEAR(node.rotation(), 360, 0.01f);
}

TEST_F(Time, AnEndlessActionThatTakesNoTimeStillLetsTheStepEnd) {
    node.run(repeatForever(delay(0), call(noteStep())));
    advance(2);
    // The count of calls in a step is left open; what matters is that both steps ended and that
    // the action still ran in the second.
    EXPECT_EQ(noted.back(), 2);
}

TEST_F(Time, ACallbackMayReplaceItsOwnAction) {
    constexpr int kTag = 777;
    node.run(sequence(call([&] { node.rerun(sequence(delay(0.1f), call(noteStep())), kTag); }), call(noteStep())),
             kTag);
    advance(10);
    // The new sequence starts in step 1, waits through 2, 3 and 4 and notes 4. A 1 in the list
    // would mean that the rest of the replaced one had run on.
    EXPECT_THAT(noted, ElementsAre(4));
    EXPECT_FALSE(node.isRunning(kTag));
}

TEST_F(Time, ACallbackMayRemoveItsOwnNodeWhichEndsAllThatRanInIt) {
    // The fixture's plain reference is of no use once the node is removed, while a Ref can be
    // asked whether its node is still there.
    const Ref<Node> parent = node;
    const Ref<Node> inner = node.add<Node>({});
    inner->run(sequence(delay(0.1f), call(noteStep())));
    inner->after(0.1f, noteStep());
    node.run(sequence(delay(0.1f), removeSelf(), call([&] { ADD_FAILURE() << "ran on after its removal"; })));
    advance(5);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(inner);
    // The child's action and timer were due in the very step that removed its parent, and neither
    // may run.
    EXPECT_THAT(noted, ElementsAre());
}

}  // namespace
}  // namespace engine
