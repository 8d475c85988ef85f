// The case that catches the payout. The balls are drawn between its back and its front.

#include "common/lookup.h"
#include "engine/physics/body.h"
#include "engine/render/texture.h"
#include "play/bonus/capsule.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kBack = 261000;
constexpr int kFront = 270000;
constexpr int kSlideAction = 261007;

constexpr Size kPictureSize{640, 230};
constexpr int kCaseOpacity = 230;
constexpr float kThickness = 64;  // of a wall
constexpr Material kPlastic{.density = 1, .restitution = 0.01f, .friction = 0.1f};

struct CaseColor {
    const char* back;
    const char* front;
};
constexpr std::array<CaseColor, 5> kColors{{
    {"DOLLBOX_GREEN2.png", "DOLLBOX_GREEN2_FRONT.png"},
    {"DOLLBOX_BLUE2.png", "DOLLBOX_BLUE2_FRONT.png"},
    {"DOLLBOX_ORANGE2.png", "DOLLBOX_ORANGE2_FRONT.png"},
    {"DOLLBOX_YELLOW.png", "DOLLBOX_YELLOW2_FRONT.png"},
    {"DOLLBOX_PINK2.png", "DOLLBOX_PINK2_FRONT.png"},
}};

const CaseColor& drawColor() { return kColors[randomBelow(std::ssize(kColors))]; }

// The walls are in the units of the front's picture, and move with it.
void addWalls(Node& front, float floorWidth) {
    constexpr int kFloor = 261001, kLeftWall = 261002, kRightWall = 261003;
    constexpr Size kSideSize{kThickness, 320};
    constexpr float kSideInset = 0.12f;
    constexpr float kSideLeanDegrees = 4;
    constexpr float kY = 0.1f * (kPictureSize.height - kThickness);

    const auto addWall = [&](int tag, float shareX, Size size, float degrees) {
        const Vec2 at{shareX * kPictureSize.width, kY};
        auto& wall = front.add<Sprite>(
            {.tag = tag, .at = at, .rotation = degrees, .opacity = kTransparent, .color = COL_RED}, size);
        attachBody(wall, {.shape = Box{size}, .type = BodyType::Static, .material = kPlastic});
    };
    addWall(kFloor, 0.5f, {floorWidth, kThickness}, 0);
    addWall(kLeftWall, kSideInset, kSideSize, -kSideLeanDegrees);
    addWall(kRightWall, 1 - kSideInset, kSideSize, kSideLeanDegrees);
}

// Further walls that only a capsule feels keep it where it can be tapped. Without them the heap of balls tips it
// over the rim, and in a squat window, where most of the case lies below the edge, it sinks out of sight.
void addCapsuleFence(Node& front, float windowEdgeY) {
    constexpr Size kPostSize{kThickness, 2000};
    constexpr float kPostInset = 0.1f;  // flush with the tops of the side walls

    const auto addWall = [&](Vec2 at, Size size) {
        attachBody(
            front.add<Node>({.at = at}),
            {.shape = Box{size}, .type = BodyType::Static, .material = kPlastic, .collidesWith = kCapsuleCategory});
    };
    addWall({kPictureSize.width / 2, windowEdgeY - kThickness / 2}, {kPictureSize.width, kThickness});
    addWall(kPictureSize.at(kPostInset, 0), kPostSize);
    addWall(kPictureSize.at(1 - kPostInset, 0), kPostSize);
}

}  // namespace

void PlovikPlay::ChipMunk_MakeDollBox() {
    const float w = VISIBLE_SIZE.width;
    const float scale = w / kPictureSize.width;
    const float y = DSP_BTM_AREA_CY - 0.2f * DSP_BTM_AREA_VSZ - scale * kPictureSize.height / 2;
    DOLL_BOX_SHOW_POS = {0.5f * w, y};
    DOLL_BOX_HIDE_POS = {1.6f * w, y};
    DOLL_BOX_OUT_POS = {0.5f * w, -0.5f * w};

    const auto addHalf = [&](int tag, const char* picture) -> Sprite& {
        return add<Sprite>({.tag = tag, .at = DOLL_BOX_HIDE_POS, .scale = scale, .opacity = kCaseOpacity}, picture);
    };
    const CaseColor& color = drawColor();
    DOLL_BOX_Sp = addHalf(kBack, color.back);
    DOLL_BOX_FR_Sp = addHalf(kFront, color.front);
    addWalls(*DOLL_BOX_FR_Sp, w);
    addCapsuleFence(*DOLL_BOX_FR_Sp, kPictureSize.height / 2 - y / scale);
}

void PlovikPlay::DSP_DOLL_BAKO_ANIMATION() {
    if (!findOrLog(*this, {kBack}) || !findOrLog(*this, {kFront})) return;
    for (const auto& half : {DOLL_BOX_Sp, DOLL_BOX_FR_Sp}) {
        half->setPosition(DOLL_BOX_HIDE_POS);
        half->rerun(moveTo(0.4f, DOLL_BOX_SHOW_POS), kSlideAction);
    }
}

void PlovikPlay::DEL_DOLL_BAKO_ANIMATION() {
    if (!findOrLog(*this, {kBack}) || !findOrLog(*this, {kFront})) return;
    const Action sink = moveTo(5, DOLL_BOX_OUT_POS);
    DOLL_BOX_Sp->rerun(sink, kSlideAction);
    DOLL_BOX_FR_Sp->rerun(sequence(sink, call(this, &PlovikPlay::DEL_DOLL_BAKO_ANIMATION_AFTER)), kSlideAction);
}

void PlovikPlay::DEL_DOLL_BAKO_ANIMATION_AFTER() {
    const CaseColor& color = drawColor();
    if (auto* back = findOrLog<Sprite>(*this, {kBack})) back->setTexture(textures().get(color.back));
    if (auto* front = findOrLog<Sprite>(*this, {kFront})) front->setTexture(textures().get(color.front));
}

}  // namespace plovik
