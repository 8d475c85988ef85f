/*
 * Opens a hidden SDL window with an OpenGL ES 2 context, draws the engine's frames into it and
 * maps mouse positions back to game points. SDL starts first, because video_ is declared before
 * the window and context; they are released in the opposite order. Drawing goes through the
 * engine's renderer, so show and showFrame need the runtime, while the constructor does not.
 */
#include "host/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/gl_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace host {
namespace {

constexpr float kShareOfDesktop = 0.9f;  // the rest is for the window's frame
constexpr int kSmallestSide = 120;
constexpr int kIconSide = 128;
constexpr const char* kIconPicture = "BIG_VINTARO_ICON.png";

// The SDL error is copied into the message here, because unwinding may run SDL_Quit before main
// prints it.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

void requestGlAttributes() {
    // SDL applies these when it creates the window and context, so later changes would not reach
    // them.
    const engine::GlAttributes& bits = engine::GlView::attributes;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

SDL_Window* createWindow(engine::Size gameSize) {
    float scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Shrinks to fit but never enlarges: 640x1136 on a usable 1920x1080 gives min(1, 2.7,
        // 0.856), a window of 548x972. If the bounds are unknown, the scale stays 1.
        scale = std::min(
            {scale, kShareOfDesktop * desktop.w / gameSize.width, kShareOfDesktop * desktop.h / gameSize.height});
    }
    return SDL_CreateWindow(Window::kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::lround(gameSize.width * scale), std::lround(gameSize.height * scale),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

engine::Size measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {width, height};
}

}  // namespace

Window::Video::Video() {
    // The game is left running beside other work, so it takes nothing from the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Leaves SIGINT and SIGTERM to QuitSignals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // Through GLX, a missing driver would end the process before we could say so.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself, SDL would fall back to a driver that shows nothing.
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    // SDL tries the drivers in this order, so Wayland is used only when X11 fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    SDL_StopTextInput();  // or an input method would swallow Escape
}

Window::Window(engine::Size gameSize) : gameSize_(gameSize) {
    requestGlAttributes();
    window_.reset(createWindow(gameSize));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Catches a failed window as well, since the context is then never created.
    if (!context_) fail("OpenGL ES is not available");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    // The frame clock sets the pace. A covered window may get no vertical blanks, and the game has to go on.
    SDL_GL_SetSwapInterval(0);
}

void Window::show() {
    setIcon();
    SDL_ShowWindow(window_.get());
}

void Window::setIcon() {
    const engine::Size size{kIconSide, kIconSide};
    engine::Sprite emblem(kIconPicture);
    emblem.setSize(size);
    emblem.setPosition(size.center());
    engine::Bitmap icon =
        engine::renderer().drawToBitmap(size, {}, [&](engine::Painter& painter) { emblem.paintTree(painter, {}); });
    // The surface borrows the bitmap's pixels, so icon must outlive it. SDL keeps its own copy for
    // the window, which lets the surface be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(engine::Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::showFrame() {
    // Drawing needs the size in pixels, which on a high-DPI display can exceed the window size
    // that toGame uses for mouse coordinates.
    engine::renderer().drawToWindow(measure(SDL_GL_GetDrawableSize, window_.get()),
                                    [](engine::Painter& painter) { engine::director().paint(painter); });
    SDL_GL_SwapWindow(window_.get());
}

engine::Vec2 Window::toGame(int x, int y) const {
    const engine::Size surface = measure(SDL_GetWindowSize, window_.get());
    const engine::Rect screen = engine::letterbox(gameSize_, surface);
    // SDL counts y from the top, the game from the bottom. For a 640x1136 game in an 800x568
    // window, the screen is 320x568 at x 240; a click at (400, 142) has offset (160, 426), shares
    // 0.5 and 0.75, and lands on (320, 852). Clicks on the bars give shares outside 0 to 1, which
    // are not clamped here.
    const engine::Vec2 offset = engine::Vec2{x, surface.height - y} - screen.origin;
    return gameSize_.at(offset.x / screen.size.width, offset.y / screen.size.height);
}

}  // namespace host
