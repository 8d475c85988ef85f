/*
 * Checks the touch area of an enemy sprite, which depends on its position and real size, not on
 * its anchor, scale or rotation.
 */
#include "app/services/enemy_sprite.h"

#include <gtest/gtest.h>

#include "replay/harness.h"

namespace plovik {
namespace {

TEST(EnemySprite, ItsHitBoxIsWholePointsAroundItsPositionWhateverItLooksLike) {
    const replay::Harness game;
    engine::Node parent;
    auto& sprite = parent.add<EnemySprite>(
        {.at = {200, 300}, .anchor = engine::anchor::kTopLeft, .scale = 2, .rotation = 45}, "100_black.png");
    // The width is cut to 101 and the box starts 50 left of the position, so it spans 150 to 251
    // across and 280 to 320 in height, edges included.
    sprite.setRealSize(101.9f, 40);

    EXPECT_TRUE(sprite.isTouchPoint({150, 280}));
    EXPECT_TRUE(sprite.isTouchPoint({251, 320}));
    for (const engine::Vec2 outside : {engine::Vec2{149.9, 300}, {251.1, 300}, {200, 279.9}, {200, 320.1}}) {
        EXPECT_FALSE(sprite.isTouchPoint(outside)) << outside.x << ", " << outside.y;
    }

    sprite.setRealSize(-1, 40);
    EXPECT_FALSE(sprite.isTouchPoint({200, 300}));
}

}  // namespace
}  // namespace plovik
