// The prize capsule, from its drop into the ball case to the request that opens it.

#include "play/bonus/capsule.h"

#include "common/lookup.h"
#include "engine/physics/body.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr float kClosedPictureWidth = 200;
constexpr float kAutoOpenSeconds = 2;

// The radius is in units of the closed picture: 0.46 * 200 = 92, a little inside its half width of
// 100.
constexpr BodyDef kCapsuleBody{.shape = Circle{0.46f * kClosedPictureWidth},
                               .material = {.density = 1, .restitution = 0.5f, .friction = 0.1f},
                               .mass = 4,
                               .moment = 20,
                               .category = kCapsuleCategory};

// As a share of the window's width. A beginner's capsules always drop in the same place.
float drawDropPlace(int collectedCharacters) {
    // With more than one character collected, a third of the draws go to each edge of the range
    // and a third in between. A draw of 20 there gives 0.25 + 0.20 = 0.45 of the width.
    constexpr float kLeft = 0.25f, kRight = 0.75f;
    if (collectedCharacters <= 1) return kLeft;
    switch (randomBelow(3)) {
        case 0: return kLeft;
        case 1: return kRight;
        default: return kLeft + randomBetween(0, 50) / 100.0f;
    }
}

}  // namespace

void PlovikPlay::SELECT_DROP_GACHA_CAPSULE() { MAKE_DROP_GACHA_CAPSULE(CapsuleKind::Character); }

void PlovikPlay::MAKE_DROP_GACHA_CAPSULE(CapsuleKind kind) {
    GACHA_CAPSULE_SIZE = 0.18f * VISIBLE_SIZE.width;
    const Vec2 aboveWindow = VISIBLE_SIZE.at(drawDropPlace(FELMO_CHARA_GET_OPEN_NUM), 1.3f);
    // The colour is kept by kind because the reveal later builds the capsule's halves in the same
    // one.
    const int color = GACHA_CAPSULE_COLOR[indexOf(kind)] = randomBelow(std::ssize(kCapsuleColors));
    const float hitSide = 1.8f * GACHA_CAPSULE_SIZE;

    Sprite& capsule = addTouchPlate({.tag = capsuleTags(kind).dropped,
                                     .z = tag::kFirstBall + BONUS_TAMA_SP_NUM / 2,
                                     .at = aboveWindow,
                                     .scale = GACHA_CAPSULE_SIZE / kClosedPictureWidth,
                                     .rotation = static_cast<float>(randomBelow(360))},
                                    capsulePicture("CLOSE", color), {hitSide, hitSide});
    attachBody(capsule, kCapsuleBody);

    GACHA_CAPSULE_STS = SWITCH_ON_AUTO_CAPSULE_FLG ? CapsuleState::OpensByItself : CapsuleState::WaitsForTap;
    if (SWITCH_ON_AUTO_CAPSULE_FLG) after(kAutoOpenSeconds, &PlovikPlay::OPEN_GACHA_CAPSULE_AUTO_GET);
}

// The busy flag is up only during this call, since OPEN_GACHA_OFF_LATER is called directly here
// and not by a timer. Afterwards NOW_GACHA_CAPLULE_IS_OPEN_FLG refuses a second opening until the
// reveal has ended. If the capsule is gone by now, OPEN_GACHA_CAPSULE logs that and starts
// nothing.
void PlovikPlay::OPEN_GACHA_CAPSULE_AUTO_GET() {
    if (GACHA_OPEN_BUSY_FLG || NOW_GACHA_CAPLULE_IS_OPEN_FLG) {
        return trace("PlovikPlay::OPEN_GACHA_CAPSULE_AUTO_GET a capsule is already being opened");
    }
    GACHA_OPEN_BUSY_FLG = true;
    OPEN_GACHA_CAPSULE(CapsuleKind::Character);
    OPEN_GACHA_OFF_LATER();
}

void PlovikPlay::OPEN_GACHA_OFF(float waitSeconds) {
    trace("PlovikPlay::OPEN_GACHA_OFF");
    after(waitSeconds, &PlovikPlay::OPEN_GACHA_OFF_LATER);
}

void PlovikPlay::OPEN_GACHA_OFF_LATER() { GACHA_OPEN_BUSY_FLG = false; }

// The touch tag and the state are cleared even when the node is missing, so no tap stays
// registered for a capsule that is gone. GACHA_CAPSULE_STS is shared by both kinds.
void PlovikPlay::DELETE_GACHA_CAPSULE_ENEMY(CapsuleKind kind) {
    const int dropped = capsuleTags(kind).dropped;
    if (Node* capsule = findOrLog(*this, {dropped}, "capsule")) capsule->remove();
    std::erase(TOUCH_TAG_LIST, dropped);
    GACHA_CAPSULE_STS = CapsuleState::None;
}

}  // namespace plovik
