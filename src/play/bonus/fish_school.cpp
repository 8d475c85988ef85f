/*
 * Sends four schools of fish from beyond the right edge across the window to the left.
 * START_Effect_GYOGUN_P01 settles which fish swims and at what heights, and Effect_GYOGUN_P01
 * builds one particle emitter for each school. The second reads the fish from GYOGUN_PIC_NO, so
 * that field has to be set before the emitters are made.
 */
#include "common/particles.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kFirstSchool = 50100;  // four tags, behind the reels
constexpr int kFallbackFish = 8;

// A second's worth of fish, swimming to the left. Their size is in widths of the window.
constexpr ParticleRecipe kSchool{.preset = Preset::Snow,
                                 .capacity = 2000,
                                 .angle = 180,
                                 .life = 3,
                                 .lifeVariance = 3,
                                 .duration = 1,
                                 .rate = 40,
                                 .size = Ramp{0.16f, 0.16f}};

void tint(ParticleDefinition& school, FishColors colors) {
    if (colors == FishColors::Plain) return;
    const ColorF color = colors == FishColors::Shadowy ? ColorF{0, 0, 0, 1} : ColorF{1, 1, 1, 1};
    school.startColor = school.startColorVariance = school.endColor = school.endColorVariance = color;
    // Matters for Shadowy alone, whose blue variance would be 0 here; white has 1 already.
    school.endColorVariance.b = 1;
}

}  // namespace

void PlovikPlay::START_Effect_GYOGUN_P01(FishColors colors, int fish) {
    // Kept counting from zero: fish 3 is stored as 2, and the picture name adds the 1 again.
    // Whatever isSymbol() rejects becomes fish 8, stored as 7.
    GYOGUN_PIC_NO = (isSymbol(fish) ? fish : kFallbackFish) - 1;
    const float halfCell = GYOGUN_CELL_H / 2;
    int schoolTag = kFirstSchool;
    for (const float y : {GYOGUN_ROW_Y[2] + halfCell, GYOGUN_ROW_Y[1] + halfCell, GYOGUN_ROW_Y[2] - halfCell,
                          GYOGUN_ROW_Y[0] + halfCell}) {
        // The schools take the tags 50100 to 50103, in the order of the heights above.
        Effect_GYOGUN_P01({1.5f * VISIBLE_SIZE.width, y}, colors, schoolTag++);
    }
}

void PlovikPlay::Effect_GYOGUN_P01(Vec2 at, FishColors colors, int schoolTag) {
    ParticleDefinition school = kSchool.atSize(VISIBLE_SIZE.width);
    school.texture = format(FELMO_KAKUHEN_CHU_STS ? "P_GYOGUN_SP_%02d.png" : "P_GYOGUN_%02d.png", GYOGUN_PIC_NO + 1);
    school.speed = 0.48f * VISIBLE_SIZE.height;
    tint(school, colors);
    add<ParticleEmitter>({.tag = schoolTag, .at = at}, std::move(school));
}

}  // namespace plovik
