// The moment in which a hit is confirmed.

#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// Tag that ties the two ends of the white flash together: White_Blink adds the cover under it and
// CF_White_Blink removes the cover by it.
constexpr int kFlash = 352221;
constexpr int kFlashOdds = 7;
constexpr int kFlashSound = 3;

int confirmationSound(Line line) {
    switch (line) {
        case Line::Upper: return 1;
        case Line::Lower: return 4;
        default: return 0;
    }
}

}  // namespace

void PlovikPlay::KYUIN_PEKA() {
    if (GAME_END_FLG_MJ) return;  // it would cut off the result's song
    BGM_STOP();
    if (oneIn(kFlashOdds)) {
        PlayKYUINSoundNo(kFlashSound);
        // Lamps, rush text and odds label are left alone on this path; the other branch clears
        // them before its own effect.
        KYUIN_White();
    } else {
        PlayKYUINSoundNo(confirmationSound(KYUIN_TYPE));
        LAMP_CHIKA_STOP();
        HIDE_RUSH_TXT();
        HIDE_KAKURITSU_LBL_NUM();
        KYUIN_Black();
    }
    CHG_KAERU_BIKKURI();
}

void PlovikPlay::KYUIN_Black() {
    ADD_ATARI_EFF_ALL_ATARI();
    VIB_GO();
}

void PlovikPlay::KYUIN_White() {
    White_Blink(0, 0.09f);
    VIB_GO();
}

void PlovikPlay::White_Blink(float waitSeconds, float stepSeconds) {
    constexpr int kBright = 140, kFaint = 20;
    const Action flicker = sequence(fadeTo(stepSeconds, kFaint), fadeTo(stepSeconds, kBright));
    // After the wait the cover dips from 140 to 20 and back three times. With steps of 0.09 that
    // is 6 * 0.09 = 0.54 seconds, and the last action then removes the cover.
    addCover(kFlash, COL_WHITE, kBright)
        .run(sequence(delay(waitSeconds), flicker, flicker, flicker, call(this, &PlovikPlay::CF_White_Blink)));
}

void PlovikPlay::CF_White_Blink() {
    if (!removeChild(kFlash)) trace("PlovikPlay::CF_White_Blink() オブジェクト取得エラー");
}

}  // namespace plovik
