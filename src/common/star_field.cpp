/*
 * Builds a turning sky from a base picture that spins and carries the twinkle layers as its
 * children, so that they turn with it. Each motion runs under the same action tag, and fadeStars()
 * uses that tag to replace a layer's endless twinkling with one fade, while the base keeps
 * turning.
 */
#include "common/star_field.h"

#include <array>

#include "common/motion.h"

namespace plovik {
namespace {

constexpr Size kPictureSize{640, 640};
constexpr int kLoop = 777;  // action tag
constexpr float kSecondsPerTurn = 100;

// The first layer only breathes. The others go out now and then, each at a pace of its own.
Action twinkle(int layer) {
    if (layer == 0) return repeatForever(fadeTo(3, kOpaque), fadeTo(3, 200));
    // Layers 1 to 4 take entries 0 to 3: layer 2 wanes for 5.11 s. One more layer needs one more
    // entry.
    constexpr std::array kWaningSeconds{4.37f, 5.11f, 6.47f, 7.23f};
    return repeatForever(fadeTo(kWaningSeconds[layer - 1], 150), fadeTo(0.7f, kTransparent), fadeTo(0.7f, kOpaque));
}

}  // namespace

StarField& StarField::addTo(Node& layer, Size window, int tag, int z) {
    // A window 1136 high gives 1.3 * 1136 / 640 = 2.31, a square of side 1477.
    return layer.add<StarField>(
        {.tag = tag, .z = z, .at = window.center(), .scale = 1.3f * window.height / kPictureSize.height});
}

StarField::StarField() : Sprite("STAR_BASE_BLUE.png") {
    run(spinForever(kSecondsPerTurn), kLoop);
    for (int layer = 0; layer < kTwinkleLayers; ++layer) {
        add<Sprite>({.tag = layer, .at = kPictureSize.center(), .opacity = 180}, format("STAR_TWINKLE_%d.png", layer))
            .run(twinkle(layer), kLoop);
    }
}

void StarField::fadeStars(float waitSeconds, float seconds) {
    for (int layer = 0; layer < kTwinkleLayers; ++layer) {
        if (Node* stars = child(layer)) stars->rerun(fadeAfter(waitSeconds, seconds, kTransparent), kLoop);
    }
}

}  // namespace plovik
