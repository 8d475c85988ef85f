/*
 * Shows a half-transparent mark with a number for the symbol that was hit, near the right edge and
 * above the bottom area. MAKE_HIT_NO_MARK_IN_BONUS has to come first and adds both sprites unseen.
 * DSP_HIT_NO_MARK_IN_BONUS then gives them the pictures of the hit and fades them in, and
 * DEL_HIT_NO_MARK_IN_BONUS fades them out but keeps the nodes for the next hit.
 */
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

// The mark and its number, both or neither.
std::pair<Sprite*, Sprite*> findMark(Node& scene, const char* method) {
    auto* mark = findOrLog<Sprite>(scene, {tag::kHitNumberMark}, "BONUS_MARK_Sp", method);
    auto* number = mark ? findOrLog<Sprite>(*mark, {kNumber}, "BONUS_SUJI_Sp", method) : nullptr;
    // With both or neither returned, callers need to test only the number.
    return number ? std::pair(mark, number) : std::pair<Sprite*, Sprite*>();
}

void fadeMark(Node& scene, float waitSeconds, int opacity, const char* method) {
    const auto [mark, number] = findMark(scene, method);
    if (!number) return;
    for (Sprite* part : {mark, number}) part->run(fadeAfter(waitSeconds, HIT_NO_MARK_FADE_SEC, opacity));
}

// A batch that is gone counts as a missing picture.
TexturePtr textureOf(const Ref<SpriteBatch>& symbol) { return symbol ? symbol->texture() : nullptr; }

}  // namespace

void PlovikPlay::MAKE_HIT_NO_MARK_IN_BONUS() {
    // On a screen 640 wide the side is 115.2, which gives a scale of 115.2 / 320 = 0.36.
    const float side = 0.18f * VISIBLE_SIZE.width;
    const Vec2 at{VISIBLE_SIZE.width - side, DSP_BTM_AREA_CY + DSP_BTM_AREA_VSZ / 2 + 0.8f * side};
    auto& mark =
        add<Sprite>({.tag = tag::kHitNumberMark, .at = at, .scale = side / kSymbolSize.width, .opacity = kTransparent},
                    MONSTER_BIG_BATCH[0]->texture());
    mark.add<Sprite>({.tag = kNumber, .at = kSymbolSize.center(), .opacity = kTransparent}, SUUJI_BATCH[0]->texture());
}

void PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS(int hitIndex, bool wasProbabilityUp, float waitSeconds) {
    // The index goes straight into the batch arrays below, so a value outside 0 to kSymbolCount -
    // 1 has to stop here.
    if (hitIndex < 0 || hitIndex >= kSymbolCount) {
        return trace("PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS() no symbol [%d] in state [%d]", hitIndex, wasProbabilityUp);
    }
    const auto [mark, number] = findMark(*this, __func__);
    if (!number) return;
    const TexturePtr character = textureOf((wasProbabilityUp ? MONSTER_BIG_BATCH : MONSTER_TILE_BATCH)[hitIndex]);
    if (!character) return trace("PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS() pTexture_MARK NULL");
    mark->setTexture(character);
    const TexturePtr digits = textureOf((wasProbabilityUp ? SUUJI_BATCH : G_SUUJI_BATCH)[hitIndex]);
    if (!digits) return trace("PlovikPlay::DSP_HIT_NO_MARK_IN_BONUS() pTexture_SUJI NULL");
    number->setTexture(digits);
    // Reached only when both pictures were found; otherwise no fade starts.
    fadeMark(*this, waitSeconds, HIT_NO_MARK_OPA, __func__);
}

void PlovikPlay::DEL_HIT_NO_MARK_IN_BONUS(float waitSeconds) { fadeMark(*this, waitSeconds, kTransparent, __func__); }

}  // namespace plovik
