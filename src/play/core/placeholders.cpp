#include "play/plovik_play.h"

// Lets the library load while the play scene is being built. Each gives way to its real definition; delete this
// file once they all have one.
namespace plovik {

[[gnu::weak]] void PlovikPlay::update(float) {}
[[gnu::weak]] bool PlovikPlay::onTouchBegan(Vec2) { return false; }
[[gnu::weak]] void PlovikPlay::onTouchMoved(Vec2) {}
[[gnu::weak]] void PlovikPlay::onTouchEnded(Vec2) {}
[[gnu::weak]] void PlovikPlay::onKeyReleased(Key) {}
[[gnu::weak]] void PlovikPlay::PlayBTNPushSound() {}

}  // namespace plovik
