#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/plovik_data.h"
#include "common/game_scene.h"
#include "play/states.h"
#include "rules/machine.h"
#include "rules/troupe.h"

namespace plovik {

// The play scene: the machine, the game in progress on it, and everything that shows them.
//
// Its methods are spread over one file to a topic, and are declared here in the same order, each group with the
// members that it keeps. Many names are romanised Japanese; docs/architecture.md has the glossary.
class PlovikPlay : public GameScene {
public:
    // ======== core/ ========

    // ---- scene.cpp: creation, set-up and the main loop
    int DIN_GAME_MODE = kRedMode;
    Plovik_Data DATA_CATALOG;
    float REACH_FRAME_RATE = 30;

    static ScenePtr createScene();
    void setPlaymode(int mode);

    // ---- board.cpp: the cabinet, and the layout that everything else is placed by
    static constexpr std::array DARK_UI_OPA{0, 200, 140, 100, 0};  // levels of shade
    float TOP_BNR_AREA_VSZ = 0;                                    // height kept free above the top bar
    float DSP_BTM_AREA_VSZ = 0;                                    // the bottom area: its height,
    float DSP_BTM_AREA_CY = 0;                                     // its tray line
    float DSP_BTM_AREA_TOP_Y = 0;                                  // and its top edge
    float MID_AREA_VSZ = 0;     // the space between top bar and bottom area: its height
    float MID_AREA_CY = 0;      // and its centre
    float MID_PANEL_Y = 0;      // where the roulette and the result buttons stand
    float MAIN_VST_Y = 0;       // centre of the reel window,
    float MAIN_VST_DOWN_Y = 0;  // and of the lowered one
    Size REEL_AREA_SIZE;
    std::array<float, 3> REEL_ROW_Y{};    // top, middle, bottom
    std::array<float, 3> REEL_COL_X{};    // left, centre, right
    std::array<float, 3> GYOGUN_ROW_Y{};  // gyogun, "school of fish": the rows that it sweeps along
    float GYOGUN_CELL_H = 0;
    float HANDLE_AREA_SZ = 0;
    float HANDLE_POS_X = 0, HANDLE_POS_Y = 0;
    Size HANDLE_EFF_SIZE;
    float HANDLE_EFF_X = 0, HANDLE_EFF_Y = 0;
    Ref<Sprite> HANDLE_Sp, HANDLE_BASE_Sp;
    Ref<Sprite> POCHI_BTN_EFF1_Sp;                         // pochi, "click": the effect holder on the push button,
    Ref<Sprite> POCHI_BTN_VINT_Sp;                         // the button itself
    Ref<Sprite> POCHI_BTN_COVER1_Sp, POCHI_BTN_COVER2_Sp;  // and the two leaves of its shutter
    Ref<Sprite> NIJI_LAMP_ON_Sp;                           // niji, "rainbow": the top lamp
    std::array<Ref<Sprite>, 7> NIJI_SIX_LAMP_Sp;           // and its segments
    static constexpr int NIJI_MAIN_OFF_OPA = 0, NIJI_MAIN_ON_OPA = 180;
    static constexpr int NIJI_SIX_OFF_OPA = 0, NIJI_SIX_ON_OPA = 255;

    // ---- input.cpp: touches and the back key
    bool ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = false;  // the player has found out that the graph can be enlarged
    int TAP_NUM_GRAPH_CHG = 0;

    // ---- handle.cpp: the launch handle
    HandleState HANDLE_ON_FLG = HandleState::Off;
    HandleState BF_HANDLE_ON_FLG = HandleState::Off;  // before a presentation locked it

    // ---- game_start.cpp: the machine's settings, and a new or resumed game
    bool FELMO_KAKUHEN_CHU_STS = false;     // kakuhen: the probability-up state
    bool BF_FELMO_KAKUHEN_CHU_STS = false;  // that state before the current hit
    Odds FELMO_KAKUHEN_CHU_3_MODE = Odds::ProbabilityUp;
    int SYS_SETTING_A_KAKUHEN = 0;   // hidden settings, 1 to 5: the share of probability-up hits,
    int SYS_SETTING_B_ROULET = 0;    // the roulette
    int SYS_SETTING_C_BAKEMONO = 0;  // and the candy rush (bakemono, "monster")
    int BONUS_DEDAMA = 0;            // dedama, "balls paid out": by one bonus
    int BONUS_TTL_ROUND = 0;
    int KON_TAMA = 0;           // balls that one dropped ball stands for
    int BONUS_TAMA_SP_NUM = 0;  // balls dropped

