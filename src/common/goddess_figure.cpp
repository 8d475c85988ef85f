/*
 * Builds the figure from numbered pictures stacked on a transparent carrier, and animates it on
 * separate nodes. Floating moves the carrier and so all parts with it, glowing changes the halo
 * alone, and blinking swaps the picture of the face. The table of parts gives each its opacity,
 * wave and tags, and later fades refer back to it. Blinking starts in the constructor and keeps
 * itself going, while floating and glowing wait for a call.
 */
#include "common/goddess_figure.h"

#include <optional>

#include "common/game_scene.h"
#include "common/motion.h"
#include "engine/scene/node_grid.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr const char* kCarrierPicture = "HIMIKO_0.png";
// Sharing the tag does no harm, as floating runs on the carrier and blinking on the face: stopping
// one leaves the other.
constexpr int kLoop = 777;  // action tag of the floating and of the blinking

constexpr int kHalo = 0;
constexpr int kFace = 11;
constexpr int kHaloOverlay = 22;  // lies on the halo, and waves with it

struct Ripple {
    float seconds;
    GridSize grid;
    int count;
    float amplitude;
};

struct Part {
    int opacity = kOpaque;
    std::optional<Ripple> ripple;  // a part that has one sits in a grid of its own
    int tag = kNoTag;              // if that is not its number
    int tagInGrid = kNoTag;        // likewise
};

// From back to front.
constexpr std::array<Part, GoddessFigure::kPartCount> kParts{{
    {.ripple = Ripple{10, {2, 2}, 2, 2}, .tagInGrid = 1},
    {.opacity = 210, .ripple = Ripple{10, {10, 40}, 2, 10}},
    {.ripple = Ripple{12, {4, 20}, 2, 6}},
    {},
    {.ripple = Ripple{12, {4, 20}, 2, 6}},
    {},
    {.ripple = Ripple{7, {8, 8}, 2, 3}},
    {},
    {.ripple = Ripple{5, {10, 10}, 2, 4}},
    {.ripple = Ripple{6, {10, 10}, 2, 4}},
    {.ripple = Ripple{8, {10, 20}, 2, 5}},
    {},
    {.ripple = Ripple{7, {2, 2}, 2, 2}},
    {.tag = 33},
    {.opacity = 200, .ripple = Ripple{3.0f, {4, 4}, 1, 2}, .tagInGrid = 1},
    {.opacity = 200, .ripple = Ripple{3.3f, {4, 4}, 1, 2}, .tagInGrid = 1},
    {.opacity = 180, .ripple = Ripple{3.6f, {4, 4}, 1, 2}, .tagInGrid = 1},
    {.ripple = Ripple{3.9f, {4, 4}, 1, 2}, .tagInGrid = 1},
    {.ripple = Ripple{4.2f, {4, 4}, 1, 2}, .tagInGrid = 1},
    {},
    {.opacity = 210, .ripple = Ripple{10, {10, 40}, 2, 10}},
    {},
    {.tag = 1},
}};

// The index in the table is also the picture's number and its default tag. A part with a ripple
// puts that number on its grid, and the picture inside takes tagInGrid, so part 14 is found by the
// path 14, 1.
Sprite& addPart(Node& parent, int number, bool ripples) {
    const Part& part = kParts[number];
    const auto addPicture = [&](Node& holder, int tag) -> Sprite& {
        return holder.add<Sprite>({.tag = tag == kNoTag ? number : tag,
                                   .z = number,
                                   .at = GoddessFigure::kPictureSize.center(),
                                   .opacity = part.opacity},
                                  format("HIMIKO_%d.png", number));
    };
    if (!part.ripple) return addPicture(parent, part.tag);

    auto& grid = parent.add<NodeGrid>({.tag = number});
    const Ripple& wave = *part.ripple;
    // The grid is there even when nothing waves, so the tag paths are the same for both kinds of
    // figure.
    if (ripples) grid.run(repeatForever(waves(wave.seconds, wave.grid, wave.count, wave.amplitude)));
    return addPicture(grid, part.tagInGrid);
}

}  // namespace

