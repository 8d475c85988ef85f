// The frog man: he hops in to announce a hit, and spits the balls of an ordinary bonus.

#include "common/lookup.h"
#include "play/bonus/frog.h"

namespace plovik {
namespace {

constexpr int kFrogMan = 260999;
constexpr int kSweat = 1;
constexpr Size kPictureSize{284, 320};

constexpr float kHopHeightShare = 0.3f;  // of the window's width

struct Face {
    const char* body;
    const char* sweat;
};
constexpr Face kCalm{"KYOTAI_KAERU_C1.png", "KYOTAI_KAERU_C2.png"};
constexpr Face kSurprised{"KYOTAI_KAERU1.png", "KYOTAI_KAERU2.png"};

// False, and logged for the method that asked, if the face cannot change.
bool showFace(Node& scene, Face face, const char* caller = __builtin_FUNCTION()) {
    // The sweat is a child of the man, so finding it proves that he exists too, and he can be used
    // unchecked below.
    auto* sweat = findOrLog<Sprite>(scene, {kFrogMan, kSweat}, "node", caller);
    if (!sweat) return false;
    scene.child<Sprite>(kFrogMan)->setPicture(face.body);
    sweat->setPicture(face.sweat);
    return true;
}

Action hopAcross(Vec2 target, Size window) { return jumpTo(1, target, kHopHeightShare * window.width, 6); }

}  // namespace

void PlovikPlay::MAKE_KAERU_MAN() {
    const float w = VISIBLE_SIZE.width;
    const float height = frog::standardHeight(*this);
    KAERU_MAN_STS = {};
    // The picture is 320 high, so a height of 480 gives a scale of 1.5. The mouth further down
    // depends on this scale and must be worked out after it.
    KAERU_MAN_SCALE = height / kPictureSize.height;
    KAERU_MAN_POS_X = 0.2f * w;
    KAERU_MAN_HIDE_X = -0.5f * w;
    KAERU_MAN_POS_Y = KAERU_MAN_HIDE_Y = height / 2;
    KAERU_MAN_STOP_X = {-0.1f * w, 0, 0.05f * w, 0.1f * w, 0.15f * w};
    // The mouth belongs to the resting place at 0.2 widths, not to the hiding place where he is
    // added.
    KAERU_MAN_MOUTH_POS = Vec2{KAERU_MAN_POS_X, KAERU_MAN_POS_Y} + kPictureSize.at(0.08f, 0.26f) * KAERU_MAN_SCALE;
    KAERU_MAN_TAMA_IMPULSE = frog::spitImpulse(KAERU_MAN_MOUTH_POS);

    add<Sprite>({.tag = kFrogMan, .at = {KAERU_MAN_HIDE_X, KAERU_MAN_HIDE_Y}, .scale = KAERU_MAN_SCALE}, kCalm.body)
        .add<Sprite>({.tag = kSweat, .at = kPictureSize.center(), .opacity = 100}, kCalm.sweat);
}

void PlovikPlay::DSP_KAERU_MAN() {
    Node* man = findOrLog(*this, {kFrogMan});
    if (!man) return;
    man->run(hopAcross({KAERU_MAN_POS_X, KAERU_MAN_POS_Y}, VISIBLE_SIZE));
    // A downward jolt leaves him stretched, so his proportions are put right on each entrance.
    man->setScale(KAERU_MAN_SCALE);
    KAERU_SWEAT_START();
}

void PlovikPlay::DSP_KAERU_MAN_MODE(int stop) {
    Node* man = findOrLog(*this, {kFrogMan});
    if (!man) return;
    float x = stop == kFrogManBonusStop ? KAERU_MAN_POS_X : KAERU_MAN_HIDE_X;
    // An index into the list of stops overrides the choice above. In a window 400 wide, stop 0 is
    // at -40 and stop 4 at 60. A number that is neither an index nor the bonus stop sends him into
    // hiding.
    if (stop >= 0 && stop < std::ssize(KAERU_MAN_STOP_X)) x = KAERU_MAN_STOP_X[stop];
    // The longer run of five hops is for a man who still stands at the hiding place; from a stop
    // on the way two are enough.
    const bool comesAllTheWay = stop == kFrogManBonusStop && man->position().x == KAERU_MAN_HIDE_X;
    man->run(jumpTo(0.4f, {x, KAERU_MAN_POS_Y}, kHopHeightShare * VISIBLE_SIZE.width, comesAllTheWay ? 5 : 2));
}

void PlovikPlay::OUT_KAERU_MAN() {
    Node* man = findOrLog(*this, {kFrogMan});
    if (!man) return;
    man->run(sequence(hopAcross({KAERU_MAN_HIDE_X, KAERU_MAN_HIDE_Y}, VISIBLE_SIZE),
                      call(this, &PlovikPlay::DEL_KAERU_MAN)));
    CHG_KAERU_NORMAL();
}

// Ends the sweat only. The sprite stays in the scene beyond the left edge, so DSP_KAERU_MAN can
// bring him in again.
void PlovikPlay::DEL_KAERU_MAN() { KAERU_SWEAT_STOP(); }

void PlovikPlay::CHG_KAERU_NORMAL() {
    if (showFace(*this, kCalm)) KAERU_SWEAT_STOP();
}

void PlovikPlay::CHG_KAERU_BIKKURI() {
    if (showFace(*this, kSurprised)) KAERU_SWEAT_START();
}

void PlovikPlay::KAERU_SWEAT_START() {
    // Filed under kPulseAction, the tag by which KAERU_SWEAT_STOP finds the pulse again.
    if (Node* sweat = findOrLog(*this, {kFrogMan, kSweat})) sweat->rerun(frog::sweat(kTransparent), frog::kPulseAction);
}

void PlovikPlay::KAERU_SWEAT_STOP() {
    if (Node* sweat = findOrLog(*this, {kFrogMan, kSweat})) frog::stopPulse(*sweat, kTransparent);
}

void PlovikPlay::KAERU_BURU_BURU_MAIN() {
    KAERU_BURU_BURU(0);
    // Both jolts are started now and the second one waits. A jolt takes 0.1 s, so the first is
    // over 0.05 s before the second begins.
    KAERU_BURU_BURU(frog::kSecondJoltSeconds);
}

void PlovikPlay::KAERU_BURU_BURU(float waitSeconds) {
    if (Node* man = findOrLog(*this, {kFrogMan})) {
        frog::jolt(*man, waitSeconds, {KAERU_MAN_POS_X, KAERU_MAN_POS_Y}, KAERU_MAN_SCALE);
    }
}

}  // namespace plovik
