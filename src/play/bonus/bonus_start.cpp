// The start of a bonus. All that the hit has earned is decided and stored at once; the show only reveals it.

#include "play/game_keys.h"
#include "play/plovik_play.h"
#include "rules/bonus_odds.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// The timeline, in seconds after the hit.
constexpr float kScrollAt = 2;
// With the scroll at 2 s, the payout falls at 7 s and the frogs at 6 s. Both follow from
// kScrollAt, so moving the scroll moves the whole show and keeps its gaps.
constexpr float kPayoutAt = kScrollAt + 5;
constexpr float kFrogsAt = kPayoutAt - 1;

constexpr int kCapedRabbitOdds = 3;

// Must run after decideCandyRush, because it reads the NOW_KONPEI_RUSH_FLG set there. The odds
// stay at ProbabilityUp when the hit came with NOW_KAKUHEN_ATARI_FLG set or a rush is on.
// Otherwise a normal hit number draws them, and a number of another sort is logged and keeps
// ProbabilityUp.
void decideNextOdds(PlovikPlay& play) {
    Odds odds = Odds::ProbabilityUp;
    if (!play.NOW_KAKUHEN_ATARI_FLG && !play.NOW_KONPEI_RUSH_FLG) {
        if (isNormalHitNumber(play.ATARI_NUMBER_PTN_MJ)) {
            // This is the one branch here that writes ROULET_STOP_TYPE; on the others it keeps its
            // earlier value.
            odds = play.ROULET_STOP_TYPE = play.GET_KAKUHEN_STEPUP_PTN();
        } else {
            trace("PlovikPlay::BONUS_MAIN_START() 来ないはず FELMO_KAKUHEN_CHU_STS=[%d] FELMO_KAKUHEN_CHU_3_MODE=[%d]",
                  play.FELMO_KAKUHEN_CHU_STS, static_cast<int>(play.FELMO_KAKUHEN_CHU_3_MODE));
        }
    }
    // The flag is derived from the mode, so the two always agree. Both are written under keys of
    // the current game mode and flushed together.
    play.FELMO_KAKUHEN_CHU_3_MODE = odds;
    play.FELMO_KAKUHEN_CHU_STS = odds == Odds::ProbabilityUp;
    keys::kProbabilityUp(play.DIN_GAME_MODE).write(play.FELMO_KAKUHEN_CHU_STS);
    keys::kOdds(play.DIN_GAME_MODE).write(odds);
    play.USER_DEFAULT.flush();
}

void showHitNumber(PlovikPlay& play) {
    // The hit number counts from 1 and the mark from 0, so a 7 is passed as 6.
    // BF_FELMO_KAKUHEN_CHU_STS is not touched by decideNextOdds, which makes the mark independent
    // of the odds just drawn.
    if (isSymbol(play.ATARI_NUMBER_PTN_MJ)) {
        play.DSP_HIT_NO_MARK_IN_BONUS(play.ATARI_NUMBER_PTN_MJ - 1, play.BF_FELMO_KAKUHEN_CHU_STS, kFrogsAt);
    } else {
        trace(
            "PlovikPlay::BONUS_MAIN_START() DSP_HIT_NO_MARK_IN_BONUS REAL_ATARI_NO=[%d] ATARI_NUMBER_PTN_MJ=[%d] "
            "BF_FELMO_KAKUHEN_CHU_STS=[%d] 異常!!!!!!!!!!!",
            play.REAL_ATARI_NO, play.ATARI_NUMBER_PTN_MJ, play.BF_FELMO_KAKUHEN_CHU_STS);
    }
}

void startLampChase(PlovikPlay& play) {
    constexpr std::array kStepSeconds{0.05f, 0.1f, 0.2f, 0.3f, 0.4f};
    const bool isOneWay = oneIn(2);
    const float stepSeconds = kStepSeconds[randomBelow(std::ssize(kStepSeconds))];
    if (isOneWay) {
        play.PACHI_TOP_LMP_RELAY_START(stepSeconds);
    } else {
        play.PACHI_TOP_LMP_RELAY_START_OUFUKU(stepSeconds);
    }
}

}  // namespace