    // ---- held_spins.cpp: the lamps of the spins that wait (horyu)
    int DIN_LAMP_PIKA_NUM_MJ = 0;  // spins held

    // ---- lottery.cpp: drawing a spin and setting it off
    bool KAITEN_CHU_FLG = false;         // kaiten, "spin": one is on the reels
    bool ATARI_FLG_MJ = false;           // atari, "hit": it is one
    bool NOW_KAKUHEN_ATARI_FLG = false;  // a probability-up hit
    Presentation NOW_REACH_TYPE = Presentation::None;
    bool LONG_REACH_FLG = false;

    // ---- counters.cpp: the counts of the game, the ball balance and its graph samples
    PerMode<int> SYS_DATA_ATARI_NUM{};          // hits
    PerMode<int> SYS_DATA_K_NUM{};              // spins since the last hit
    PerMode<int> SYS_DATA_TTL_K_NUM{};          // spins
    PerMode<int> SYS_DATA_TTL_YOYAKU{};         // yoyaku, "reservation": accepted entries
    PerMode<int> SYS_DATA_SADAMA_NUM{};         // sadama: the balance, balls won less balls spent
    PerMode<int> SYS_DATA_SADAMA_SYOUHI_NUM{};  // syouhi, "spent"
    PerMode<int> SYS_DATA_HORYU_REN_NUM{};      // the streak of hits
    PerMode<int> SYS_DATA_HORYU_REN_NUM_MAX{};
    PerMode<int> SYS_DATA_YAMI_CUT_NUM{};
    int SYS_DATA_ATARI_BAKEMONO_SET_NUM = 0;     // candy rushes entered
    int SYS_DATA_ATARI_BAKEMONO_CNT_NUM = 0;     // hits that they forced
    int NOW_RUSH_I_NUM = 0, NOW_RUSH_B_NUM = 0;  // those two, for the records

    // ---- clock.cpp: the parlour clock and the end of the game
    bool GAME_END_FLG_MJ = false;

    // ---- saved_game.cpp: suspending and resuming (chudan)

    // ---- records.cpp: lifetime records and the ranking
    PerMode<int> SYS_P_DATA_TOTAL_PLAY_NUM{};

    // ---- leaving.cpp: to the title, to the collection and to the background
    bool POPSCENE_NOW_FLG = false;       // the scene is being left: no spin, sound or song starts
    bool ZUKAN_FUNC_OPEN_FLG = false;    // zukan, "picture book": the collection can be visited
    bool PUSH_ZUKAN_GO_NOW_FLG = false;  // and is being visited

    void PPLAY_BG_JOB();
    void PPLAY_FG_JOB();

    // ======== reels/ ========

    // ---- strips.cpp: the three strips and their symbols

    // ---- spin.cpp: the step machine

    // ---- outcome.cpp: what the reels stop on (deme)

    // ---- revival.cpp: misses that turn into hits
    bool NOW_FREEZE_FLG = false;

    // ---- symbol effects

    // ---- goddess_reach.cpp

    // ======== bonus/ ========

    // ---- hit_flash.cpp: the confirmation of a hit (kyuin, its sound; peka, its flash)
    void KYUIN_PEKA();
    void KYUIN_Black();
    void KYUIN_White();
    void White_Blink(float waitSeconds, float stepSeconds);
    void CF_White_Blink();

    // ---- bonus_start.cpp: what a hit decides, and the opening show (enshutsu)
    bool BONUS_FLOW_FLG = false;                  // from the start of a bonus to its end
    bool NOW_ON_BONUS_FLG = false;                // from its music to its closing show
    bool ULTRA_DANCE_FLG = false;                 // the caped rabbit dances
    Odds ROULET_STOP_TYPE = Odds::ProbabilityUp;  // what the roulette will announce
    int BONUS_SONG_NO = 0;

    void BONUS_MAIN_START();
    Odds GET_KAKUHEN_STEPUP_PTN() const;
    void BONUS_PI_MOVE_START();  // the symbols (pai) make way for the frogs
    void BONUS_ENSHUTSU_START();
    void BONUS_ROUND_X_ANIMATION_SETTING();
    void START_FELMO_BONUS_MOVIE();
    void BGM_EMERGENCY_START();
    void DELETEBackGround_VUK();

