/*
 * Prepares the play state when a game opens, either by restoring a suspended game or by starting a
 * fresh one. SYS_RENEW_INIT_ALL_DATA runs the steps in order, with the clock set last of the game
 * figures because it depends on them. A fresh border line is stored as soon as it is drawn, so
 * that a resumed game reads the same one back.
 */
#include "common/records.h"
#include "common/stored_keys.h"
#include "play/game_keys.h"
#include "play/plovik_play.h"
#include "rules/lottery.h"

namespace plovik {
namespace {

constexpr StoredFamily<int> kBorderLine{"SYS_BORDER_LINE_BASE_%d", 14};
constexpr StoredFamily<int> kMeanEntryCost{"SYS_BORDER_LINE_NUM_%d", PlovikPlay::kFallbackEntryCost};

// The scene is new, so every count already stands at 0.
void startNewGame(PlovikPlay& play) {
    // The graph opens with one sample of 0, and the size of 1 below agrees with what addSample
    // would work out for it.
    play.VC_100 = {0};
    play.LATEST_H_CNT_SZ = 1;
    play.NotRestoreHoryuLAMP();
    play.INIT_DEME_DAISANGEN();
    play.SET_BORDER_LINE_DATA();

    // Red and gold open in the probability-up state, where hits are drawn at SPEC_KAKURITSU_33.
    // The other modes open on SPEC_KAKURITSU_222.
    const bool startsUp = play.DIN_GAME_MODE == kRedMode || play.DIN_GAME_MODE == kGoldMode;
    play.FELMO_KAKUHEN_CHU_STS = play.BF_FELMO_KAKUHEN_CHU_STS = startsUp;
    play.FELMO_KAKUHEN_CHU_3_MODE = startsUp ? Odds::ProbabilityUp : Odds::NormalA;
    play.INIT_DESIDE_SETTING();
}

}  // namespace

void PlovikPlay::SYS_RENEW_INIT_ALL_DATA(int mode) {
    INIT_START_GAME_DATA();
    INIT_VUK_MACHINE_SETTING();

    // The flag is stored per mode, so a game left in one mode does not make another resume.
    CHUDAN_FLG_MJ[mode] = keys::kResumable(mode).read() != 0;
    if (CHUDAN_FLG_MJ[mode]) {
        RESTORE_SYSTEM_DATA_MJ();
        RESTORE_BORDER_LINE_DATA();
    } else {
        startNewGame(*this);
    }
    // A stored error is only reported here, and the game goes on; 0 means there is none.
    if (const int error = keys::kSystemError.read()) {
        trace("PlovikPlay::SYS_RENEW_INIT_ALL_DATA() SYSTEM_ERROR_NO=[%d] !!!!!!", error);
    }

    INIT_TIME_STAMP(CHUDAN_FLG_MJ[mode]);
    ZUKAN_FUNC_OPEN_FLG = keys::kCollectionOpen.read();
    CHANGE_FRAME_RATE(NORMAL_FRAME_RATE);
}

// Of the lifetime records, only the number of games matters before this one ends.
void PlovikPlay::INIT_START_GAME_DATA() {
    SYS_P_DATA_TOTAL_PLAY_NUM[DIN_GAME_MODE] = readRecords(DIN_GAME_MODE).SYS_P_DATA_TOTAL_PLAY_NUM;
}

void PlovikPlay::INIT_VUK_MACHINE_SETTING() {
    SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = SPEC_KAKURITSU_33;
    SPEC_ATARI_KAKURITSU_222 = SPEC_KAKURITSU_222;
    SPEC_ATARI_KAKURITSU_333 = SPEC_KAKURITSU_333;
}

// Called for a new game but not for a resumed one. The three settings are separate draws, stored
// under the mode's own keys with a single flush.
void PlovikPlay::INIT_DESIDE_SETTING() {
    SYS_SETTING_A_KAKUHEN = drawSetting();
    SYS_SETTING_B_ROULET = drawSetting();
    SYS_SETTING_C_BAKEMONO = drawSetting();
    keys::kSettingA(DIN_GAME_MODE).write(SYS_SETTING_A_KAKUHEN);
    keys::kSettingB(DIN_GAME_MODE).write(SYS_SETTING_B_ROULET);
    keys::kSettingC(DIN_GAME_MODE).write(SYS_SETTING_C_BAKEMONO);
    USER_DEFAULT.flush();
}

void PlovikPlay::SET_BORDER_LINE_DATA() {
    SYS_BORDER_LINE_BASE = drawBorderLine();
    SYS_BORDER_LINE_NUM = meanEntryCost(SYS_BORDER_LINE_BASE);
    kBorderLine(DIN_GAME_MODE).write(SYS_BORDER_LINE_BASE);
    kMeanEntryCost(DIN_GAME_MODE).write(SYS_BORDER_LINE_NUM);
    USER_DEFAULT.flush();
}

// The keys depend on DIN_GAME_MODE, which must already be set.
void PlovikPlay::RESTORE_BORDER_LINE_DATA() {
    SYS_BORDER_LINE_BASE = kBorderLine(DIN_GAME_MODE).read();
    SYS_BORDER_LINE_NUM = kMeanEntryCost(DIN_GAME_MODE).read();
}

int PlovikPlay::BONUS_DEDAMA_DATA_FELMO() {
    KON_TAMA = 5;
    BONUS_DEDAMA = 1500;
    BONUS_TTL_ROUND = 16;
    // 1500 / 5 = 300. This is an integer division, so KON_TAMA must not be 0, and a value that
    // does not divide BONUS_DEDAMA evenly would lose the remainder.
    BONUS_TAMA_SP_NUM = BONUS_DEDAMA / KON_TAMA;
    return BONUS_TAMA_SP_NUM;
}

}  // namespace plovik
