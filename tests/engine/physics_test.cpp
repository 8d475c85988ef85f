/*
 * Drops balls and boxes on a tray and checks where they are after a number of steps. Many tests
 * start from restingBall, which leaves one sleeping ball on the tray; they then move or remove the
 * tray and see whether the ball notices.
 */
#include <gtest/gtest.h>

#include "ball_tray.h"

namespace engine {
namespace {

class Physics : public testing::Test, protected BallTray {
protected:
    // The first three terms give a floor at -19, on which the 10 by 10 box below also rests, with
    // its centre at -14. The ball's centre is 8.96 higher, at -10.04.
    static constexpr float kRestingY = -67.6f + 16.6f + 32 + 8.96f;

    Node& restingBall() {
        Node& ball = throwBall({320, 50}, {});
        advance(60);
        EXPECT_NEAR(ball.position().y, kRestingY, 0.6);
        EXPECT_TRUE(scene.physics()->isAsleep());
        return ball;
    }
};

TEST_F(Physics, AnImpulseIsAVelocityAndTheSpeedMultipliesTime) {
    const Node& ball = throwBall({0, 1000}, {40, 0});
    advance(10);
    // A velocity of 40 covers 40 in these ten steps, so they make one second of physical time. The
    // fall of 75 in that second has a margin for integration in steps.
    EXPECT_NEAR(ball.position().x, 40, 0.01);
    EXPECT_NEAR(ball.position().y, 1000 - 75, 4);
}

TEST_F(Physics, ABallRollsClockwiseToTheRight) {
    const Node& ball = throwBall({200, kRestingY}, {20, 0});
    advance(10);
    EXPECT_GT(ball.rotation(), 30);
}

TEST_F(Physics, WallsCarryAndWakeWhatRestsOnThem) {
    const Node& ball = restingBall();
    tray.run(moveTo(1, tray.position() + Vec2{0, 60}));
    advance(120);
    EXPECT_NEAR(ball.position().y, kRestingY + 60, 0.6);
    // The ball must be asleep again, or the next move would not show that a wall wakes it.
    ASSERT_TRUE(scene.physics()->isAsleep());

    // The tray now stands 60 above its start, so going down 100 leaves it 40 below.
    tray.run(moveTo(1, tray.position() - Vec2{0, 100}));
    advance(90);
    EXPECT_NEAR(ball.position().y, kRestingY - 40, 0.6);
}

TEST_F(Physics, AWallPutElsewhereDropsItsLoadWhichComesToRestOutOfSight) {
    const Node& ball = restingBall();
    tray.setPosition({700, 0});
    advance(300);
    EXPECT_NEAR(ball.position().x, 320, 0.1);
    EXPECT_NEAR(ball.position().y, -1050, 50);
    EXPECT_TRUE(scene.physics()->isAsleep());
}

TEST_F(Physics, ABodyGoesWithItsNodeAndItsHandleStaysSafe) {
    const Node& ball = restingBall();
    const Body handle = attachBody(tray.add<Node>({.at = {0, 900}}), {.shape = Circle{5}});
    advance(1);
    tray.remove();
    advance(10);
    // The body went with the tray's child, so this must do nothing; the one body counted next is
    // the ball's.
    handle.applyImpulse({1, 1});
    EXPECT_EQ(scene.physics()->bodyCount(), 1);
    EXPECT_LT(ball.position().y, kRestingY - 50);
}

TEST_F(Physics, ABodyMayBeAttachedBeforeItsLayerHasASceneAndMasksApply) {
    const auto layer = std::make_shared<Node>();
    Node& solid = layer->add<Node>({.at = {200, 50}});
    Node& ghost = layer->add<Node>({.at = {300, 50}});
    attachBody(solid, {.shape = Box{{10, 10}}, .category = 4});
    attachBody(ghost, {.shape = Box{{10, 10}}, .collidesWith = 0});
    advance(1);
    // The step before this ran while the layer was outside the scene; from here on its bodies must
    // fall.
    scene.adopt(layer);
    advance(30);
    EXPECT_NEAR(solid.position().y, -14, 0.6);
    EXPECT_LT(ghost.position().y, -500);
}

TEST_F(Physics, MostOfAFullLoadStaysInTheTray) {
    fill();
    advance(30);
    EXPECT_GT(ballsAbove(kRestingY - 5), kBalls * 3 / 4);
}

}  // namespace
}  // namespace engine