    // ---- bonus_end.cpp: back to ordinary play
    void BONUS_MAIN_END_ENSHUTSU();
    void BONUS_MAIN_END();

    // ---- candy_rush.cpp (konpeito, a sugar candy)
    int SYS_KONPEI_CHANCE_NUM = 0;     // spins left, each a certain hit
    int KONPEITO_MODE = 0;             // the rush that this bonus has drawn; 0 for none
    bool NOW_KONPEI_RUSH_FLG = false;  // this bonus belongs to a rush, new or not

    int GET_KONPEITO_MODE() const;
    void SET_KONPEITO_NUM(int candyMode);

    // ---- payout.cpp: the stream of balls (tama), and its booking
    bool BONUS_PAY_PENDING_FLG = false;        // a hit has been shown and not yet paid
    PerMode<int> SYS_DATA_SADAMA_NUM_BONUS{};  // the running balance shown meanwhile
    int PACHI_TAMA_NO = 0;                     // balls dropped so far
    int DIN_ROUND_NO = 0;                      // the round that begins next
    std::vector<int> ROUND_TAMA_NO;            // the first ball of each round

    void ChipMunk_TamaControll();
    void PACHI_TAMA_A_CTRL();
    void PACHI_TAMA_B_CTRL();
    void PACHI_TAMA_B_CTRL_KARA();  // kara, "empty": a step without a ball
    void PACHI_TAMA_DELETE();
    void SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode);
    void BONUS_CHUDAN_FLOW();  // pays a pending bonus at once; needs the counters, the clock and the graph samples

    // ---- ball_case.cpp: the "dollar box" that catches the payout
    Ref<Sprite> DOLL_BOX_Sp, DOLL_BOX_FR_Sp;  // its back and its front
    Vec2 DOLL_BOX_SHOW_POS, DOLL_BOX_HIDE_POS, DOLL_BOX_OUT_POS;

    void ChipMunk_MakeDollBox();
    void DSP_DOLL_BAKO_ANIMATION();
    void DEL_DOLL_BAKO_ANIMATION();
    void DEL_DOLL_BAKO_ANIMATION_AFTER();

    // ---- frog_man.cpp (kaeru, "frog"; bikkuri, "surprised"; buru buru, "trembling")
    std::array<int, 3> KAERU_MAN_STS{};  // his announcement of a coming hit
    float KAERU_MAN_SCALE = 0, KAERU_MAN_POS_X = 0, KAERU_MAN_POS_Y = 0;
    float KAERU_MAN_HIDE_X = 0, KAERU_MAN_HIDE_Y = 0;
    std::array<float, 5> KAERU_MAN_STOP_X{};  // the stops of that announcement
    static constexpr int kFrogManBonusStop = 5;
    Vec2 KAERU_MAN_MOUTH_POS, KAERU_MAN_TAMA_IMPULSE;

    void MAKE_KAERU_MAN();
    void DSP_KAERU_MAN();
    void DSP_KAERU_MAN_MODE(int stop);
    void OUT_KAERU_MAN();
    void DEL_KAERU_MAN();
    void CHG_KAERU_NORMAL();
    void CHG_KAERU_BIKKURI();
    void KAERU_SWEAT_START();
    void KAERU_SWEAT_STOP();
    void KAERU_BURU_BURU_MAIN();
    void KAERU_BURU_BURU(float waitSeconds);

    // ---- frog_monster.cpp: who pays out during a candy rush
    float MONSTER_SCALE = 0, MONSTER_POS_X = 0;
    float MONSTER_POS_Y = 0, MONSTER_SHOW_Y = 0;  // hidden and shown
    Vec2 MONSTER_MOUTH_POS, MONSTER_TAMA_IMPULSE;

    void MAKE_KAERU_MONSTER();
    void DSP_KAERU_MONSTER();
    void OUT_KAERU_MONSTER();
    void MONSTER_IMAGE_CHANG(int face);
    void MONSTER_SWEAT_START();
    void MONSTER_SWEAT_STOP();
    void MONSTER_BURU_BURU_MAIN();
    void MONSTER_BURU_BURU(float waitSeconds);

