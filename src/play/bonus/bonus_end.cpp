// The last two steps of every bonus, which put the machine back into ordinary play.

#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr float kWinningLineSeconds = 2;  // for which the reels show the hit once more
constexpr float kClearAwaySeconds = 5;

constexpr LocalText kGraphHint{"ココをタップすると拡大表示", "Tap here! You can see wide graph!",
                               "點擊這裡！你可以看到寬顯示屏！", "点击这里！你可以看到宽显示屏！"};

}  // namespace

void PlovikPlay::BONUS_MAIN_END_ENSHUTSU() {
    PAI_FUTOUMEI_ALL();
    PAI_HANTOUMEI_ALL_ATARI();
    NOW_ON_BONUS_FLG = false;
    DISP_LAMP();
    after(kWinningLineSeconds, &PlovikPlay::NORMAL_BGM_START);
    after(kWinningLineSeconds, &PlovikPlay::BONUS_MAIN_END);
}

void PlovikPlay::BONUS_MAIN_END() {
    ALL_REEL_STOP_MJ_BONUS_END();
    after(kClearAwaySeconds, &PlovikPlay::PACHI_TAMA_DELETE);
    SYS_INIT_KAITEN_NUM(DIN_GAME_MODE);
    BONUS_FLOW_FLG = false;
    if (!ALREADY_TAP_BIG_GRAPH_CHANGE_FLG && !GAME_END_FLG_MJ) {
        DSP_TERMINAL_MESSAGE_W(0.1f, 3, 0.76f * VISIBLE_SIZE.height, "↑", local(kGraphHint));
    }
    PAI_FUTOUMEI_ALL();
    DISP_FELMO_KAKUHEN_INFO();
    CHG_Reel_VUK_ALL(FELMO_KAKUHEN_CHU_STS);
    CHANGE_FRAME_RATE(NORMAL_FRAME_RATE);
    director().purgeCachedData();
    ULTRA_DANCE_FLG = false;
}

}  // namespace plovik
