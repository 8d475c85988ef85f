/*
 * Works out the hit box from the sprite's current position and the size it was given.
 */
#include "app/services/enemy_sprite.h"

namespace plovik {

engine::Rect EnemySprite::getRect() const {
    const int width = static_cast<int>(hitBox_.width);
    const int height = static_cast<int>(hitBox_.height);
    // The half is a whole number: a box 51 wide at x 100 runs from 75 to 126.
    return {position() - engine::Vec2{width / 2, height / 2}, {width, height}};
}

}  // namespace plovik