Sprite& GoddessFigure::addAuraHolder(Node& layer, int tag, Vec2 at, float width) {
    return layer.add<Sprite>({.tag = tag, .at = at, .scale = scaleAt(width), .opacity = kTransparent}, kCarrierPicture);
}

GoddessFigure::GoddessFigure(bool ripples) : Sprite(kCarrierPicture) {
    setOpacity(kTransparent);
    for (int number = 0; number < kPartCount; ++number) {
        // The overlay hangs on the halo's picture, inside the halo's grid, which is how it shares
        // the wave. The halo must exist by then, and counting upward makes part 0 before part 22.
        Sprite& parent = number == kHaloOverlay ? *HIMIKO_PARTS_Sp[kHalo] : *this;
        HIMIKO_PARTS_Sp[number] = addPart(parent, number, ripples);
    }
    FACE_SP = HIMIKO_PARTS_Sp[kFace];
    // Only after FACE_SP is set, since without a face no blink is ever planned.
    LOOP_CLOSE_EYE();
}

void GoddessFigure::startFloating(Vec2 rest, float depth) {
    // One round takes 2 + 0.1 + 2 + 0.1 = 4.2 seconds. Both ends are fixed positions, so the
    // movement cannot drift.
    rerun(repeatForever(moveTo(2, rest - Vec2{0, depth}), delay(0.1f), moveTo(2, rest), delay(0.1f)), kLoop);
}

void GoddessFigure::stopFloating() { stop(kLoop); }

void GoddessFigure::startGlowing() {
    HIMIKO_PARTS_Sp[kHalo]->run(repeatForever(fadeTo(2, kOpaque), delay(3), fadeTo(2, 160)));
}

void GoddessFigure::fadeParts(float waitSeconds, float seconds, float share) {
    for (int number = 0; number < kPartCount; ++number) {
        // The target comes from the table and not from the present opacity, so repeated fades do
        // not add up: a part of 210 goes to 105 at a share of 0.5, and back to 210 at 1.
        const auto opacity = static_cast<int>(kParts[number].opacity * share);
        if (Sprite* part = HIMIKO_PARTS_Sp[number].get()) part->run(fadeAfter(waitSeconds, seconds, opacity));
    }
}

void GoddessFigure::LOOP_CLOSE_EYE() {
    if (!FACE_SP) {
        return trace("%s::LOOP_CLOSE_EYE() FACE_SP==NULL) リターン　XXXXXXXXXXXXXXXXXXXX",
                     GameScene::classHolding(*this));
    }
    // A blink has six steps, so this spreads 0.4 to just under 0.6 seconds over them, about 0.07
    // to 0.1 each.
    const float stepSeconds = (0.4f + static_cast<float>(randomBelow(200)) / 1000) / 6;
    Action cycle = sequence(delay(randomSeconds(4, 3000)), blink(stepSeconds));
    // About one blink in four is a double one, with two steps of rest between.
    if (oneIn(4)) cycle.then(delay(2 * stepSeconds)).then(blink(stepSeconds));
    // Planning anew, instead of repeating one action for ever, gives each round its own wait,
    // speed and chance of a double blink.
    cycle.then(call(this, &GoddessFigure::LOOP_CLOSE_EYE));
    FACE_SP->rerun(std::move(cycle), kLoop);
}

Action GoddessFigure::blink(float stepSeconds) {
    using Self = GoddessFigure;
    Action steps;
    // The eyes close through 1 and 2 to 3 and open the same way back. Ending on 0 leaves them open
    // until the next blink.
    for (const auto face : {&Self::CHG_FACE_1, &Self::CHG_FACE_2, &Self::CHG_FACE_3, &Self::CHG_FACE_2,
                            &Self::CHG_FACE_1, &Self::CHG_FACE_0}) {
        steps.then(call(this, face)).then(delay(stepSeconds));
    }
    return steps;
}

void GoddessFigure::showEyes(int closedness) {
    if (Sprite* face = FACE_SP.get()) face->setPicture(format("HIMIKO_CLS_%d.png", closedness));
}

}  // namespace plovik
