#pragma once

#include "engine/core/service.h"

namespace engine {

// What a host drives: constructing one makes it the process's application. All hooks run on the engine's thread.
class Application : public Service<Application> {
public:
    virtual ~Application() = default;

    // Before the GL surface exists: the time to set GlView::attributes.
    virtual void chooseGlAttributes() {}
    // Once the engine runs: the time to run the first scene. False gives up the start.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

inline Application& application() { return Application::current(); }

}  // namespace engine
