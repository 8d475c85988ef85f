#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace host {

// The desktop window and its GL context. It shows the game's screen letterboxed, at any size.
class Window {
public:
    static constexpr const char* kTitle = "Plovik";

    // Throws std::runtime_error, with a line for the player, if there is no display or no OpenGL ES.
    explicit Window(engine::Size gameSize);

    // Needs the running engine. The window stays hidden until then, so a start that fails shows nothing.
    void show();
    void showFrame();
    // From the coordinates of a mouse event to the game's points.
    engine::Vec2 toGame(int x, int y) const;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    void setIcon();

    engine::Size gameSize_;
    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace host
