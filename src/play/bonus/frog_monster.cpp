// The frog monster: it rises from behind the cabinet to spit the balls of a candy rush.

#include "common/lookup.h"
#include "common/motion.h"
#include "engine/render/texture.h"
#include "play/bonus/frog.h"

namespace plovik {
namespace {

constexpr int kMonster = 60307;
constexpr int kFace = 1, kSweat = 2, kEye = 3;
constexpr Size kPictureSize{640, 402};

// Faces are numbered 0 to 3, both in the picture names and in MONSTER_IMAGE_CHANG.
constexpr int kFaces = 4;
constexpr int kFaintSweat = 50;

std::string facePicture(int face) { return format("MONSTER_FROG_%d.png", face); }
std::string sweatPicture(int face) { return format("MONSTER_ASE_%d.png", face); }

// The face hints at how long the rush will last.
int faceFor(int rushSpinsLeft) {
    // The limits themselves belong to the lower step: 16 spins give face 3, 15 give face 1, 10
    // give face 2, and 5 or fewer give face 0.
    if (rushSpinsLeft > 15) return 3;
    if (rushSpinsLeft > 10) return 1;
    return rushSpinsLeft > 5 ? 2 : 0;
}

}  // namespace

void PlovikPlay::MAKE_KAERU_MONSTER() {
    const float ground = DSP_BTM_AREA_TOP_Y;
    const float height = 1.5f * frog::standardHeight(*this);
    MONSTER_SCALE = height / kPictureSize.height;
    MONSTER_POS_X = 0.3f * VISIBLE_SIZE.width;
    // Hidden, its top edge is level with the ground; shown, 18% of its height stays below. With a
    // ground of 400 and a height of 600, the centre waits at 100 and rises to 592.
    MONSTER_POS_Y = ground - height / 2;
    MONSTER_SHOW_Y = ground + 0.32f * height;
    // Taken from the shown place, since the monster spits only after it has risen.
    MONSTER_MOUTH_POS = Vec2{MONSTER_POS_X, MONSTER_SHOW_Y} + kPictureSize.at(0.03f, 0.16f) * MONSTER_SCALE;
    MONSTER_TAMA_IMPULSE = frog::spitImpulse(MONSTER_MOUTH_POS);

    auto& monster = add<Sprite>({.tag = kMonster, .at = {MONSTER_POS_X, MONSTER_POS_Y}, .scale = MONSTER_SCALE},
                                "MONSTER_FROG_BASE.png");
    const Vec2 center = kPictureSize.center();
    monster.add<Sprite>({.tag = kFace, .at = center}, facePicture(0));
    monster.add<Sprite>({.tag = kSweat, .at = center, .opacity = kFaintSweat}, sweatPicture(0));
    monster.add<Sprite>({.tag = kEye, .at = center, .opacity = kTransparent}, "MONSTER_FROG_EYE.png");
}

void PlovikPlay::DSP_KAERU_MONSTER() {
    Node* monster = findOrLog(*this, {kMonster});
    if (!monster) return;
    // The face is chosen before the rise, so the monster comes up already wearing it. The sound
    // waits for the end of the rise, while the sweat starts at once.
    MONSTER_IMAGE_CHANG(faceFor(SYS_KONPEI_CHANCE_NUM));
    monster->run(
        sequence(moveTo(1.5f, {MONSTER_POS_X, MONSTER_SHOW_Y}), call(this, &PlovikPlay::PlayMonsterFrogSound)));
    MONSTER_SWEAT_START();
}

void PlovikPlay::OUT_KAERU_MONSTER() {
    if (Node* monster = findOrLog(*this, {kMonster})) {
        // It goes on sweating while it sinks; the pulses end after the 3 s, once it is down.
        monster->run(sequence(moveTo(3, {MONSTER_POS_X, MONSTER_POS_Y}), call(this, &PlovikPlay::MONSTER_SWEAT_STOP)));
    }
}

void PlovikPlay::MONSTER_IMAGE_CHANG(int face) {
    // There are no pictures for other numbers, so the present face stays and the call is only
    // logged.
    if (face < 0 || face >= kFaces) return trace("PlovikPlay::MONSTER_IMAGE_CHANG() MID=[%d] NG リターン", face);
    // The face and its sweat belong together: without both, neither changes.
    auto* facePart = findOrLog<Sprite>(*this, {kMonster, kFace});
    auto* sweatPart = findOrLog<Sprite>(*this, {kMonster, kSweat});
    if (!facePart || !sweatPart) return;
    facePart->setTexture(textures().get(facePicture(face)));
    sweatPart->setTexture(textures().get(sweatPicture(face)));
}

void PlovikPlay::MONSTER_SWEAT_START() {
    // It sweats and blinks together, or not at all.
    Node* sweat = findOrLog(*this, {kMonster, kSweat});
    Node* eye = findOrLog(*this, {kMonster, kEye});
    if (!sweat || !eye) return;
    // One round of sweat takes 10 s, two waits of 2 s and two fades of 3 s. The eye takes 4 s for
    // its round.
    sweat->rerun(frog::sweat(kFaintSweat), frog::kPulseAction);
    eye->rerun(repeatForever(fadeAfter(1, 1, kOpaque), fadeAfter(1, 1, kTransparent)), frog::kPulseAction);
}

void PlovikPlay::MONSTER_SWEAT_STOP() {
    // Unlike at the start, each part is handled by itself, so a missing one does not leave the
    // other pulsing. Both return to the opacity they were made with.
    if (Node* sweat = findOrLog(*this, {kMonster, kSweat})) frog::stopPulse(*sweat, kFaintSweat);
    if (Node* eye = findOrLog(*this, {kMonster, kEye})) frog::stopPulse(*eye, kTransparent);
}

void PlovikPlay::MONSTER_BURU_BURU_MAIN() {
    MONSTER_BURU_BURU(0);
    MONSTER_BURU_BURU(frog::kSecondJoltSeconds);
}

void PlovikPlay::MONSTER_BURU_BURU(float waitSeconds) {
    if (Node* monster = findOrLog(*this, {kMonster})) {
        // To be called while the monster is up: the jolt aims at the shown place, and would pull a
        // hidden monster there.
        frog::jolt(*monster, waitSeconds, {MONSTER_POS_X, MONSTER_SHOW_Y}, MONSTER_SCALE);
    }
}

}  // namespace plovik
