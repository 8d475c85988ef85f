/*
 * Puts animated fire or star effects on the cells of a reel and takes them off again. Each effect
 * hangs under a holder with a fixed tag, so removal needs only the tag and no list of what was
 * lit. Kind and texture are read from fields of the play at the moment of lighting, so they have
 * to be set before a start call. The orbs beside a number hang deeper, in the number's node grid,
 * and have their own removal.
 */
#include "play/effect_square.h"
#include "play/plovik_play.h"
#include "play/reels/cell.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// In the units of a cell.
constexpr float kFireBallSide = 250;
constexpr float kFireOrbSide = 96;
// With a cell side of 320 this is (352, -32).
constexpr Vec2 kFireOrbPlace{1.1f * cell::kSide, -0.1f * cell::kSide};

// The same value as the cell's fire holder tag, which does not clash because the parents differ.
// Within the grid it must differ from `kInGridTag`, the number itself.
constexpr int kFireOrbHolderTag = 0;  // child of a number's node grid

void light(PlovikPlay& play, Sprite& base) {
    Sprite& holder = addEffectSquare(base, cell::kFireHolderTag, cell::kCenter, kFireBallSide, kTransparent);
    if (play.FIRE_BALL_KIND == FireBallKind::FireBar) {
        play.Effect_FIRE_BAR_MJ_03(kEffectSquareCenter, kEffectSquareSide, 1, holder);
    } else {
        play.Effect_STAR_BALL_MJ_01(kEffectSquareCenter, kEffectSquareSide, 1, holder, play.STAR_BALL_TEX_NO);
    }
}

void lightAll(PlovikPlay& play, Side side) {
    cell::forEach(play.reel(side), [&](Sprite& base) { light(play, base); });
}

// Lights the odd or the even cells, counted from 1, as the hit number is odd or even. A cell's tag is its index.
void lightEveryOther(PlovikPlay& play, Side side) {
    cell::forEach(play.reel(side), [&](Sprite& base) {
        // With hit number 7, tag 2 is the third cell and 3 - 7 = -4 leaves 0, so it lights. Tag 3
        // gives 4 - 7 = -3, whose remainder is -1 and not 0, so it stays dark; a negative
        // difference needs no extra care.
        if ((base.tag() + 1 - play.ATARI_NUMBER_PTN_MJ) % 2 == 0) light(play, base);
    });
}

void putOut(const Reel& reel) {
    cell::forEach(reel, [](Sprite& base) { base.removeChild(cell::kFireHolderTag); });
}

void removeFireOrbs(const Reel& reel) {
    cell::forEach(reel, [](Sprite& base) {
        if (Node* holder = base.find({cell::kNumberGridTag, kFireOrbHolderTag})) holder->remove();
    });
}

}  // namespace

void PlovikPlay::drawFireBallLook() {
    // Reels lit one after another share a look as long as nothing sets these fields in between.
    FIRE_BALL_KIND = static_cast<FireBallKind>(randomBelow(3));
    FIRE_BALL_COLOR_NO = randomBelow(4);
    STAR_BALL_TEX_NO = randomBelow(3);
}

void PlovikPlay::Start_Fire_Ball_EFFECT_LFT() { lightAll(*this, Side::Left); }
void PlovikPlay::Start_Fire_Ball_EFFECT_CTR() { lightAll(*this, Side::Center); }
void PlovikPlay::Start_Fire_Ball_EFFECT_RIG() { lightAll(*this, Side::Right); }

void PlovikPlay::Start_Fire_Ball_EFFECT_LFT_KIGUU() { lightEveryOther(*this, Side::Left); }
void PlovikPlay::Start_Fire_Ball_EFFECT_CTR_KIGUU() { lightEveryOther(*this, Side::Center); }
void PlovikPlay::Start_Fire_Ball_EFFECT_RIG_KIGUU() { lightEveryOther(*this, Side::Right); }

void PlovikPlay::Start_Fire_Ball_EFFECT_ALL_KIGUU() {
    Start_Fire_Ball_EFFECT_CTR_KIGUU();
    Start_Fire_Ball_EFFECT_LFT_KIGUU();
    Start_Fire_Ball_EFFECT_RIG_KIGUU();
}

void PlovikPlay::End_Fire_EFFECT_CTR() { putOut(reel(Side::Center)); }

void PlovikPlay::End_Fire_EFFECT_ALL() {
    for (const Side side : kSides) putOut(reel(side));
}

// The caller must pass the number's node grid itself, because `removeFireOrbs` looks for the
// holder as a direct child of that grid.
void PlovikPlay::ADD_EFF_SUJI(Node& numberGrid) {
    Sprite& holder = addEffectSquare(numberGrid, kFireOrbHolderTag, kFireOrbPlace, kFireOrbSide, kTransparent);
    Effect_FIRE_HINOTAMA_01(kEffectSquareCenter, kEffectSquareSide, 1, holder);
}

void PlovikPlay::DEL_HINOTAMA_CTR() { removeFireOrbs(reel(Side::Center)); }

void PlovikPlay::DEL_HINOTAMA() {
    for (const Side side : kSides) removeFireOrbs(reel(side));
}

}  // namespace plovik