    // ---- backdrop.cpp: the picture scroll behind the reels (makimono)
    void MAKIMONO_START();
    void CHANGE_SUPER_REACH_BG_FADE(bool isDim, float waitSeconds, float seconds);
    void FADE_ALL_MAKIMONO_BASE(bool isShown, float waitSeconds, float seconds);  // its pictures
    void FADE_ALL_MAKIMONO_NEGA(bool isShown, float waitSeconds, float seconds);  // and their overlays

    // ---- bonus_scroll.cpp: the scroll that the dancers step out of, and back into
    void BONUS_MAKIMONO_START();
    void BONUS_MAKIMONO_FINISH();
    void DEL_BONUS_MAKIMONO();

    // ---- dancers.cpp
    PerDancer<DancerKind> DANCE_CHARA_KIND{};
    PerDancer<int> DANCE_CHARA_DANCE_NO{};  // 1 and 2 for frogs, 3 and 4 for rabbits
    PerDancer<int> DANCE_CHARA_VARIANT{};

    void BONUS_MAKIMONO_CHARA_SET();
    void DANCE_ANIMATION_CONFIG();
    void DANCE_CHARA_ACTION_LATER();
    void DANCE_CHARA_ACTION(int dance, int variant, Sprite& dancer);
    void DARKD_CHARA_ACTION(int dance, int variant, Sprite& dancer);
    void DARK_DANCE_ON_OFF(bool isDark);
    void FADE_OFF_DANCE_CHARA_ALL(float waitSeconds, float seconds);
    void DELETE_DANCE_CHARA_ALL();

    // ---- capsule.cpp: the prize capsule (gacha)
    CapsuleState GACHA_CAPSULE_STS = CapsuleState::None;
    bool GACHA_OPEN_BUSY_FLG = false;            // a request to open it is in hand
    bool NOW_GACHA_CAPLULE_IS_OPEN_FLG = false;  // its reveal is on screen

    // ---- collection_records.cpp

    // ---- push_button.cpp (ose, "push!")
    Latch OSE_BTN_STANDBY_FLG = Latch::Clear;
    Latch OSE_BTN_PUSH_BEGIN_FLG = Latch::Clear;
    bool OSE_BTN_ROULET_FLG = false;  // it is armed for the roulette, not for the endless reach

    // ---- endless_reach.cpp (mugen)

    // ---- goddess.cpp (Himiko)

    // ---- hibiscus.cpp

    // ---- roulette.cpp

    // ---- particles.cpp
    int FIRE_BALL_COLOR_NO = 0;

    // ---- top_lamps.cpp

    // ---- sounds.cpp

    // ---- music.cpp
    bool NOW_BGM_PLAY_FLG = false;
    int NOW_BGM_NO = 0;            // the song that plays; -1 after a stop
    float REEL_BGM_BEAT = 0.208f;  // seconds to a beat of the reach song, which the symbols bounce to

    // ======== screen/ ========

    // ---- top_bar.cpp
    float TOP_AREA_VSZ = 0, TOP_AREA_CY = 0, TOP_AREA_BTM_Y = 0;  // height, centre line and bottom edge
    Vec2 CAMERA_BTN_POS;

    // ---- counter_panel.cpp

    // ---- display_texts.cpp

    // ---- graph_panel.cpp
    bool GRAPH_BIG_STATUS_FLG = false;

    // ---- graph_drawing.cpp

    // ---- notices.cpp

    // ---- result.cpp

    // ---- sharing.cpp
    bool POP_WIN_OPEN_FLG = false;  // a share from the result screen waits for its answer, or a pop-up is open

    void RCV_TwitterResponceAndroid(int code);

    // ---- menu.cpp: the in-play menu
    bool EXIT_WIN_OPEN_FLG = false;
    bool EXIT_WIN_REQ_FLG = false;  // the player asked for it, so it shows the row of products
    bool EXIT_MENU_LOCK = false;    // presses are ignored

    // ---- settings_panel.cpp
    bool SWITCH_ON_AUTO_CAPSULE_NOW_FLG = false;  // switched on during this visit of the panel
    bool SWITCH_ON_SHURI_SW_NOW_FLG = false;

    // ---- help_panel.cpp

    // ---- gift_window.cpp

    // ======== dormant/plovik_play/: nothing in the game calls these ========
};

}  // namespace plovik