// Nothing happens once GAME_END_FLG_MJ is set. Otherwise the rush comes first, because the odds
// and the caped rabbit both depend on it, and the results are fixed before the first timed step is
// queued.
void PlovikPlay::BONUS_MAIN_START() {
    if (GAME_END_FLG_MJ) return;
    decideCandyRush();
    decideNextOdds(*this);
    // The one-in-three draw is made only for a lucky seven outside a rush, as the conditions
    // short-circuit. The dancers take their pictures from this flag, so it has to be settled
    // before they are added.
    ULTRA_DANCE_FLG = !NOW_KONPEI_RUSH_FLG && ATARI_NUMBER_PTN_MJ == kLuckySeven && oneIn(kCapedRabbitOdds);
    DESIDE_BONUS_SONG_NO();
    BONUS_FLOW_FLG = true;

    LAMP_CHIKA_STOP();
    DARK_UI_STANBY(5);
    DELETEBackGround_VUK();
    DEL_LAMP();
    BONUS_MAKIMONO_CHARA_SET();
    showHitNumber(*this);

    // A bonus that a save has already paid no longer keeps the player from cashing out.
    afterUnlessEnded(kScrollAt, &PlovikPlay::FANFARE_1_SE_START);
    afterUnlessEnded(kScrollAt, &PlovikPlay::BONUS_MAKIMONO_START);
    afterUnlessEnded(kFrogsAt, &PlovikPlay::BONUS_PI_MOVE_START);
    afterUnlessEnded(kPayoutAt, &PlovikPlay::BONUS_BGM_START_REAL);
    afterUnlessEnded(kPayoutAt, &PlovikPlay::BONUS_ENSHUTSU_START);
}

Odds PlovikPlay::GET_KAKUHEN_STEPUP_PTN() const { return drawOddsAfterNormalHit(SYS_SETTING_B_ROULET); }

void PlovikPlay::BONUS_PI_MOVE_START() {
    PAI_FADE_ZENTOUMEI_ALL(0.5f);
    DEL_HINOTAMA();
    CHG_KAERU_BIKKURI();
    if (NOW_KONPEI_RUSH_FLG) {
        OUT_KAERU_MAN();
        DSP_KAERU_MONSTER();
    } else {
        DSP_KAERU_MAN_MODE(kFrogManBonusStop);
    }
    // This test is narrower than the one above. NOW_KONPEI_RUSH_FLG also holds while an older rush
    // runs on, whereas KONPEITO_MODE differs from kNoCandyRush only if this very hit has won one.
    if (KONPEITO_MODE != kNoCandyRush) {
        BGM_EMERGENCY_START();
        VIB_GO();
    }
}

void PlovikPlay::BONUS_ENSHUTSU_START() {
    DEL_LAMP();
    DEL_ATARI_EFF_ALL_ATARI();
    DSP_DOLL_BAKO_ANIMATION();
    BONUS_ROUND_X_ANIMATION_SETTING();
    ChipMunk_TamaControll();
    BLINK_UI_START(0.2f);
    startLampChase(*this);
    START_FELMO_BONUS_MOVIE();
}

void PlovikPlay::BONUS_ROUND_X_ANIMATION_SETTING() { DIN_ROUND_NO = 1; }

void PlovikPlay::START_FELMO_BONUS_MOVIE() { SHOW_ROUND_TXT(); }

// __func__ hands over this method's own name, so renaming the method changes what playEffect
// receives.
void PlovikPlay::BGM_EMERGENCY_START() { playEffect(__func__, "nc96621_LVL6"); }

// The backgrounds of a sibling machine, which this one never builds. Three of them would stay through a bonus.
void PlovikPlay::DELETEBackGround_VUK() {
    // These three are looked up only for the log and left in place; removal is for the tags in
    // kScenery.
    constexpr int kBackground0 = 40000, kBackground2 = 40003, kBackground3 = 40020;
    constexpr std::array kScenery{40001, 40005, 40008};
    if (child(kBackground0)) trace("DELETEBackGround_VUK VUK_BG_00_SP DEL OK けさないよ_/_/_/_/_/");
    if (child(kBackground2)) trace("DELETEBackGround_VUK VUK_BG_02_SP DEL OK   けさないよ_/_/_/_/_/");
    if (child(kBackground3)) trace("DELETEBackGround_VUK VUK_BG_03_SP DEL OK  けさないよ_/_/_/_/_/");
    for (const int sceneryTag : kScenery) removeChild(sceneryTag);
}

}  // namespace plovik
