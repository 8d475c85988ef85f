#include "common/lookup.h"
#include "common/motion.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int HIT_NO_MARK_OPA = 150;
constexpr float HIT_NO_MARK_FADE_SEC = 1;
constexpr int kNumber = 1;  // child of the mark
constexpr Size kSymbolSize{320, 320};

Sprite* findMark(Node& scene) { return findOrLog<Sprite>(scene, {tag::kHitNumberMark}, "BONUS_MARK_Sp"); }
Sprite* findNumber(Node& scene) { return findOrLog<Sprite>(scene, {tag::kHitNumberMark, kNumber}, "BONUS_SUJI_Sp"); }

void fadeMark(Node& scene, float waitSeconds, int opacity) {
    for (Sprite* part : {findMark(scene), findNumber(scene)}) {
        if (part) part->run(fadeAfter(waitSeconds, HIT_NO_MARK_FADE_SEC, opacity));
    }
}

void dress(Sprite* part, const SpriteBatch& symbol, const char* textureName) {
    if (!symbol.texture()) trace("PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS() %s NULL", textureName);
    if (part) part->setTexture(symbol.texture());
}

}  // namespace

void PlovikPlay::MAKE_HIT_NO_MARK_IN_BONUS() {
    const float side = 0.18f * VISIBLE_SIZE.width;
    const Vec2 at{VISIBLE_SIZE.width - side, DSP_BTM_AREA_CY + DSP_BTM_AREA_VSZ / 2 + 0.8f * side};
    auto& mark =
        add<Sprite>({.tag = tag::kHitNumberMark, .at = at, .scale = side / kSymbolSize.width, .opacity = kTransparent},
                    MONSTER_BIG_BATCH[0]->texture());
    mark.add<Sprite>({.tag = kNumber, .at = kSymbolSize.center(), .opacity = kTransparent}, SUUJI_BATCH[0]->texture());
}

void PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS(int hitIndex, bool wasProbabilityUp, float waitSeconds) {
    if (hitIndex < 0 || hitIndex >= kSymbolCount) {
        return trace("PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS() no symbol [%d] in state [%d]", hitIndex, wasProbabilityUp);
    }
    dress(findMark(*this), *(wasProbabilityUp ? MONSTER_BIG_BATCH : MONSTER_TILE_BATCH)[hitIndex], "pTexture_MARK");
    dress(findNumber(*this), *(wasProbabilityUp ? SUUJI_BATCH : G_SUUJI_BATCH)[hitIndex], "pTexture_SUJI");
    fadeMark(*this, waitSeconds, HIT_NO_MARK_OPA);
}

void PlovikPlay::DEL_HIT_NO_MARK_IN_BONUS(float waitSeconds) { fadeMark(*this, waitSeconds, kTransparent); }

}  // namespace plovik
