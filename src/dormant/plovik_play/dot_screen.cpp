/*
 * Hides or removes the pictures held in the DOT_SC_ members, and shows a lettering that fades out
 * and is then removed. DSP_KESTRAVO() stores that lettering in DOT_SC_TTL_Sp, so TOUMEI_SC_TTL()
 * and DelOpeningDotSc() act on it too.
 */
#include "common/motion.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

void hide(const Ref<Sprite>& picture) {
    if (picture) picture->setOpacity(kTransparent);
}

}  // namespace

void PlovikPlay::TOUMEI_SC_BG() { hide(DOT_SC_BG_Sp); }
void PlovikPlay::TOUMEI_SC_TTL() { hide(DOT_SC_TTL_Sp); }
void PlovikPlay::TOUMEI_SC_WORD() { hide(DOT_SC_WORD_Sp); }
void PlovikPlay::TOUMEI_SC_WOMAN() { hide(DOT_SC_WOMAN_Sp); }

void PlovikPlay::DelOpeningDotSc() {
    for (const auto& picture : {DOT_SC_BG_Sp, DOT_SC_TTL_Sp, DOT_SC_WORD_Sp, DOT_SC_WOMAN_Sp}) {
        // Removing does not clear the member, so a member that is set does not prove that its
        // picture is still in the scene.
        if (picture) picture->remove();
    }
}

void PlovikPlay::DSP_KESTRAVO(float waitSeconds, float seconds) {
    constexpr int kLetteringTag = 50153;
    constexpr float kPictureWidth = 640;
    const float width = VISIBLE_SIZE.width;
    DOT_SC_TTL_Sp = add<Sprite>({.tag = kLetteringTag,
                                 .at = {width / 2, MID_AREA_CY + 0.1f * width},
                                 .scale = 1.2f * DOT_BORDER_SCALE * width / kPictureWidth},
                                "FELMO_TTL_MAKI_MOJI_NO1.png");
    DOT_SC_TTL_Sp->run(sequence(fadeAfter(waitSeconds, seconds, kTransparent), call(this, &PlovikPlay::DEL_KESTRAVO)));
}

void PlovikPlay::DEL_KESTRAVO() {
    if (DOT_SC_TTL_Sp) DOT_SC_TTL_Sp->remove();
}

}  // namespace plovik
