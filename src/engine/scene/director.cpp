/*
 * Advances the game step by step and queues scene changes, so that a scene is not replaced while
 * its own code runs. A step applies the waiting changes, runs posted tasks, tells the listeners,
 * steps the running scene, takes captures, and applies the changes asked for meanwhile. The fade,
 * while there is one, stands in for the top of the stack when stepping, drawing and getting input.
 */
#include "engine/scene/director.h"

#include <utility>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

Director::Director(Size windowSize) : windowSize_(windowSize) {}

void Director::pushScene(ScenePtr scene, std::optional<Fade> fade) {
    sceneChanges_.emplace_back([this, scene = std::move(scene), fade] {
        // Looked up when the change is applied, not when it is asked for, so that two pushes in
        // one step cover each other in order.
        const ScenePtr covered = stack_.empty() ? nullptr : stack_.back();
        // A push without a fade also cuts short one that is still running.
        fade_ = fade ? std::make_shared<FadeScene>(covered, scene, *fade) : nullptr;
        stack_.push_back(scene);
        input_.reset();
    });
}

void Director::popScene() {
    sceneChanges_.emplace_back([this] {
        fade_ = nullptr;
        if (!stack_.empty()) stack_.pop_back();
        if (stack_.empty()) end();
        input_.reset();
    });
}

Scene* Director::runningScene() const {
    if (fade_) return fade_.get();
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::purgeCachedData() {
    // Queued behind earlier pops, so that the scenes they remove can let go of their textures
    // first.
    sceneChanges_.emplace_back([] { textures().purgeUnused(); });
}

void Director::step() {
    if (isStopped_ || hasEnded_) return;
    applySceneChanges();
    runPostedTasks();
    steps_.emit(frameInterval_);
    if (Scene* scene = runningScene()) scene->step(frameInterval_);
    takeCaptures();
    // What the step asked for is in place before the next paint.
    applySceneChanges();
}

Subscription Director::onStep(std::function<void(float)> listener) { return steps_.subscribe(std::move(listener)); }

void Director::post(Callback task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Director::runPostedTasks() {
    std::vector<Callback> tasks;
    {
        const std::scoped_lock lock(postedMutex_);
        // Tasks run outside the lock, so one may post another without deadlock; that one waits for
        // the next step.
        tasks.swap(posted_);
    }
    for (const Callback& task : tasks) task();
}

void Director::applySceneChanges() {
    if (fade_ && fade_->isOver()) fade_ = nullptr;
    // The list is emptied first, so a change that queues another does not disturb this loop; the
    // new one waits for the next call.
    for (const Callback& change : std::exchange(sceneChanges_, {})) change();
}

// A scene that has asked to be covered or popped hears nothing more, so it cannot ask twice.
bool Director::takesInput() const { return runningScene() && !isStopped_ && !hasEnded_ && sceneChanges_.empty(); }

void Director::touch(TouchPhase phase, Vec2 location) {
    if (takesInput()) input_.touch(*runningScene(), phase, location);
}

void Director::releaseKey(Key key) {
    if (takesInput()) input_.releaseKey(*runningScene(), key);
}

Subscription Director::onEvent(std::string_view name, Callback listener) {
    // The name is copied, since the caller's view may not outlive the subscription.
    return events_.subscribe([wanted = std::string(name), listener = std::move(listener)](std::string_view sent) {
        if (sent == wanted) listener();
    });
}

void Director::paint(Painter& painter) const {
    if (Scene* scene = runningScene()) scene->paintTree(painter, {});
}

void Director::captureNextFrame(std::string_view fileName, CaptureCallback done) {
    captures_.push_back({files().writablePath(fileName), std::move(done)});
}

void Director::takeCaptures() {
    // A capture asked for in a callback goes into the fresh list and waits for the next step.
    for (const Capture& capture : std::exchange(captures_, {})) {
        const bool succeeded = renderer().savePng(capture.path, [this](Painter& painter) { paint(painter); });
        if (capture.done) capture.done(succeeded, capture.path);
    }
}

}  // namespace engine
