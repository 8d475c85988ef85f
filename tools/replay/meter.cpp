#include "replay/meter.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace replay {
namespace {

using engine::director;
using engine::renderer;

constexpr double kBytesInMb = 1 << 20;

float millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The smallest sample that `percent` of them do not exceed; 0 without samples.
double percentile(std::vector<float>& samples, size_t percent) {
    if (samples.empty()) return 0;
    const auto rank = samples.begin() + (samples.size() * percent - 1) / 100;
    std::ranges::nth_element(samples, rank);
    return *rank;
}

}  // namespace

void Meter::step() {
    stepMs_.push_back(millisecondsOf([] { director().step(); }));
}

void Meter::drawFrame() {
    const auto paint = [](engine::Painter& painter) { director().paint(painter); };
    frameMs_.push_back(stepMs_.back() + millisecondsOf([&] { renderer().drawOffscreen(paint); }));
    peaks_.drawCallsMax = std::max(peaks_.drawCallsMax, renderer().lastFrame().drawCalls);
    peaks_.overdrawMax = std::max<double>(peaks_.overdrawMax, renderer().lastFrame().screensDrawn);
}

Stats Meter::take() {
    Stats stats = std::exchange(peaks_, {});
    stats.stepMsP99 = percentile(stepMs_, 99);
    stats.frameMsP99 = percentile(frameMs_, 99);
    stats.frameMsMax = percentile(frameMs_, 100);
    stepMs_.clear();
    frameMs_.clear();

    if (engine::Scene* scene = director().runningScene()) {
        scene->forEachNode([&](const engine::Node& node) {
            ++stats.nodes;
            stats.actions += node.actionCount();
        });
    }
    stats.textureMb = static_cast<double>(renderer().textureBytes()) / kBytesInMb;
    const auto& missing = engine::files().missingAssets();
    stats.missing.assign(missing.begin(), missing.end());
    return stats;
}

}  // namespace replay
