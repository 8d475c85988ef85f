#pragma once

#include <string>
#include <vector>

namespace replay {

struct Stats {
    // Of the running scene, now
    int nodes = 0;
    int actions = 0;
    double textureMb = 0;
    std::vector<std::string> missing;

    // Of the steps and frames that were measured
    double stepMsP99 = 0;
    double frameMsP99 = 0;
    double frameMsMax = 0;
    int drawCallsMax = 0;
    double overdrawMax = 0;  // the area drawn, in screens
};

// Steps and draws the game, and measures what that costs.
class Meter {
public:
    void step();
    // The frame of the last step, whose time counts towards it.
    void drawFrame();
    // Starts the measuring afresh.
    Stats take();

private:
    std::vector<float> stepMs_;
    std::vector<float> frameMs_;
    Stats peaks_;
};

}  // namespace replay
