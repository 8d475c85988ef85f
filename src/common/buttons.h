#pragma once

#include "common/engine.h"

namespace plovik {

// The press feedback of every window button: it dims while it is held.
inline constexpr int kPressedOpacity = 100;
inline void showPressed(Button& button) { button.setOpacity(kPressedOpacity); }
inline void showReleased(Button& button) { button.setOpacity(kOpaque); }
// The same, for handlers that name themselves in the log.
inline void showPressed(Button& button, const char* scene, const char* handler) {
    trace("%s::%s", scene, handler);
    showPressed(button);
}
inline void showReleased(Button& button, const char* scene, const char* handler) {
    trace("%s::%s", scene, handler);
    showReleased(button);
}

// A button's handlers, as methods of its scene. Those left out are not heard.
template <class Scene>
struct ButtonHandlers {
    using Handler = void (Scene::*)(Button& sender);

    Handler touchUp = nullptr;
    Handler touchDown = nullptr;
    Handler dragOut = nullptr;
    Handler dragIn = nullptr;
};

template <class Scene>
Button& connect(Button& button, Scene* scene, const ButtonHandlers<Scene>& handlers) {
    const auto bound = [scene](auto handler) -> std::function<void(Button&)> {
        if (!handler) return {};
        return [scene, handler](Button& sender) { (scene->*handler)(sender); };
    };
    button.onTouchUpInside = bound(handlers.touchUp);
    button.onTouchDown = bound(handlers.touchDown);
    button.onDragOutside = bound(handlers.dragOut);
    button.onDragInside = bound(handlers.dragIn);
    return button;
}

}  // namespace plovik
