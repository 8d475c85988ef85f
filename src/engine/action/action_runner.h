#pragma once

#include <memory>
#include <vector>

#include "engine/action/action.h"

namespace engine {

// The actions that one node is running, oldest first, so that the later of two on one property wins.
class ActionRunner {
public:
    void start(Action action, int tag);
    void stop(int tag);
    void stopAll();

    bool isIdle() const { return running_.empty(); }
    bool isRunning(int tag) const;
    int count() const;

    // Opens a step: only what has been started up to here takes part in it.
    void admit();
    // Callbacks may start and stop actions, their own included.
    void advance(Node& node, float seconds);

private:
    struct Running {
        Action action;
        int tag;
        std::size_t segment = 0;
        double elapsed = 0;  // within that segment
        Action::Update update{};
        bool hasBegun = false;
        bool isOver = false;

        void advance(Node& node, float seconds);
        bool playSegment(Node& node);
    };

    // Stopping only marks an entry, since the action may be the one that is executing; advance() sweeps.
    std::vector<std::unique_ptr<Running>> running_;
    std::size_t admitted_ = 0;
};

}  // namespace engine
