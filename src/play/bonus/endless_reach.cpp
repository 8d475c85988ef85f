#include "play/plovik_play.h"

// Steps that only take the show down also run after the game has ended; those that win something do not.
namespace plovik {

void PlovikPlay::STOP_MUGEN_AMATERASU_REACH() {
    STOP_MUGEN_LOOP_REEL();
    LAMP_CHIKA_STOP();
    CHG_GINGA_BACK();
    HIMIKO_FADE_HF(0, 0.5f);
    PlayKIRARIN1_LOOP_STOP();
    OSE_BTN_STANDBY_FLG = Latch::Clear;
    OSE_BTN_PUSH_BEGIN_FLG = Latch::Clear;
    if (GAME_END_FLG_MJ) return;
    BONUS_PAY_PENDING_FLG = true;
    SYS_RENEW_ATARI_MAIN_CHIEN();
}

void PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER0() {
    PAI_HANTOUMEI_ALL_ATARI();
    PAI_HISHAGE_ALL_STOP_NEO();
    End_Fire_EFFECT_ALL();
    if (GAME_END_FLG_MJ) return;
    PlayKYUINSoundNo(0);
    KYUIN_Black();
    CHG_KAERU_BIKKURI();
}

void PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER2() { STOP_DEL_AMATERASU_EFF(); }

// She comes forward while she cannot be seen.
void PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER1() {
    HIMIKO_FADE_OFF(0, 1);
    CHG_WMAN_ZORDER_FRONT_WRAP();
    HIMIKO_FADE_ON(1, 1);
}

void PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER_VOICE() {
    constexpr int kChuckle = 2;
    PlayHimikoVoice(kChuckle);
}

void PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER3() {
    DEL_POCHI_GIRA_GIRA();
    CLOSE_HANDLE_DOOR(0.3f, 1);
    STOP_UPDOWN_AND_DEL_AMATERASU();
    FADE_OFF_DEL_Ginga(1, 2);
    CHANGE_SUPER_REACH_BG_FADE(false, 1, 2);
}

void PlovikPlay::STOP_MUGEN_AMATERASU_REACH_LATER4() {
    FULL_SEMI_HANDLE_HUKKI();
    BONUS_MAIN_START();
}

}  // namespace plovik
