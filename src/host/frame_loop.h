#pragma once

#include <SDL.h>

#include "engine/input/input_router.h"
#include "host/frame_clock.h"
#include "host/window.h"

namespace host {

// Feeds the window's events to the engine, steps it on time and draws it.
class FrameLoop {
public:
    explicit FrameLoop(Window& window) : window_(window) {}

    // Returns when the game ends itself or is asked to quit.
    void run();

private:
    void waitForEvents();
    void advance();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void touch(engine::TouchPhase phase, int x, int y);
    void liftTouch();
    void setInBackground(bool isInBackground);

    Window& window_;
    FrameClock clock_;
    engine::Vec2 lastTouch_;
    bool isTouching_ = false;
    bool isInBackground_ = false;
    bool hasShownFrame_ = false;
    bool isQuitting_ = false;
};

}  // namespace host
