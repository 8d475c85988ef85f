#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/plovik_data.h"
#include "common/game_scene.h"
#include "play/reels/reel.h"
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

    // LFT, CTR and RIG are the left, centre and right reel. The window is turned, so on screen they are rows.

    // ---- strips.cpp: the three strips, and putting them on a symbol
    static constexpr int REEL_PAI_NUM = kStripCells;  // pai, "tile": a symbol cell
    float REEL_CELL_H = 0, REEL_STRIP_SCALE = 1;
    float REEL_LFT_X = 0, REEL_CTR_X = 0, REEL_RIG_X = 0;
    float MAIN_VST_OFS_Y = 0;  // offset of the centre display
    Ref<Sprite> REEL_LFT_Sp, REEL_CTR_Sp, REEL_RIG_Sp;
    PerCell<float> REEL_OFST_TBL_LFT{}, REEL_OFST_TBL_CTR{}, REEL_OFST_TBL_RIG{};  // a strip's y at each position
    int REEL_LFT_POS = 1, REEL_CTR_POS = 2, REEL_RIG_POS = 3;
    float YOIN_DEPTH = 0;  // yoin, "lingering": the bounce of a stop

    Reel reel(Side side);
    void MakeInitReel_FELMO_BASE();
    void SET_DEME(int left, int center, int right);  // deme: what the reels show; here the middle row
    void SET_DEME_LFT(int symbol), SET_DEME_CTR(int symbol), SET_DEME_RIG(int symbol);
    static int GET_OFST_FROM_NO_JUN_ME(int symbol);     // jun, "forward": the centre and right strips
    static int GET_OFST_FROM_NO_GAYAKU_ME(int symbol);  // gyaku, "reverse": the left one
    void SETTING_REEL_STOP_YOIN();
    void LFT_REEL_STOP_YOIN(), CTR_REEL_STOP_YOIN(), RIG_REEL_STOP_YOIN();
    void LFT_REEL_STOP_YOIN_SLOW(), CTR_REEL_STOP_YOIN_SLOW(), RIG_REEL_STOP_YOIN_SLOW();

    // ---- symbols.cpp: the cells of the strips and their two looks
    static constexpr float REEL_PAI_SCALE = 0.25f;
    PerCell<Ref<Sprite>> REEL_PAI_LFT_Sp, REEL_PAI_CTR_Sp, REEL_PAI_RIG_Sp;
    SymbolPictures MONSTER_TILE_BATCH, G_SUUJI_BATCH;  // the everyday look: characters and lettering (suuji, "numeral")
    SymbolPictures MONSTER_BIG_BATCH, SUUJI_BATCH;     // the festive look of the probability-up state
    std::array<Ref<SpriteBatch>, 2> PACHI_BALL_BATCH;  // silver, gold
    std::array<Ref<SpriteBatch>, 7> KONPEI_BATCH;
    std::vector<Ref<SpriteBatch>> BG_BATCH_LIST;
    int BACKGROUND_NUM = 0;

    void makeSpriteBatchNode_PACHI_FELMO();
    void MakeInitReel_FELMO(bool isFestive);
    void CHG_Reel_VUK_LFT(bool isFestive), CHG_Reel_VUK_CTR(bool isFestive), CHG_Reel_VUK_RIG(bool isFestive);
    void CHG_Reel_VUK_ALL(bool isFestive);

    // ---- outcome.cpp: what the reels stop on (hazure, "miss")
    Grid REEL_NO_TBL;  // the next stop
    Grid LAST_DEME;    // the spin's last stop, after any revival
    Line ATARI_LINE_PTN_MJ = Line::Miss;
    Line STOP_ATARI_LINE_PTN = Line::Miss;  // the line that a revival will complete
    Line KYUIN_TYPE = Line::Upper;          // the line as first drawn, which picks the hit sound
    int ATARI_NUMBER_PTN_MJ = 0;            // the number of the hit or reach
    int REAL_ATARI_NO = 0;                  // that number as first drawn
    int SYS_DATA_BF_DEME_LFT0 = 0, SYS_DATA_BF_DEME_LFT1 = 0, SYS_DATA_BF_DEME_LFT2 = 0;  // the outcome that is saved
    int SYS_DATA_BF_DEME_CTR0 = 0, SYS_DATA_BF_DEME_CTR1 = 0, SYS_DATA_BF_DEME_CTR2 = 0;
    int SYS_DATA_BF_DEME_RIG0 = 0, SYS_DATA_BF_DEME_RIG1 = 0, SYS_DATA_BF_DEME_RIG2 = 0;
    int PIN_MAN_SOU_TYPE_BF = 0;  // saved with it, and always 0

    void INIT_DEME_DAISANGEN();  // the outcome that a new game opens on
    void REEL_CTRL_INIT_FELMO();
    void SET_REEL_NO_TBL_ATARI(), SET_REEL_NO_TBL_STOP_ATARI();
    void SET_REEL_NO_TBL_HAZURE(), SET_REEL_NO_TBL_HAZURE_REACH();
    void CALC_REEL_NO_TBL_ATARI_DEME();
    void SET_CTR_12(int top);
    static int GET_1CEL_UE_CTR(int top);        // ue, "up"
    void CHANGE_CTR_RIG(), CHANGE_RIG_1KOMA();  // koma, "cell"
    bool CHECK_ATARI_DEME() const, CHECK_REACH_DEME() const;
    int GET_REACH_PTN() const;
    void SET_LAST_DEME();

    // ---- spin_plan.cpp: the phases of a spin, and the placement that makes it end on the outcome
    PerPhase<float> REEL_STEP_TIME_LFT{}, REEL_STEP_TIME_CTR{}, REEL_STEP_TIME_RIG{};
    PerPhase<int> REEL_PHASE_LEN_LFT{}, REEL_PHASE_LEN_CTR{}, REEL_PHASE_LEN_RIG{};
    PerPhase<int> REEL_PHASE_END_LFT{}, REEL_PHASE_END_CTR{}, REEL_PHASE_END_RIG{};
    int REEL_SET_STEP_LFT = 0, REEL_SET_STEP_CTR = 0, REEL_SET_STEP_RIG = 0;     // steps before the placement
    int REEL_REST_STEP_LFT = 0, REEL_REST_STEP_CTR = 0, REEL_REST_STEP_RIG = 0;  // and after it
    float REEL_STOP_WAIT = 0;                                                    // from a miss to the next spin

    void REEL_SETTING_INIT();
    void REEL_SETTING_NORMAL_SHORT(), REEL_SETTING_CENTER_LONG();
    int GET_LFT_TOP() const, GET_CTR_TOP() const, GET_RIG_TOP() const;
    void CALC_REEL_LFT(), CALC_REEL_CTR(), CALC_REEL_RIG();
    void CALC_HAZURE_LFT(), CALC_HAZURE_CTR(), CALC_HAZURE_RIG();

    // ---- spin.cpp: the step machine
    int REEL_LFT_STEP = 0, REEL_CTR_STEP = 0, REEL_RIG_STEP = 0;
    bool REEL_LFT_RUN_FLG = false, REEL_CTR_RUN_FLG = false, REEL_RIG_RUN_FLG = false;
    int GYOGUN_DRAW_NO = 0;  // the school of fish passes when this is 1

    void REEL_LFT_START(), REEL_CTR_START(), REEL_RIG_START();
    void REEL_CTRL_LFT(), REEL_CTRL_CTR(), REEL_CTRL_RIG();
    void REEL_MOV_LFT_N1(float seconds), REEL_MOV_CTR_N1(float seconds), REEL_MOV_RIG_N1(float seconds);

    // ---- stops.cpp: what follows a reel's last step
    void REEL_LFT_END(), REEL_CTR_END(), REEL_RIG_END();
    void REEL_CTR_END_REACHE_3();  // after a re-spin
    void REEL_CTR_END_ATARI_START();

    // ---- revival.cpp: misses that turn into hits (stop kara atari, "from a stop to a hit"), by a slide (suberi)
    int SUBERI_REST_NUM = 0, SUBERI_TOTAL_NUM = 0;
    float SUBERI_TIME = 0;

    // Arms the next step of a presentation, which is left out if the game has ended by then.
    void afterUnlessEnded(float seconds, void (PlovikPlay::*step)());
    void startRevival();
    // Brings the music, lamps and symbols to rest as a miss would.
    void feignMiss();
    void STOP_KARA_ATARI(), STOP_KARA_ATARI_STEPUP_KAKUHEN(), STOP_KARA_ATARI_HIBIS_SUPER();
    void STOP_KARA_ATARI_ZENKAITEN(), STOP_KARA_ATARI_GYAKUKAITEN();  // full and reverse rotation: never drawn
    void STOP_KARA_ATARI_REEL_MOVE();
    static int GET_ZURASI_NUM(int fromSymbol, int toSymbol);  // zurashi, "shift"
    void REEL_CTRL_CTR_SUBERI();
    void REEL_MOV_CTR_SUBERI(float seconds);

    // ---- freeze.cpp: the revival by a power cut
    bool NOW_FREEZE_FLG = false;

    void STOP_KARA_ATARI_FREEZE();
    void STOP_KARA_ATARI_FREEZE_LATER(), STOP_KARA_ATARI_FREEZE_LATER2(), STOP_KARA_ATARI_FREEZE_LATER3();
    void FREEZE_GRAPH_ON_OFF(bool isOn);
    void FREEZE_SLUMP_GRAPH();
    void FREEZE_DIGIT_ON_OFF(bool isOn, float waitSeconds, float seconds);

    // ---- respin.cpp: all three reels run again (mugen, "endless") and stop on a probability-up hit
    bool RE_ROTATION_STOP_FLG = false;
    float MUGEN_MV_TIME = 0;  // seconds to a cell

    void RE_ROTATION_KAKUHEN_ATARI(), RE_ROTATION_STOP();
    void REEL_CTRL_LFT_MUGEN_FELMO(), REEL_CTRL_CTR_MUGEN_FELMO(), REEL_CTRL_RIG_MUGEN_FELMO();
    void REEL_CTRL_LFT_MUGEN_FELMO_END(), REEL_CTRL_CTR_MUGEN_FELMO_END(), REEL_CTRL_RIG_MUGEN_FELMO_END();
    void MUGEN_MV_TIME_FAST(), MUGEN_MV_TIME_FAST1(), MUGEN_MV_TIME_FAST2();
    void MUGEN_MV_TIME_SLOW(), MUGEN_MV_TIME_SLOW1(), MUGEN_MV_TIME_SLOW2();

    // ---- symbol_opacity.cpp: futoumei is "opaque", hantoumei "half-transparent", zentoumei "transparent"
    static constexpr int PAI_FUTOUMEI_OPA = 255, PAI_HANTOUMEI_OPA = 80;
    int PAI_FADE_HANTOUMEI_OPA = 0;

    void PAI_FUTOUMEI_LFT(), PAI_FUTOUMEI_CTR(), PAI_FUTOUMEI_RIG(), PAI_FUTOUMEI_ALL();
    void PAI_FUTOUMEI_LFT_NEO(), PAI_FUTOUMEI_CTR_NEO(), PAI_FUTOUMEI_RIG_NEO();  // by a fade
    void PAI_HANTOUMEI_LFT_NEO(bool fades), PAI_HANTOUMEI_CTR_NEO(bool fades), PAI_HANTOUMEI_RIG_NEO(bool fades);
    void PAI_HANTOUMEI_LFT(), PAI_HANTOUMEI_RIG();  // all but the symbols of the reach
    void PAI_ZENTOUMEI_LFT(), PAI_ZENTOUMEI_CTR(), PAI_ZENTOUMEI_RIG(), PAI_ZENTOUMEI_ALL();
    void PAI_FADE_ZENTOUMEI_LFT(float seconds), PAI_FADE_ZENTOUMEI_CTR(float seconds);
    void PAI_FADE_ZENTOUMEI_RIG(float seconds), PAI_FADE_ZENTOUMEI_ALL(float seconds);
    void PAI_FADE_HANTOUMEI_LFT(float seconds), PAI_FADE_HANTOUMEI_CTR(float seconds);
    void PAI_FADE_HANTOUMEI_RIG(float seconds), PAI_FADE_HANTOUMEI_ALL(float seconds, int opacity);
    bool CHECK_REACH_FOR_NO_LFT(int symbol) const, CHECK_REACH_FOR_NO_RIG(int symbol) const;

    // ---- symbol_motion.cpp: punyu is the pulse of the reach symbols, hishage the squash of a strip
    void PAI_PUNYU_LFT_START(), PAI_PUNYU_RIG_START(), PAI_PUNYU_LFT_STOP(), PAI_PUNYU_RIG_STOP();
    void PAI_HISHAGE_LFT_START_NEO(), PAI_HISHAGE_CTR_START_NEO(), PAI_HISHAGE_RIG_START_NEO();
    void PAI_HISHAGE_LFT_STOP_NEO(), PAI_HISHAGE_CTR_STOP_NEO(), PAI_HISHAGE_RIG_STOP_NEO();
    void PAI_HISHAGE_ALL_START_NEO(), PAI_HISHAGE_ALL_STOP_NEO();
    void GAMEN_YURASHI_DOON(), GAMEN_YURASHI_DOON_END();  // gamen yurashi, "screen shake"

    // ---- hit_line.cpp: setting off the symbols of a hit
    bool CHECK_REACH_FOR_NO_LFT_ATARI(int symbol) const, CHECK_REACH_FOR_NO_RIG_ATARI(int symbol) const;
    bool CHECK_REACH_FOR_NO_CTR_ATARI(int symbol) const;
    void PAI_HANTOUMEI_LFT_ATARI(), PAI_HANTOUMEI_CTR_ATARI(), PAI_HANTOUMEI_RIG_ATARI(), PAI_HANTOUMEI_ALL_ATARI();
    void ADD_ATARI_EFF_LFT_ATARI(), ADD_ATARI_EFF_CTR_ATARI(), ADD_ATARI_EFF_RIG_ATARI(), ADD_ATARI_EFF_ALL_ATARI();
    void DEL_ATARI_EFF_LFT_ATARI(), DEL_ATARI_EFF_CTR_ATARI(), DEL_ATARI_EFF_RIG_ATARI(), DEL_ATARI_EFF_ALL_ATARI();

    // ---- fire_balls.cpp: flames and stars behind the symbols (kiguu, "odd or even"; hinotama, "fire orb")
    FireBallKind FIRE_BALL_KIND = FireBallKind::FireBar;
    int STAR_BALL_TEX_NO = 0;

    void drawFireBallLook();
    void Start_Fire_Ball_EFFECT_LFT(), Start_Fire_Ball_EFFECT_CTR(), Start_Fire_Ball_EFFECT_RIG();
    void Start_Fire_Ball_EFFECT_LFT_KIGUU(), Start_Fire_Ball_EFFECT_CTR_KIGUU(), Start_Fire_Ball_EFFECT_RIG_KIGUU();
    void Start_Fire_Ball_EFFECT_ALL_KIGUU();
    void End_Fire_EFFECT_CTR(), End_Fire_EFFECT_ALL();
    void ADD_EFF_SUJI(Node& numberGrid);
    void DEL_HINOTAMA(), DEL_HINOTAMA_CTR();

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

    // ---- tile_effects.cpp: older forms of the symbol effects
    void PAI_HISHAGE_LFT_START(), PAI_HISHAGE_CTR_START(), PAI_HISHAGE_RIG_START();
    void PAI_HISHAGE_LFT_STOP(), PAI_HISHAGE_CTR_STOP(), PAI_HISHAGE_RIG_STOP();
    void PAI_HANTOUMEI_CTR(), PAI_HANTOUMEI_ALL();
    void PAI_FADE_NOT_TOUMEI_LFT(float seconds), PAI_FADE_NOT_TOUMEI_CTR(float seconds);
    void PAI_FADE_NOT_TOUMEI_RIG(float seconds), PAI_FADE_NOT_TOUMEI_ALL(float seconds);
};

}  // namespace plovik
