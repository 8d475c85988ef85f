#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr float kRestAfterReachSeconds = 0.3f;

bool isOutOfSpins(const PlovikPlay& play) {
    return play.DIN_GAME_MODE == kRedMode && !play.FELMO_KAKUHEN_CHU_STS &&
           play.SYS_DATA_K_NUM[kRedMode] >= PlovikPlay::DIN_VUK_ST_CHANCE_NUM_1;
}

}  // namespace

void PlovikPlay::ALL_REEL_STOP_MJ() {
    if (LONG_REACH_FLG) {
        after(kRestAfterReachSeconds, &PlovikPlay::NORMAL_BGM_START);
        after(kRestAfterReachSeconds, &PlovikPlay::CHIEN_KAITEN_OFF);
    } else {
        KAITEN_CHU_FLG = false;
    }
    DISP_RUSH_COUNT_INFO();
    if (isOutOfSpins(*this) || CHECK_GAME_END_TIME(DIN_GAME_MODE)) GAME_END_ENTAME_MODE();
}

void PlovikPlay::ALL_REEL_STOP_MJ_BONUS_END() { KAITEN_CHU_FLG = false; }

void PlovikPlay::CHIEN_KAITEN_OFF() { KAITEN_CHU_FLG = false; }

void PlovikPlay::GAME_END_ENTAME_MODE() {
    if (GAME_END_FLG_MJ) return;
    GAME_END_FLG_MJ = true;
    if (EXIT_WIN_OPEN_FLG) DEL_EXIT_WINDOW();
    if (HANDLE_ON_FLG == HandleState::Held) HANDLE_OFF_ANIMATION();
    HANDLE_ON_FLG = HandleState::Locked;
    if (NOW_FREEZE_FLG) STOP_KARA_ATARI_FREEZE_LATER2();  // the result is not shown in the dark

    PlayKIRARIN1_LOOP_STOP();
    BGM_STOP();
    GAME_END_BGM_START();
    SYS_RENEW_SADAMA_NUM_ONLY_DSP(DIN_GAME_MODE);  // a bonus that a save has paid may still be counting up
    DSP_GAME_RESULT();

    // One flush for both, so that no crash can leave a game that is counted and can still be resumed.
    SAVE_GAME_END_MEMORY_DATA();
    INIT_SYSTEM_DATA_MJ();
    USER_DEFAULT.flush();
}

}  // namespace plovik
