/*
 * Times the director's steps and the offscreen drawing, and sums them up on request. Durations
 * fall into buckets taken from the bits of the float, from which percentiles are read; the peaks
 * of drawing are kept beside them. A frame needs its step first, as its time includes the last
 * step's.
 */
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

}  // namespace

void Durations::add(float ms) {
    // Bits of positive floats sort like their values: 1 ms is 0x3F800000, bucket 0x3F80, which is
    // index 1792. Zero is clamped into the first.
    const uint32_t bucket = std::clamp(std::bit_cast<uint32_t>(ms) >> kBitsDropped, kFirst, kEnd - 1);
    ++counts_[bucket - kFirst];
    ++total_;
    max_ = std::max(max_, ms);
}

double Durations::percentile(int percent) const {
    if (total_ == 0) return 0;
    // Expects a percent from 1 to 100. Of 200 durations, the 99th percentile has rank 197, the
    // 198th smallest.
    const uint64_t rank = (total_ * percent - 1) / 100;  // counting from 0
    size_t bucket = 0;
    for (uint64_t upTo = counts_[0]; upTo <= rank; upTo += counts_[bucket]) ++bucket;
    if (bucket + 1 == counts_.size()) return max_;
    // The bucket of 1 ms ends at 1.0078125 ms; if 1 ms was the longest, the maximum wins.
    const auto end = static_cast<uint32_t>(kFirst + bucket + 1) << kBitsDropped;
    return std::min(std::bit_cast<float>(end), max_);
}

void Meter::step() {
    lastStepMs_ = millisecondsOf([] { director().step(); });
    stepMs_.add(lastStepMs_);
}

void Meter::drawFrame() {
    const auto paint = [](engine::Painter& painter) { director().paint(painter); };
    frameMs_.add(lastStepMs_ + millisecondsOf([&] { renderer().drawOffscreen(paint); }));
    peaks_.drawCallsMax = std::max(peaks_.drawCallsMax, renderer().lastFrame().drawCalls);
    peaks_.overdrawMax = std::max<double>(peaks_.overdrawMax, renderer().lastFrame().screensDrawn);
}

Stats Meter::take() {
    // Takes the drawing peaks and clears them in one go; the other fields are filled in below.
    Stats stats = std::exchange(peaks_, {});
    stats.stepMsP99 = stepMs_.percentile(99);
    stats.frameMsP99 = frameMs_.percentile(99);
    stats.frameMsMax = frameMs_.max();
    stepMs_ = {};
    frameMs_ = {};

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
