#include "play/plovik_play.h"
#include "rules/parlour_clock.h"

namespace plovik {
namespace {

// A bonus takes this many rounds of this many seconds on the parlour's clock.
constexpr int SPEC_ROUND_16 = 16;
constexpr int SPEC_ROUND_SEC = 13;

constexpr float kRestAfterReachSeconds = 0.3f;
constexpr LocalText kTimeLeft{"残 %0dh %0dm", "LIMIT %0dh %0dm", "剩餘 %0dh %0dm", "剩余 %0dh %0dm"};

void setClock(PlovikPlay& play) {
    play.TOTAL_CLOCK_TIME_SS =
        secondsPlayed(play.SYS_DATA_SADAMA_SYOUHI_NUM[play.DIN_GAME_MODE], play.TOTAL_CLOCK_TIME_SS_BONUS);
}

bool isOutOfSpins(const PlovikPlay& play) {
    return play.DIN_GAME_MODE == kRedMode && !play.FELMO_KAKUHEN_CHU_STS &&
           play.SYS_DATA_K_NUM[kRedMode] >= PlovikPlay::DIN_VUK_ST_CHANCE_NUM_1;
}

}  // namespace

void PlovikPlay::INIT_TIME_STAMP(bool isResumed) {
    if (!isResumed) TOTAL_CLOCK_TIME_SS_BONUS = 0;
    setClock(*this);
}

void PlovikPlay::UPDATE_TIME_STAMP(Booking kind) {
    if (kind == Booking::Payout) TOTAL_CLOCK_TIME_SS_BONUS += SPEC_ROUND_SEC * SPEC_ROUND_16;
    setClock(*this);
}

std::string PlovikPlay::CALC_TIME_STAMP() const {
    const auto [hours, minutes] = timeOfDay(DIN_GAME_MODE, TOTAL_CLOCK_TIME_SS);
    return format(hours < 12 ? "AM %02d:%02d" : "PM %02d:%02d", hours, minutes);
}

std::string PlovikPlay::CALC_TIME_STAMP_REMAIN() const {
    const auto [hours, minutes] = timeLeft(DIN_GAME_MODE, TOTAL_CLOCK_TIME_SS);
    return format(local(kTimeLeft), hours, minutes);
}

bool PlovikPlay::CHECK_GAME_END_TIME(int mode) const { return isClosingTime(mode, TOTAL_CLOCK_TIME_SS); }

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
