#include "replay/harness.h"

#include <utility>

#include "app/entry_point.h"
#include "app/game_application.h"
#include "app/native_callbacks.h"
#include "app/services/audio_manager.h"
#include "engine/platform/start_up.h"
#include "replay/seeded_random.h"

namespace replay {

using engine::application;
using engine::director;

Harness::Harness(Options options) : options_(std::move(options)) {
    // The folder object is a member, so the throw-away data outlives a restart.
    if (options_.dataFolder.empty()) options_.dataFolder = throwAwayFolder_.emplace().path();
    engine::checkDataFolder(options_.dataFolder);
    seedRandom(options_.seed);
    java_.answer("get_Language_type_Android", options_.language);
    java_.onCall([this](const JavaCall& call) { noteJavaCall(call); });
    // Skipped while an application exists, so a harness made then uses that one.
    if (!plovik::gameApplication) plovik_main(nullptr);
    startEngine();
}

Harness::~Harness() { stopEngine(); }

void Harness::startEngine() {
    auto speaker = std::make_unique<engine::SilentBackend>([this](const engine::Sound& sound) { noteSound(sound); });
    // Kept before the move below gives the backend to the runtime; it dangles once runtime_ is
    // reset.
    speaker_ = speaker.get();
    runtime_.emplace(engine::RuntimeOptions{.windowSize = options_.size,
                                            .assetFolder = engine::findAssetFolder(),
                                            .dataFolder = options_.dataFolder,
                                            .audioBackend = std::move(speaker)});
    isStarted_ = hasQuit_ = false;
}

void Harness::stopEngine() {
    // Goes first, while the engine still exists.
    plovik::AudioManager::deleteInstance();
    runtime_.reset();
}

void Harness::launch() {
    application().chooseGlAttributes();
    isStarted_ = application().onLaunch();
}

void Harness::start() {
    launch();
    step();
}

// The clock, owed time, measurements and unfetched events carry over, and chance is not seeded
// again.
void Harness::restart() {
    stopEngine();
    startEngine();
    start();
}

void Harness::step() {
    // Moves even when the director has stopped; otherwise waitUntil() would never reach its
    // deadline.
    now_ += director().frameInterval();
    if (director().isStopped()) return;
    meter_.step();
    if (options_.draws) meter_.drawFrame();
    noteQuit();
}

// Whole steps only; what is over or short is settled by the next wait.
void Harness::wait(double seconds) {
    // If a frame took 0.1 s, wait(0.26) would take three steps and leave -0.04 s owed.
    for (owedSeconds_ += seconds; owedSeconds_ > director().frameInterval() / 2; step()) {
        owedSeconds_ -= director().frameInterval();
    }
}

bool Harness::waitUntil(const std::function<bool()>& isDone, double timeoutSeconds) {
    // The condition is tested before the deadline, so one that already holds costs no step.
    for (const double deadline = now_ + timeoutSeconds; !isDone(); step()) {
        if (now_ >= deadline) return false;
    }
    return true;
}

void Harness::touch(engine::TouchPhase phase, engine::Vec2 at) {
    director().touch(phase, at);
    step();
}

void Harness::tap(engine::Vec2 at) {
    down(at);
    up(at);
}

// The point is worked out before the first step, so the node may move or vanish during the tap.
void Harness::tap(const engine::Node& node) { tap(node.toWindow() * node.size().center()); }

void Harness::back() {
    director().releaseKey(engine::Key::Back);
    noteQuit();
}

void Harness::background() { application().onBackground(); }

void Harness::foreground() { application().onForeground(); }

// Works only as long as the callback uses neither its environment nor its class.
void Harness::shareResult(int code) { Java_plovik_GameActivity_TwitterRESPONCE(nullptr, nullptr, code); }

bool Harness::shot(const std::string& file) {
    return engine::renderer().savePng(file, [](engine::Painter& painter) { director().paint(painter); });
}

std::vector<Event> Harness::events() { return std::exchange(events_, {}); }

// Events of the other kinds are dropped as well, not kept for later.
std::vector<std::string> Harness::eventNames(Event::Kind kind) {
    std::vector<std::string> names;
    for (const Event& event : events()) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

std::vector<std::string> Harness::loopingSounds() const {
    std::vector<std::string> names;
    for (const engine::Sound& sound : speaker_->looping()) {
        if (sound.kind == engine::SoundKind::Effect) names.push_back(sound.file);
    }
    return names;
}

void Harness::noteJavaCall(const JavaCall& call) {
    if (call.method == "launchUrl") note({Event::Kind::Link, call.arguments[0]});
    if (call.method == "VibrateGO") note({Event::Kind::Vibrate});
    if (call.method == "openTweetDialog") note({Event::Kind::Share, call.arguments[1], call.arguments[0]});
}

void Harness::noteSound(const engine::Sound& sound) {
    note({.kind = sound.kind == engine::SoundKind::Music ? Event::Kind::Music : Event::Kind::Sound,
          .name = sound.file,
          .volume = sound.volume,
          .loops = sound.loops});
}

void Harness::noteQuit() {
    // The flag is set only once the director has ended, so each start of the engine notes one quit
    // at most.
    if (director().hasEnded() && !std::exchange(hasQuit_, true)) note({Event::Kind::Quit});
}

void Harness::note(Event event) {
    event.time = now_;
    events_.push_back(std::move(event));
}

}  // namespace replay
