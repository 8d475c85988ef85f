/*
 * Follows one touch over a set of plates and reports it through the handlers. Its beginning sets
 * every button afresh, moving can only release, and its end acts on what is still held before
 * releasing all. A button that was left stays released until the next touch begins.
 */
#include "common/pressed_plates.h"

namespace plovik {

PressedPlates::PressedPlates(const GameScene& scene, int firstTag, int count, Handlers handlers)
    : scene_(scene), firstTag_(firstTag), handlers_(std::move(handlers)), isPressed_(count) {}

void PressedPlates::touchBegan(Vec2 location) {
    for (int button = 0; button < count(); ++button) setPressed(button, holds(button, location));
}

void PressedPlates::touchMoved(Vec2 location) {
    for (int button = 0; button < count(); ++button) {
        if (isPressed_[button] && !holds(button, location)) setPressed(button, false);
    }
}

void PressedPlates::touchEnded(Vec2 location) {
    for (int button = 0; button < count(); ++button) {
        // `act` runs before the release and must leave this object alive, since the loop and
        // cancel() still use it.
        if (isPressed_[button] && holds(button, location)) handlers_.act(button);
    }
    cancel();
}

void PressedPlates::cancel() {
    for (int button = 0; button < count(); ++button) setPressed(button, false);
}

// Calls the handler even if the state is unchanged, so handlers must bear repeats.
void PressedPlates::setPressed(int button, bool isPressed) {
    isPressed_[button] = isPressed;
    (isPressed ? handlers_.showPressed : handlers_.showNormal)(button);
}

}  // namespace plovik
