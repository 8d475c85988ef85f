/*
 * Runs the game by turns: it takes the steps that are due, shows one frame for them, then sleeps
 * until an event or the next step. Events become touches, the back key, a change to or from the
 * background, or the end of the loop. In the background no step is taken and the audio is
 * suspended.
 */
#include "host/frame_loop.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/scene/director.h"
#include "host/java_side.h"

namespace host {

using engine::director;
using engine::TouchPhase;
using Clock = FrameClock::Clock;

void FrameLoop::run() {
    while (!isQuitting_ && !director().hasEnded()) {
        if (!isInBackground_) advance();
        waitForEvents();
    }
    // Leaving the loop counts as going to the background, so an open touch is ended and the
    // application is told; if it is there already, nothing happens twice.
    setInBackground(true);
}

void FrameLoop::advance() {
    // With an interval of 10 ms, a frame 25 ms late takes three steps but is shown once.
    const int steps = clock_.takeDueSteps(Clock::now(), director().frameInterval());
    if (steps == 0) return;
    deliverJavaEvents();
    for (int step = 0; step < steps; ++step) director().step();
    window_.showFrame();
    if (!std::exchange(hasShownFrame_, true)) engine::trace("the first frame is on screen");
}

// Sleeps until an event comes or the next step is due; in the background only an event wakes it.
void FrameLoop::waitForEvents() {
    constexpr int kForever = -1;
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the step is due. A step
    // already overdue gives a negative time, raised to 0 below because SDL takes -1 as waiting for
    // ever.
    const auto untilStep = std::chrono::ceil<std::chrono::milliseconds>(clock_.nextStep() - Clock::now());
    const int timeoutMs = isInBackground_ ? kForever : std::max(0, static_cast<int>(untilStep.count()));
    SDL_Event event;
    // Only the first event is waited for; the rest of the queue is emptied without sleeping.
    for (bool hasEvent = SDL_WaitEventTimeout(&event, timeoutMs); hasEvent; hasEvent = SDL_PollEvent(&event)) {
        handle(event);
    }
}

// SDL reports the first finger on a touch screen as the left mouse button.
void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isQuitting_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (isTouching_) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) director().releaseKey(engine::Key::Back);
            break;
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setInBackground(false); break;
    }
}

void FrameLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const engine::Rect screen{{}, director().windowSize()};
    if (event.state == SDL_PRESSED && screen.contains(window_.toGame(event.x, event.y))) {
        // If a touch is still open, it ends before the new one begins. A press outside the screen
        // starts none, but a release ends the touch wherever it falls.
        liftTouch();
        touch(TouchPhase::Began, event.x, event.y);
    } else if (event.state == SDL_RELEASED && isTouching_) {
        touch(TouchPhase::Ended, event.x, event.y);
    }
}

void FrameLoop::touch(TouchPhase phase, int x, int y) {
    isTouching_ = phase != TouchPhase::Ended;
    // Kept for liftTouch, which has no position of its own.
    lastTouch_ = window_.toGame(x, y);
    director().touch(phase, lastTouch_);
}

// Ends a touch whose release will not be heard, so that the handle does not stay turned.
void FrameLoop::liftTouch() {
    if (std::exchange(isTouching_, false)) director().touch(TouchPhase::Ended, lastTouch_);
}

void FrameLoop::setInBackground(bool isInBackground) {
    // Several window events may report the same state; only a change goes further.
    if (std::exchange(isInBackground_, isInBackground) == isInBackground) return;
    engine::audio().setSuspended(isInBackground);
    if (isInBackground) {
        liftTouch();
        engine::application().onBackground();
    } else {
        engine::application().onForeground();
        // Comes last, so that neither the time away nor the application's return is caught up in
        // steps.
        clock_.restart(Clock::now());
    }
}

}  // namespace host
