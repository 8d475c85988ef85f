#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/input/input_router.h"
#include "engine/platform/gl_view.h"
#include "engine/scene/fade_scene.h"
#include "engine/scene/scene.h"

namespace engine {

// Keeps the stack of scenes and the clock. Only the top scene steps, draws and gets input.
class Director : public Service<Director> {
public:
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

    explicit Director(Size windowSize);

    // Fixed for the life of the process.
    Size windowSize() const { return windowSize_; }
    // What the game is shown in; empty until the host or the application provides it.
    const std::optional<GlView>& view() const { return view_; }
    void setView(GlView view) { view_ = std::move(view); }

    // ---- Scenes. Each change takes effect between steps.

    void runScene(ScenePtr first) { pushScene(std::move(first)); }
    void pushScene(ScenePtr scene, std::optional<Fade> fade = {});
    // Popping the last scene ends the game.
    void popScene();
    // The fade while one runs; null before the first step.
    Scene* runningScene() const;
    // Frees the textures that nothing uses, after the scene changes asked for so far.
    void purgeCachedData();

    // Asks the host to leave its loop.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    // ---- Clock

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    // While stopped, step() does nothing and input is dropped.
    void stop() { isStopped_ = true; }
    void start() { isStopped_ = false; }
    bool isStopped() const { return isStopped_; }

    // Advances the game by one frame interval.
    void step();
    // Calls the listener in every step, whichever scene runs.
    [[nodiscard]] Subscription onStep(std::function<void(float seconds)> listener);
    // Runs the task on the engine's thread at the start of the next step. Any thread may call this.
    void post(Callback task);

    // ---- Input and custom events

    void touch(TouchPhase phase, Vec2 location);
    void releaseKey(Key key);

    // Custom events reach their listeners at once, covered scenes included.
    [[nodiscard]] Subscription onEvent(std::string_view name, Callback listener);
    void dispatchEvent(std::string_view name) const { events_.emit(name); }

    // ---- Drawing

    void paint(Painter& painter) const;
    // Writes the next frame as a PNG of that name into the writable folder, then calls back.
    void captureNextFrame(std::string_view fileName, CaptureCallback done);

private:
    struct Capture {
        std::string path;
        CaptureCallback done;
    };

    bool takesInput() const;
    void runPostedTasks();
    void applySceneChanges();
    void takeCaptures();

    Size windowSize_;
    std::optional<GlView> view_;
    float frameInterval_ = 1.0f / 60;
    bool isStopped_ = false;
    bool hasEnded_ = false;

    Signal<float> steps_;
    Signal<std::string_view> events_;
    std::mutex postedMutex_;
    std::vector<Callback> posted_;
    std::vector<Capture> captures_;

    std::vector<ScenePtr> stack_;
    std::shared_ptr<FadeScene> fade_;
    std::vector<Callback> sceneChanges_;
    InputRouter input_;
};

inline Director& director() { return Director::current(); }

}  // namespace engine
