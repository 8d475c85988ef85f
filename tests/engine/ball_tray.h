/*
 * Builds a physics scene with a floor and two slightly tilted side walls, all children of one tray
 * node so that moving it moves them together. `fill` throws the balls from one point, stepping the
 * scene after each so that they do not start on top of one another, and `ballsAbove` then tells
 * how many lie higher than a given line.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {

// The heaviest load that the game puts on the physics: 300 balls thrown into a tray that can be moved.
struct BallTray {
    static constexpr int kBalls = 300;
    // At 1/30 s a step, a ball leaves every 0.1 s, and filling the tray takes 30 s of game time.
    static constexpr int kStepsPerBall = 3;

    BallTray() {
        scene.enablePhysics({0, -150}, 3);
        addWall({320, 16.6}, {640, 64}, 0);
        addWall({76.8, 16.6}, {64, 320}, -4);
        addWall({563.2, 16.6}, {64, 320}, 4);
    }

    void addWall(Vec2 at, Size size, float degrees) {
        Node& wall = tray.add<Node>({.at = at});
        attachBody(wall, {.shape = Box{size}, .type = BodyType::Static, .material = {1, 0.01f, 0.1f}});
        wall.setRotation(degrees);
    }
    Node& throwBall(Vec2 from, Vec2 impulse, std::optional<float> moment = {}) {
        Node& ball = scene.add<Node>({.at = from, .scale = 32.0f / 130});
        attachBody(ball, {.shape = Circle{36.4f}, .material = {0.5f, 0.1f, 0.2f}, .mass = 1, .moment = moment})
            .applyImpulse(impulse);
        balls.push_back(&ball);
        return ball;
    }
    void fill(std::optional<float> moment = {}) {
        const Vec2 mouth{173, 300};
        for (int i = 0; i < kBalls; ++i) {
            throwBall(mouth, mouth * 0.2f, moment);
            advance(kStepsPerBall);
        }
    }
    void advance(int steps) {
        for (int i = 0; i < steps; ++i) scene.step(1.0f / 30);
    }
    auto ballsAbove(float y) const {
        return std::ranges::count_if(balls, [y](const Node* ball) { return ball->position().y > y; });
    }

    Scene scene;
    Node& tray = scene.add<Node>({.at = {0, -67.6}});
    // The scene owns the balls, so these pointers last only as long as the balls stay in it.
    std::vector<Node*> balls;
};

}  // namespace engine
