#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/running_layer.h"
#include "engine/audio/silent_backend.h"
#include "engine/runtime.h"
#include "replay/event.h"
#include "replay/log_capture.h"
#include "replay/meter.h"
#include "replay/stand_in_vm.h"
#include "replay/temporary_folder.h"

namespace replay {

struct Options {
    engine::Size size{640, 1136};
    int language = 2;
    unsigned seed = 1;
    std::string dataFolder;  // a throw-away one unless given
    bool draws = false;      // every step, and not only for shot()
};

// The game with no window, no sound device and no Java VM, on a simulated clock. There is one at a time.
// The engine runs from construction on, so engine::store() can be filled before start().
//
//     Harness game({.language = 1});
//     game.start();
//     game.tap({320, 400});
//     ASSERT_TRUE(game.waitForLayer<PlovikPlay>());
class Harness {
public:
    // Throws std::runtime_error, with a line for the player, for a data folder in which the store cannot be kept.
    explicit Harness(Options options = {});
    // Ends the game without saving.
    ~Harness();

    // ---- Life

    // Launches the application and takes the first step, after which the title runs.
    void start();
    // The launch alone: no scene runs yet.
    void launch();
    bool isStarted() const { return isStarted_; }
    // Kills the game and starts it again on the same data folder: only what was flushed is left.
    void restart();

    // ---- Time

    void step();
    void wait(double seconds);
    // Steps until the condition holds; false if it has not done so in time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& isDone, double timeoutSeconds = 60);
    template <class T>
    [[nodiscard]] bool waitForLayer(double timeoutSeconds = 10) {
        return waitUntil([this] { return layer<T>() != nullptr; }, timeoutSeconds);
    }
    // Simulated seconds since construction.
    double now() const { return now_; }

    // ---- Touches, in window points. Each takes one step, a tap two.

    void down(engine::Vec2 at) { touch(engine::TouchPhase::Began, at); }
    void move(engine::Vec2 at) { touch(engine::TouchPhase::Moved, at); }
    void up(engine::Vec2 at) { touch(engine::TouchPhase::Ended, at); }
    void tap(engine::Vec2 at);
    // In the middle of the node.
    void tap(const engine::Node& node);

    // ---- What the platform sends. None takes a step.

    void back();
    void background();
    void foreground();
    void shareResult(int code);

    // ---- What can be seen

    // The running layer if it is exactly a T; else null.
    template <class T>
    T* layer() const {
        return plovik::runningLayer<T>();
    }
    bool shot(const std::string& file);
    // What has reached the outside since the last call of either.
    std::vector<Event> events();
    // The same, but only the names of one kind.
    std::vector<std::string> eventNames(Event::Kind kind);
    // The effects that are looping now.
    std::vector<std::string> loopingSounds() const;
    // The timings cover what has happened since the last call.
    Stats stats() { return meter_.take(); }

    engine::SilentBackend& speaker() { return *speaker_; }
    StandInVm& java() { return java_; }
    const std::string& dataFolder() const { return options_.dataFolder; }

private:
    void startEngine();
    void stopEngine();
    void touch(engine::TouchPhase phase, engine::Vec2 at);
    void noteJavaCall(const JavaCall& call);
    void noteSound(const engine::Sound& sound);
    void noteQuit();
    void note(Event event);

    Options options_;
    std::optional<TemporaryFolder> throwAwayFolder_;
    StandInVm java_;
    std::optional<engine::Runtime> runtime_;
    engine::SilentBackend* speaker_ = nullptr;  // the runtime's
    Meter meter_;

    std::vector<Event> events_;
    double now_ = 0;
    double owedSeconds_ = 0;
    bool isStarted_ = false;
    bool hasQuit_ = false;
};

}  // namespace replay
