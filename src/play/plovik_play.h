#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/plovik_data.h"
#include "common/card.h"
#include "common/menu_scene.h"
#include "common/products.h"
#include "engine/scene/animation.h"
#include "engine/scene/render_texture.h"
#include "play/reels/reel.h"
#include "play/states.h"
#include "rules/balance_history.h"
#include "rules/machine.h"
#include "rules/ranking.h"
#include "rules/troupe.h"

namespace plovik {

// The play scene: the machine, the game in progress on it, and everything that shows them.
//
// Its methods are spread over one file to a topic, and are declared here in the same order, each group with the
// members that it keeps. Many names are romanised Japanese; docs/architecture.md has the glossary.
class PlovikPlay : public MenuScene {
public:
    using Method = void (PlovikPlay::*)();

    // ======== core/ ========

    // ---- scene.cpp: creation, set-up and the main loop
    int DIN_GAME_MODE = kRedMode;
    Plovik_Data DATA_CATALOG;
    float REACH_FRAME_RATE = 30;
    Ref<RenderTexture> CLEAR_RENDER_TEX;

    PlovikPlay();
    static std::shared_ptr<PlovikPlay> create();
    static ScenePtr createScene();
    static ScenePtr createSceneOption(int mode);
    void initMode(int mode);
    void setPlaymode(int mode);
    void MAKE_READ_USERDEFAULT_DATA_PACHI_MJ();
    void makeInitGuiPachi();
    void INIT_MJ_PARAMETER();
    void MainLogicPACHI_MJ();
    void update(float seconds) override;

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

    float topBarHeight() const { return VISIBLE_SIZE.width * 60 / 320; }
    void MakeBannerBG();

    // ---- input.cpp: touches and the back key
    bool ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = false;  // the player has found out that the graph can be enlarged
    int TAP_NUM_GRAPH_CHG = 0;

    bool onTouchBegan(Vec2 location) override;
    void onTouchMoved(Vec2 location) override;
    void onTouchEnded(Vec2 location) override;
    void onKeyReleased(Key key) override;

    // ---- handle.cpp: the launch handle
    HandleState HANDLE_ON_FLG = HandleState::Off;
    HandleState BF_HANDLE_ON_FLG = HandleState::Off;  // before a presentation locked it

    void HANDLE_ON_ANIMATION(HandleState state);
    void HANDLE_OFF_ANIMATION();
    void FULL_AUTO_HANDLE_START();
    void FULL_AUTO_HANDLE_STOP();
    void AUTO_HANDLE_END();
    void FORCE_HANDLE_OFF();
    void FULL_SEMI_HANDLE_HUKKI();  // hukki, "return": gives the handle back, unless the game has ended
    void FREEZE_HANDLE_EABLE();
    void LOOP_COUNTUP_LANP_IF_ON();
    void HANDLE_LIGHT_ON();
    void HANDLE_LIGHT_OFF();
    void HANDLE_LIGHT_OFF_NO_EFF();

    // ---- game_start.cpp: the machine's settings, and a new or resumed game
    bool FELMO_KAKUHEN_CHU_STS = false;     // kakuhen: the probability-up state
    bool BF_FELMO_KAKUHEN_CHU_STS = false;  // that state before the current hit
    Odds FELMO_KAKUHEN_CHU_3_MODE = Odds::ProbabilityUp;
    int SYS_SETTING_A_KAKUHEN = 0;   // hidden settings, 1 to 5: the share of probability-up hits,
    int SYS_SETTING_B_ROULET = 0;    // the roulette
    int SYS_SETTING_C_BAKEMONO = 0;  // and the candy rush (bakemono, "monster")
    int BONUS_DEDAMA = 0;            // dedama, "balls paid out": by one bonus
    int BONUS_TTL_ROUND = 0;
    int KON_TAMA = 0;                              // balls that one dropped ball stands for
    int BONUS_TAMA_SP_NUM = 0;                     // balls dropped
    int SYS_BORDER_LINE_BASE = 0;                  // entries that 250 balls buy in this game,
    int SYS_BORDER_LINE_NUM = 0;                   // and so the mean cost of one
    static constexpr int kFallbackEntryCost = 14;  // in place of a mean that is missing or absurd
    // kakuritsu, "probability": the machine's odds of a hit, and the copies that the lottery draws with
    static constexpr int SPEC_KAKURITSU_33 = 33, SPEC_KAKURITSU_222 = 222, SPEC_KAKURITSU_333 = 333;
    int SYS_MACHINE_SPEC_ATARI_KAKURITSU_HORYU = 0, SPEC_ATARI_KAKURITSU_222 = 0, SPEC_ATARI_KAKURITSU_333 = 0;
    static constexpr int DIN_VUK_ST_CHANCE_NUM_1 = 77;  // the red mode's allowance of spins without a hit

    void SYS_RENEW_INIT_ALL_DATA(int mode);
    void INIT_START_GAME_DATA();
    void INIT_VUK_MACHINE_SETTING();
    void INIT_DESIDE_SETTING();
    void SET_BORDER_LINE_DATA();
    void RESTORE_BORDER_LINE_DATA();
    int BONUS_DEDAMA_DATA_FELMO();

    // ---- held_spins.cpp: the lamps of the spins that wait (horyu)
    static constexpr int kMaxHeldSpins = 8;
    static constexpr int LAMP_OPA = 200;

    // A spin keeps its slot while its lamp moves from place to place, towards place 0.
    struct HoryuLampSts {
        bool ONOFF = false;
        LampColor COLOR = LampColor::None;
        bool ATARI = false;
        bool KAKUHEN = false;
        int LBLNO = 0;  // the lamp's tag
        Presentation REACH_TYPE = Presentation::None;
        int YOKOKUNO = 0;
        float LMHST = 0;  // x of its place
    };

    int DIN_LAMP_PIKA_NUM_MJ = 0;                        // spins held
    PerMode<int> SYS_DATA_HORYU_NUM{};                   // that count as last saved or restored
    std::array<HoryuLampSts, kMaxHeldSpins> H_LAMP_STS;  // by slot
    std::array<Ref<Sprite>, kMaxHeldSpins> H_LAMP_Sp;
    std::array<bool, kMaxHeldSpins> LAMP_ID_USE_FLG{};
    std::array<Vec2, kMaxHeldSpins> H_LAMP_POS;  // by place
    float H_LAMP_SCALE = 0;
    bool COUNTUP_BUSY_FLG = false;  // the newest lamp is fading in

    void MakeHoryuLAMP();
    void CountUpHoryuLAMP();
    void CountUpHoryuLAMP_END();
    void INI_NOT_USE_LAMP_ID();
    int GET_NOT_USE_LAMP_ID() const;
    void SET_NOT_USE_LAMP_ID(int id);
    int GET_NOW_INFO_NO(float x) const;
    static const char* GET_MAGATAMA_FILE_FROM_ID(LampColor color);  // magatama: the comma-shaped jewel
    static const char* GET_RANDOM_MAGATAMA_FILE();
    static void PRINT_COLOR_TYPE(LampColor color);
    void DISP_LAMP();
    void DEL_LAMP();

    // ---- countdown.cpp, announcement.cpp: the front lamp becomes a spin; the frog may announce (yokoku) a later one
    struct Announcement {
        bool isGenuine = false;
        bool isDecoy = false;
        int decoyStepsLeft = 0;
    };

    bool COUNTDOWN_BUSY_FLG = false;
    int NOW_LAMP_ID = 0;  // the lamp last consumed
    LampColor NOW_LAMP_COLOR = LampColor::None;
    bool YOKOKU_FIND_FLG = false;  // a probability-up hit is held,
    int YOKOKU_POS = 0;            // on this place
    Announcement KAERU_MAN_STS;

    void CountDownHoryuLAMP();
    void CountDownHoryuLAMP_END();

    // ---- lottery.cpp: drawing a spin and setting it off
    bool KAITEN_CHU_FLG = false;         // kaiten, "spin": one is on the reels
    bool ATARI_FLG_MJ = false;           // atari, "hit": it is one
    bool NOW_KAKUHEN_ATARI_FLG = false;  // a probability-up hit
    Presentation NOW_REACH_TYPE = Presentation::None;
    bool LONG_REACH_FLG = false;

    void GET_LAMP_ALL_INFO(HoryuLampSts& record) const;
    bool JUDGE_ATARI_HAZURE_FELMO() const;  // hazure, "miss"
    bool JUDGE_KAKUHEN_FELMO() const;
    static bool GET_LONG_REACH_FLG_FROM_MAGA_COLOR(LampColor color);
    void EVENT_PACHI_MAIN_MJ();
    void Atari_Ctrl_MJ();
    void Hazure_Ctrl_MJ();
    void LONG_REEL_ATARI();
    void LONG_REEL_HAZURE();
    void NORMAL_REEL_HAZURE();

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
    using UniquePoint = plovik::UniquePoint;
    std::vector<int> VC_100;        // the samples of the open block
    std::vector<UniquePoint> VC_T;  // what is kept of the closed blocks,
    int SADAMA_100_CNT = 0;         // and their number
    int LATEST_H_CNT_SZ = 0;        // where the graph puts the newest sample

    void SYS_RENEW_SADAMA_NUM(int mode);
    int CALC_COUNT_TAMA_NUM();
    static int CALC_RUSH_TAMA_NUM();
    void SYS_UPDATE_SADAMA_DATA(int mode, int balls, Booking kind);  // does nothing once the game has ended,
    void SYS_RENEW_ATARI_MAIN_CHIEN();                               // nor does this, which books a hit
    void noteSystemError(SystemError error, int balls);              // logs and stores it, without a flush
    void SYS_RENEW_ATARI_NUM(int mode);
    void SYS_INIT_ATARI_NUM(int mode);
    void SYS_UPDATE_HORYU_REN(int mode);
    void SYS_CLEAR_HORYU_REN(int mode);
    void SYS_RENEW_KAITEN_NUM(int mode);
    void SYS_INIT_KAITEN_NUM(int mode);
    void SYS_RENEW_TTL_KAITEN_NUM(int mode);
    static int GET_DIGIT_NUM(int number);

    // ---- clock.cpp: the parlour clock
    int TOTAL_CLOCK_TIME_SS = 0;        // seconds since the parlour opened,
    int TOTAL_CLOCK_TIME_SS_BONUS = 0;  // and those of them that bonuses took

    void INIT_TIME_STAMP(bool isResumed);
    void UPDATE_TIME_STAMP(Booking kind);
    std::string CALC_TIME_STAMP() const;
    std::string CALC_TIME_STAMP_REMAIN() const;
    bool CHECK_GAME_END_TIME(int mode) const;

    // ---- game_end.cpp: the end of a spin, which may be the end of the game
    bool GAME_END_FLG_MJ = false;

    void ALL_REEL_STOP_MJ();
    void ALL_REEL_STOP_MJ_BONUS_END();
    void CHIEN_KAITEN_OFF();  // chien, "delayed"
    void GAME_END_ENTAME_MODE();

    // ---- saved_game.cpp: suspending and resuming (chudan)
    PerMode<bool> CHUDAN_FLG_MJ{};  // the game being set up is a resumed one

    void SAVE_SYSTEM_DATA_MJ(SaveKind kind);
    void RESTORE_SYSTEM_DATA_MJ();
    void INIT_SYSTEM_DATA_MJ();
    void SAVE_GRAPH_DATA_MJ();
    void RESTORE_GRAPH_DATA_MJ();
    void SAVE_SONG_OPEN_FLG(int song);
    void SAVE_PRE_SONG_OPEN_FLG(int song);  // without the flush

    // ---- saved_lamps.cpp: the held spins of a suspended game
    void SaveHoryuLAMP();
    void RestoreHoryuLAMP();
    void NotRestoreHoryuLAMP();

    // ---- records.cpp: lifetime records and the ranking
    PerMode<int> SYS_P_DATA_TOTAL_PLAY_NUM{};
    using rank_t = plovik::rank_t;

    void SAVE_GAME_END_MEMORY_DATA();

    // ---- leaving.cpp: to the title, to the collection and to the background
    bool POPSCENE_NOW_FLG = false;       // the scene is being left: no spin, sound or song starts
    bool ZUKAN_FUNC_OPEN_FLG = false;    // zukan, "picture book": the collection can be visited
    bool PUSH_ZUKAN_GO_NOW_FLG = false;  // and is being visited
    bool POPSCENE_DONE_FLG = false;
    Subscription backFromCollection;

    void POPSCENE_MJ();
    void POPSCENE_MJ_BLACK();
    void POPSCENE_SAVE();
    void POPSCENE_MJ_REAL();
    void PUSHSCENE_ZUKAN();
    void eventBackZukan();
    void zukan_end_pachi();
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

    Reel reel(Side side);
    void MakeInitReel_FELMO_BASE();
    void SET_DEME(int left, int center, int right);  // deme: what the reels show; here the middle row
    void SET_DEME_LFT(int symbol), SET_DEME_CTR(int symbol), SET_DEME_RIG(int symbol);
    static int GET_OFST_FROM_NO_JUN_ME(int symbol);     // jun, "forward": the centre and right strips
    static int GET_OFST_FROM_NO_GAYAKU_ME(int symbol);  // gyaku, "reverse": the left one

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

    Spin spin(Side side);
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
    float YOIN_DEPTH = 0;  // yoin, "lingering": the bounce of a stop

    void SETTING_REEL_STOP_YOIN();
    void LFT_REEL_STOP_YOIN(), CTR_REEL_STOP_YOIN(), RIG_REEL_STOP_YOIN();
    void LFT_REEL_STOP_YOIN_SLOW(), CTR_REEL_STOP_YOIN_SLOW(), RIG_REEL_STOP_YOIN_SLOW();
    void REEL_LFT_END(), REEL_CTR_END(), REEL_RIG_END();
    void REEL_CTR_END_REACHE_3();  // after a re-spin
    void REEL_CTR_END_ATARI_START();

    // ---- revival.cpp: misses that turn into hits (stop kara atari, "from a stop to a hit"), by a slide (suberi)
    int SUBERI_REST_NUM = 0, SUBERI_TOTAL_NUM = 0;
    float SUBERI_TIME = 0;

    // Arms the next step of a presentation, which is left out if the game has ended by then.
    void afterUnlessEnded(float seconds, Method step);
    void startRevival();
    // Brings the music, lamps and symbols to rest as a miss would.
    void feignMiss();
    // Fades out the held lamps and the texts under the reels.
    void clearDisplay(float waitSeconds, float seconds);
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
    // Moves a reel on by one cell and then calls `next`, unless the game has ended.
    void stepEndlessly(Side side, float seconds, Method next);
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

    // ---- reel_window.cpp: turning, moving and shaking the window that the strips run in
    void SET_MAIN_REEL_AGL(float degrees, float waitSeconds, float seconds);
    void MOVE_MAIN_VST_NORMAL(float waitSeconds, float seconds), MOVE_MAIN_VST_DOWN(float waitSeconds, float seconds);
    void REEL_BASE_SPECIAL_ROTATE();
    void STOP_MOTION_ROLLING_REEL(float waitSeconds, float seconds), STOP_ROLLING_REEL();
    void GAMEN_YURASHI_DOON(), GAMEN_YURASHI_DOON_END();  // gamen yurashi, "screen shake"

    // ---- goddess_reach.cpp: the goddess (megami; also Amaterasu and Himiko) keeps the reels running until a press
    bool MUGEN_LOOP_STOP_FLG = false;

    void STOP_KARA_ATARI_MEGAMI_SUPER();
    void DSP_START_MEGAMI();
    void ALL_REEL_PIKA_PIKA();  // pika pika, "sparkling"
    void REEL_CTRL_LFT_MUGEN_AMATERASU(), REEL_CTRL_LFT_MUGEN_AMATERASU_END();
    void REEL_CTRL_CTR_MUGEN_AMATERASU(), REEL_CTRL_CTR_MUGEN_AMATERASU_END();
    void REEL_CTRL_RIG_MUGEN_AMATERASU(), REEL_CTRL_RIG_MUGEN_AMATERASU_END();
    void STOP_MUGEN_LOOP_REEL();

    // ---- galaxy.cpp: the night sky of her reach (ginga)
    void BG_GINGA_START(), Make_StarDust();
    void FADE_OFF_HIMIKO_AFTER_GINGA();
    void FADE_ON_Ginga(float waitSeconds, float seconds), FADE_OFF_Ginga(float waitSeconds, float seconds);
    void FADE_OFF_DEL_Ginga(float waitSeconds, float seconds), Delete_Ginga();
    void CHG_GINGA_FRONT(), CHG_GINGA_BACK();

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
    void decideCandyRush();

    // ---- payout.cpp: the stream of balls (tama)
    int PACHI_TAMA_NO = 0;           // balls dropped so far
    int DIN_ROUND_NO = 0;            // the round that begins next
    std::vector<int> ROUND_TAMA_NO;  // the first ball of each round

    void ChipMunk_TamaControll();
    void PACHI_TAMA_A_CTRL();
    void PACHI_TAMA_B_CTRL();
    void PACHI_TAMA_B_CTRL_KARA();  // kara, "empty": a step without a ball
    void PACHI_TAMA_DELETE();

    // ---- payout_booking.cpp: paying a bonus exactly once
    bool BONUS_PAY_PENDING_FLG = false;        // a hit has been shown and not yet paid
    PerMode<int> SYS_DATA_SADAMA_NUM_BONUS{};  // the running balance shown during the payout

    void startRunningBalance();
    void SYS_BONUS_COUNT_UP_SADAMA_NUM(int mode);
    void bookPayout();
    void BONUS_CHUDAN_FLOW();  // pays a pending bonus at once; needs the counters, the clock and the graph samples

    // ---- ball_case.cpp: the "dollar box" that catches the payout
    Ref<Sprite> DOLL_BOX_Sp, DOLL_BOX_FR_Sp;  // its back and its front
    Vec2 DOLL_BOX_SHOW_POS, DOLL_BOX_HIDE_POS, DOLL_BOX_OUT_POS;
    int DOLL_BOX_COLOR_TYPE = 0;

    void ChipMunk_MakeDollBox();
    void DSP_DOLL_BAKO_ANIMATION();
    void DEL_DOLL_BAKO_ANIMATION();
    void DEL_DOLL_BAKO_ANIMATION_AFTER();

    // ---- frog_man.cpp (kaeru, "frog"; bikkuri, "surprised"; buru buru, "trembling")
    float KAERU_MAN_SCALE = 0, KAERU_MAN_POS_X = 0, KAERU_MAN_POS_Y = 0;
    float KAERU_MAN_HIDE_X = 0, KAERU_MAN_HIDE_Y = 0;
    std::array<float, 5> KAERU_MAN_STOP_X{};  // where he stands as he announces a hit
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
    AnimationCache* DANCE_ANIME_CACHE = nullptr;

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
    float GACHA_CAPSULE_SIZE = 0;
    std::array<int, 2> GACHA_CAPSULE_COLOR{};  // by kind
    bool GACHA_OPEN_BUSY_FLG = false;          // a request to open it is in hand

    void SELECT_DROP_GACHA_CAPSULE(), MAKE_DROP_GACHA_CAPSULE(CapsuleKind kind);
    void OPEN_GACHA_CAPSULE_AUTO_GET();
    void OPEN_GACHA_OFF(float waitSeconds), OPEN_GACHA_OFF_LATER();
    void DELETE_GACHA_CAPSULE_ENEMY(CapsuleKind kind);

    // ---- capsule_reveal.cpp: its prize, a character (ANIMAL) or a mahjong tile (MAJAN_PI)
    bool NOW_GACHA_CAPLULE_IS_OPEN_FLG = false;  // a reveal is on screen

    void OPEN_GACHA_CAPSULE(CapsuleKind kind);
    void MAKE_FELMO_TXT(Node& face, int character) const;
    void EFFECT_CAPSULE_ANIMAL(), EFFECT_CAPSULE_MAJAN_PI(), CF_ROTATE_ANIMAL();
    void DELETE_TOP_BTM_CAPSULE_1(), DELETE_TOP_BTM_CAPSULE_2();
    void DELETE_CAPSULE_ANIMAL(), DELETE_CAPSULE_MAJAN_PI();
    void DISP_NEW_TXT(), DEL_NEW_TXT();

    // ---- collection_records.cpp: the characters (bikkuri) and their cards
    using BikkuriBackData = card::BikkuriBackData;
    bool FIRST_KIDOU_ZUMI_FLG = false;  // kidou zumi, "has been started": the records exist
    int BIKKURI_NUM = 0;
    std::vector<BikkuriBackData> BIKKURI_BACK_DATA;  // by character
    int FELMO_CHARA_GET_OPEN_NUM = 0;                // characters collected
    bool DIN_CHARA_OPEN_FLG = false;                 // the one just won had been collected before

    void SET_BIKKURI_IMAGE_INIT_DATA();
    int READ_FELMO_CHARA_GET_OPEN_NUM_INIT() const, READ_FELMO_CHARA_GET_OPEN_NUM() const;
    int GET_GACHA_ANIMAL_NO();  // draws a character and records it
    int GET_OPEN_FELMO_ANIMAL_NO() const;
    void SAVE_GACHA_CHARA_FLG_FELMO(int character);

    // ---- handle_door.cpp: the door over the push button, and the glitter (gira gira) around it
    void OPEN_HANDLE_DOOR(float waitSeconds, float seconds, bool isForRoulette);
    void OPEN_HANDLE_DOOR_HIBIS(float waitSeconds, float seconds), CLOSE_HANDLE_DOOR(float waitSeconds, float seconds);
    void HDL_OPEN_0(), HDL_OPEN_1(), HDL_OPEN_2(), HDL_OPEN_3(), HDL_OPEN_4(), HDL_OPEN_5();
    void HDL_OPEN_6(), HDL_OPEN_7(), HDL_OPEN_8(), HDL_OPEN_9(), HDL_OPEN_10();
    void Play_OPEN_HANDLE_SOUND();
    void Start_HANDLE_EFFECT_FELMO(), End_HANDLE_EFFECT_FELMO();
    void HIBIS_HANDLE_CHG();
    void MAKE_POCHI_GIRA_GIRA(), DEL_POCHI_GIRA_GIRA();

    // ---- push_button.cpp (ose, "push!")
    Latch OSE_BTN_STANDBY_FLG = Latch::Clear;
    Latch OSE_BTN_PUSH_BEGIN_FLG = Latch::Clear;
    bool OSE_BTN_ROULET_FLG = false;  // it is armed for the roulette, not for the endless reach
    bool OSE_BTN_TAP_FLG = false;     // it has been pressed in the endless reach

    void OSE_BTN_STANDBY(), OSE_BTN_STANDBY_ROULET();
    void CHANGE_OSE_BTN_IMAGE(bool isPressed);
    void AUTO_OSE_BTN_PUSH();
    void OSE_BTN_Tap(), OSE_BTN_Tap_ROULET();

    // ---- endless_reach.cpp: from the press in the goddess's reach to its bonus
    void STOP_MUGEN_AMATERASU_REACH();
    void STOP_MUGEN_AMATERASU_REACH_LATER0(), STOP_MUGEN_AMATERASU_REACH_LATER1(), STOP_MUGEN_AMATERASU_REACH_LATER2();
    void STOP_MUGEN_AMATERASU_REACH_LATER_VOICE();
    void STOP_MUGEN_AMATERASU_REACH_LATER3(), STOP_MUGEN_AMATERASU_REACH_LATER4();

    // ---- goddess.cpp: her figure (WMAN, "woman") and its aura
    void MakeWoman_FELMO(), DISP_WMAN_FELMO(), UP_DOWN_WMAN_FELMO();
    void HIMIKO_FADE_ON(float waitSeconds, float seconds), HIMIKO_FADE_OFF(float waitSeconds, float seconds);
    void HIMIKO_FADE_HF(float waitSeconds, float seconds);  // to half-transparent
    void CHG_WMAN_ZORDER_BACK_WRAP(), CHG_WMAN_ZORDER_BACK();
    void CHG_WMAN_ZORDER_FRONT_WRAP(), CHG_WMAN_ZORDER_FRONT(), CHG_WMAN_EFF_ZORDER_FRONT();
    void STOP_DEL_AMATERASU_EFF(), STOP_UPDOWN_AND_DEL_AMATERASU(), DELETE_WMAN_AND_EFF();

    // ---- hibiscus.cpp: the flower that blooms over a re-spin
    HibiscusState DSP_HIBISCUS_FLG = HibiscusState::None;
    int GIRA_IMG_NO = 1;  // the picture of its rainbow ring

    void DISP_HIBISCUS(), END_HIBISCUS(), DELETE_HIBISCUS();
    void START_HIBISCUS_GIRAGIRA(), START_GIRA_FADE_LOOP();
    void START_GIRA_IMG_CHANGE_LOOP(), GO_GIRA_IMG_CHANGE();
    void START_HIBISCUS_OFF_ON() {}  // this machine's flower does not blink

    // ---- roulette.cpp: the wheel that announces the odds after a normal hit (ROOP, "loop")
    void BONUS_MAIN_END_ENSHUTSU_PRE();
    void MAKE_START_ROULETTE(), ROU_ROOP_OPENING();
    void ROU_RFRAME_BLINK_START(), ROU_RFRAME_BLINK_STOP(), ROU_ROOP_BLINK_START(), ROU_ROOP_BLINK_STOP();
    void ROU_EXIT_ANIMATION(), ROU_EXIT_DELETE();

    // ---- roulette_light.cpp: the light (pika) that runs round it, slows down and rests
    int ROU_PIKA_NOW_NO = 0;            // the segment lit last
    int ROU_COUNT_DOWN_NUM = 0;         // steps of the slow-down still to come
    bool ROU_SOUND_NOW_PLAING = false;  // the next tick is held back

    void ROU_ROOP_START_MAIN(float waitSeconds), ROU_ROOP_START_SUB(), ROU_ROOP_START(float stepSeconds);
    void ROU_PIKA_NO(int segment);
    void ROU_ROOP_STOP_SUB(), ROU_ROOP_COUNT_DOWN_START(), ROU_ROOP_COUNT_DOWN_A();
    void ROU_ROOP_COUNT_STEP_NEXT(), ROU_ROOP_COUNT_DOWN_C_END();
    Odds GET_NOW_STOP_TYPE() const;
    void PlayRULETSound_ANDROID(), PlayRULETSound_ANDROID_END(), PlayRULETSound();
    void PlayRULE_ROOPTSound() {}  // this machine's wheel does not hum

    // ---- roulette_result.cpp
    void ROU_ROOP_COUNT_DOWN_C_END_REAL(), ROU_ROOP_COUNT_DOWN_C_END_REAL_AFTER();
    void ROU_ROOP_END_ENSHUTSU_1(), ROU_ROOP_END_ENSHUTSU_2(), ROU_TXT_ANIMATION();
    void PlayRULET_STOP_1_Sound(), PlayRULET_STOP_2_Sound(), PlayRULET_STOP_3_Sound(), PlayMonsterFrogSound();

    // ---- particles.cpp: hibana is "sparks", sakura fubuki a storm of petals, gyaku "reversed"
    int FIRE_BALL_COLOR_NO = 0;  // of sparks and star balls
    int HINOTAMA_COLOR_NO = 0;   // of fire orbs

    void SET_HINOTAMA_COLOR();
    void SET_EFF_TEXTURE() {}  // an effect fetches its picture when it is made
    using FileEffect = void(Vec2 at, int z, Node& parent) const;
    using SizedEffect = void(Vec2 at, float size, int z, Node& parent) const;
    using StarEffect = void(Vec2 at, float size, int z, Node& parent, int starPicture) const;
    FileEffect Effect_SAKURA_FUBUKI_ENDING, Effect_BIKKURI_STAR, Effect_STAR_WORDS_GYAKU, Effect_SNOW_GYAKU;
    SizedEffect Effect_HANDLE, Effect_FIRE_BALL_MJ_03, Effect_FIRE_BAR_MJ_03, Effect_FIRE_HINOTAMA_01, Effect_HIBANA_03;
    StarEffect Effect_STAR_BALL_MJ_01;
    // This machine shows none of the rest.
    FileEffect Effect_SAKURA_FUBUKI_MIGI;
    SizedEffect Effect_PHOENIX, Effect_GOD_AURA, Effect_THUNDER_MJ_01, Effect_FIRE_BAR_MJ_01, Effect_FIRE_BAR_MJ_02;
    SizedEffect Effect_FIRE_BALL_MJ, Effect_FIRE_BALL_MJ_01, Effect_FIRE_BALL_MJ_02;
    StarEffect Effect_STAR_BALL_MANCHOKO, Effect_STAR_BALL_MJ_02, Effect_STAR_BALL_MJ_03;
    void Start_HANDLE_EFFECT(), End_HANDLE_EFFECT(), Start_Phoenix_EFFECT();

    // ---- fish_school.cpp (gyogun)
    int GYOGUN_PIC_NO = 0;

    void START_Effect_GYOGUN_P01(FishColors colors, int fish);
    void Effect_GYOGUN_P01(Vec2 at, FishColors colors, int schoolTag);

    // ---- top_lamps.cpp: chika chika is "blinking", oufuku "there and back"
    void LAMP_CHIKA_CHIKA1(), LAMP_CHIKA_STOP();
    void PACHI_TOP_LMP_ON();
    void PACHI_TOP_LMP_BLINK_START(float stepSeconds), PACHI_TOP_LMP_BLINK2_START(float stepSeconds);
    void PACHI_TOP_LMP_RELAY_START(float stepSeconds), PACHI_TOP_LMP_RELAY_START_OUFUKU(float stepSeconds);
    void PACHI_TOP_LMP_BLINK_STOP(), PACHI_TOP_LMP_RELAY_STOP();

    // ---- sounds.cpp: kirarin is a sparkle, biribiri a crackle, puchun a power cut, gattai "joining"
    int KIRARIN1_SE_ID = 0, BIRIBIRI_SE_ID = 0;  // the loops that play; 0 for none

    // Whether the scene is being left, which is logged as the reason why `method` does nothing.
    bool isLeaving(const char* method) const;
    // Plays an effect once for `method`, unless the scene is being left.
    void playEffect(const char* method, std::string_view name, float share = 1) const;
    void PlayBTNPushSound() override;
    void PlayAutoHandleSound(), PlayAutoHandleOFFSound(), PlayPochiBTNSound(), PlayOseBtnPochiSound();
    void PlayReelStopSound(), Play_PUCHUN(), PlayKIRARINSound(int pattern), PlaySHAKINNSound();
    void PlayKYUINSoundNo(int number), PlayRealKYUINSoundNo(int number), PlayHimikoVoice(int number);
    void PlayCatchCapsuleSound(), PlayJumpCapsuleSound(), PlayANIMAL_INSound(), PlayCAPSULESound();
    void PlayHIBIS_GATTAI_Sound(), PlayGattaiBACKSound1();
    void PlayKIRARIN1_LOOP_START(), PlayKIRARIN1_LOOP_STOP(), PlayKIRARIN1_INIT_ID();
    void PlayBIRIBIRI_LOOP_START(), PlayBIRIBIRI_LOOP_STOP();
    // This machine plays none of the rest.
    void PlayGattai1Sound(), PlayGattai2Sound(), PlayGattai3Sound(), PlayGattaiBACKSound2();
    void PlayGattaiMONSTERVOICESound(), PlayGattaiMONSTERVOICESoundandVib();
    void PlayOnegaiSound(), PlayArigatouSound(), PlayWadaiko1Sound(), PlayWadaiko2Sound();
    void PlayReelStartSound(), PlayKYUINSound(), PlayPochiBTN_NOT_Sound();
    void PlaySysBTNSound(), PlayTICKETUSESound(), PlayOPENMODESound(), InitSimpleAudioSound();

    // ---- music.cpp: one song at a time, chosen by what the machine is doing
    bool NOW_BGM_PLAY_FLG = false;
    int NOW_BGM_NO = 0;            // the song that plays; -1 after a stop
    int REEL_BGM_NO = 0;           // which of the three reach songs comes next
    float REEL_BGM_BEAT = 0.208f;  // seconds to a beat of the reach song, which the symbols bounce to

    // For `method`: a fanfare takes the song's place; a cue sounds over it, at the music's volume.
    void playFanfare(const char* method, std::string_view file) const;
    void playCue(const char* method, const std::string& name) const;
    void NORMAL_BGM_START(), ROULETTE_BGM_START(), WOMAN_BGM_START(), GAME_END_BGM_START();
    void DESIDE_BONUS_SONG_NO(), BONUS_BGM_START_REAL();
    void DESIDE_REEL_BGM_NO_AND_TIMMING(), REEL_BGM_LONGREACH_START(), BGM_LONGREACH_START(), BGM_LONGREACH_STOP();
    void FANFARE_1_SE_START(), FANFARE_2_SE_START(), BONUS_END_BGM_START(), GAME_OPENING_BGM();
    void BGM_STOP();
    void BGM_STOP_ZUKAN();  // remembers the song, for the return from the collection
    void ALL_BGM_RESTART(int song);

    // ======== screen/ ========

    // ---- top_bar.cpp: the bar with its two buttons, and the shadows that pulse during a bonus
    float TOP_AREA_VSZ = 0, TOP_AREA_CY = 0, TOP_AREA_BTM_Y = 0;  // height, centre line and bottom edge
    Vec2 CAMERA_BTN_POS;

    void MakeTopBtnAll_PACHI(), MakeTopArea_BASE_BG(), MakeBack_Ground_MJ();
    void HIDE_TOP_BNR() {}  // the game shows no banners, so there is none to hide
    void HIDE_BTM_BNR() {}
    void MAIN_UI_BTN_LAMP_ON(), MAIN_UI_BTN_LAMP_OFF();
    void ZUKAN_BTN_ENABLE_START(), OPEN_ZUKAN_FUNCTION_BTN();
    void GO_UI_BTN_2(Button& sender);
    void DARK_UI_STANBY(float seconds), BLINK_UI_START(float stepSeconds), BLINK_UI_STOP();

    // ---- counter_panel.cpp: the six numbers in the top bar
    PerMode<float> SYS_DATA_KAITEN_RITSU{};  // ritsu, "rate": spins to 250 balls
    PerMode<int> SYS_DATA_KAKURITSU_FLG{};   // the rate of hits so far: its numerator, 0 or 1,
    PerMode<float> SYS_DATA_KAKURITSU{};     // and its denominator

    void MakeBaseDigitMJ();
    void SYS_INIT_DISP_ALL(int mode);
    void SYS_CALC_KAITEN_RITSU(int mode), SYS_RENEW_KAITEN_RITSU(int mode);
    void SYS_CALC_ATARI_KAKURITSU(int mode), SYS_RENEW_ATARI_KAKURITSU(int mode);
    void SYS_RENEW_SADAMA_NUM_ONLY_DSP(int mode);
    // These do nothing until the panel has been built.
    void showCount(int labelTag, int count, Color color);
    void showBalance(int balls);

    // ---- display_texts.cpp: the belt under the reels with the odds, the spins left ("rush") and the round
    static constexpr float DOT_BORDER_SCALE = 1;

    void MakeDotBorderSc(), MAKE_VUK_BONUS_MOVIE_TXT_PNL();
    void DISP_FELMO_KAKUHEN_INFO(), DISP_RUSH_COUNT_INFO();
    void DSP_KAKURITSU_LABEL(bool isProbabilityUp), DSP_ATARI_KAKURITSU(int odds);
    void SHOW_KAKURITSU_LBL_NUM(), HIDE_KAKURITSU_LBL_NUM();
    void SHOW_RUSH_TXT(), HIDE_RUSH_TXT(), SET_RUSH_COUNT(int spinsLeft);
    void SHOW_ROUND_TXT(), HIDE_ROUND_TXT(), SET_ROUND_NO(int round);
    void FADE_OFF_LAMP(float waitSeconds, float seconds), FADE_OFF_RUSH_TXT(float waitSeconds, float seconds);
    void FADE_OFF_KAKURITSU_LBL_NUM(float waitSeconds, float seconds);

    // ---- hit_mark.cpp: the symbol that made the hit, shown during its bonus
    void MAKE_HIT_NO_MARK_IN_BONUS();
    void DSP_HIT_NO_MARK_IN_BONUS(int hitIndex, bool wasProbabilityUp, float waitSeconds);
    void DEL_HIT_NO_MARK_IN_BONUS(float waitSeconds);

    // ---- graph_panel.cpp: the slump graph's panel, small in the top bar or enlarged over the reels
    float GRAPH_BIG_SCALE = 0, GRAPH_SML_SCALE = 0;
    float GRAPH_BIG_POS = 0, GRAPH_SML_Y = 0;  // y of its centre
    bool GRAPH_BIG_STATUS_FLG = false;         // enlarged, or growing
    bool NOW_GPAPH_BIG_SML_ANI_FLG = false;    // changing size
    static constexpr bool GRAPH_TAP_LOCK_FLG = false;

    void MAKE_SLUMP_GRAPH();
    void FADE_START_SLUMP_GRAPH(), FADE_STTOP_SLUMP_GRAPH();
    // Once the game has ended the graph is its result panel: nothing keeps it from growing, and it shrinks no more.
    void CHANGE_BIG_GRAPH(), CHANGE_BIG_GRAPH_COMP();
    void CHANGE_SML_GRAPH(), CHANGE_SML_GRAPH_COMP();
    static void CHANGE_GRAPH_Z_ORDER_SML(Node*graph), CHANGE_GRAPH_Z_ORDER_BIG(Node*graph);
    static void CHANGE_GRAPH_Z_ORDER_BIG_END(Node* graph);
    void Play_BIG_GRAPH_Sound(), Play_SML_GRAPH_Sound();

    // ---- graph_drawing.cpp: its line, its labels and the result summary
    void DRAW_SLUMP_GRAPH();
    static std::string formatNumber(int number);  // with commas between the thousands

    // ---- result.cpp: the end of a game: its graph, the title scroll (maki) and a row of buttons
    bool GEND_ALREADY_PUSH_FLG = false;                  // the home button has been pressed
    float TTL_MAKI_TARGET_X = 0, TTL_MAKI_TARGET_Y = 0;  // where the scroll comes to rest

    void DSP_GAME_RESULT();
    void MakeGameEndBtn(), CF_MakeGameEndBtn();
    void MAKE_END_SAKURA_GUBUKI();  // a storm of cherry petals
    void Make_FELMO_Title(), START_FELMO_TitleAnimation();
    void PARAPARA_TTL_MAKI(int frame);  // parapara, "flip-book"
    // The row's buttons do nothing once home has been pressed. The release tells whether it was taken.
    bool takesResultPress(const char* handler) const;
    void pressResultButton(Button& sender, bool showsFeedback = true) const;
    bool releaseResultButton(Button& sender, const char* handler) const;
    void HEART_BTN_TOUCH_UP(Button&sender), HEART_BTN_TOUCHI_DOWN(Button&sender);
    void HEART_BTN_DRAG_OUT(Button&sender), HEART_BTN_DRAG_IN(Button&sender);
    void HOME_BTN_TOUCH_UP(Button&sender), HOME_BTN_TOUCHI_DOWN(Button&sender);
    void HOME_BTN_DRAG_OUT(Button&sender), HOME_BTN_DRAG_IN(Button&sender);
    void DISP_NEW_REVIEW();

    // ---- sharing.cpp: posting a picture of the screen
    bool POP_WIN_OPEN_FLG = false;  // a share from the result screen waits for its answer, or a pop-up is open

    void Push_TWITTER_PACHI(), Push_TWITTER_PACHI_CHIEN();
    std::string GetTwitterTxt() const;
    void RCV_TwitterResponceAndroid(int code);
    void CAMERA_BTN_TOUCH_UP(Button&sender), CAMERA_BTN_TOUCHI_DOWN(Button&sender);
    void CAMERA_BTN_DRAG_OUT(Button&sender), CAMERA_BTN_DRAG_IN(Button&sender);

    // ---- menu.cpp: the in-play menu, under which the game goes on
    bool EXIT_WIN_OPEN_FLG = false;
    bool EXIT_WIN_REQ_FLG = false;  // the player asked for it, so it shows the row of products
    bool EXIT_MENU_LOCK = false;    // presses are ignored

    void DSP_EXIT_WINDOW(), EXIT_LOCK_OFF();
    void DEL_DEFAULT_DSP_OBJ();  // clears the panel for the settings or the help
    void DEL_EXIT_WINDOW();
    void DEL_EXIT_WINDOW_0S();  // without the slide
    void DEL_EXIT_BG(), DEL_EXIT_POP();
    Node* menuPanel() const override;
    Node* menuPanelOrLog(const char* method) const;

    // ---- menu_buttons.cpp: setsumei is the help, settei the settings, seisan cashing out, VINT a product
    static constexpr int PROMO_ICON_NUM = kProductSlots;
    ProductColumn PROMO_APP_ICON{}, PROMO_APP_URL{};
    ProductPick PROMO_ICON_PICK{};
    ProductSlots PROMO_ICON_NAME{}, PROMO_ICON_URL{};

    void GO_SETSUMEI_BTN_TOUCH_UP(Button&sender), GO_SETSUMEI_BTN_TOUCHI_DOWN(Button&sender);
    void GO_SETSUMEI_BTN_DRAG_OUT(Button&sender), GO_SETSUMEI_BTN_DRAG_IN(Button&sender);
    void GO_SETTEI_BTN_TOUCH_UP(Button&sender), GO_SETTEI_BTN_TOUCHI_DOWN(Button&sender);
    void GO_SETTEI_BTN_DRAG_OUT(Button&sender), GO_SETTEI_BTN_DRAG_IN(Button&sender);
    void MUSIC_BTN_TOUCH_UP(Button&sender), MUSIC_BTN_TOUCHI_DOWN(Button&sender);
    void MUSIC_BTN_DRAG_OUT(Button&sender), MUSIC_BTN_DRAG_IN(Button&sender);
    void GO_TOP_BTN_TOUCH_UP(Button&sender), GO_TOP_BTN_TOUCHI_DOWN(Button&sender);
    void GO_TOP_BTN_DRAG_OUT(Button&sender), GO_TOP_BTN_DRAG_IN(Button&sender);
    void SEISAN_BTN_TOUCH_UP(Button&sender), SEISAN_BTN_TOUCHI_DOWN(Button&sender);
    void SEISAN_BTN_DRAG_OUT(Button&sender), SEISAN_BTN_DRAG_IN(Button&sender);
    void CLOSE_BTN_TOUCH_UP(Button&sender), CLOSE_BTN_TOUCHI_DOWN(Button&sender);
    void CLOSE_BTN_DRAG_OUT(Button&sender), CLOSE_BTN_DRAG_IN(Button&sender);
    void INIT_ALL_VINT_APP_PLAT_HOME(), SET_VINT_ICON_NAME();
    void Callback_VINT_BTN(Button& sender);

    // ---- menu_panels.cpp: the settings and the help on the menu's panel
    bool SWITCH_ON_AUTO_CAPSULE_NOW_FLG = false;  // switched on during this visit of the settings
    bool SWITCH_ON_SHURI_SW_NOW_FLG = false;

    const char* className() const override { return "PlovikPlay"; }
    bool takes(Press press) const override;
    bool namesLinkFeedback() const override { return false; }
    NoticeStyle noticeStyle() const override;
    void DSP_SETTING_INFO_MAIN(), DSP_SETTING_INFO_SUB();
    void CHANGE_PACHI_TAMA_IMG_FLG() override;
    void CHANGE_KIBA_SW_IMG_FLG() override;
    void CHANGE_SHURI_SW_IMG_FLG() override;
    void DSP_SETSUMEI_INFO_MAIN(), DSP_SETSUMEI_INFO_SUB();

    // ---- gift_window.cpp: the offer of a video (douga), to which no button leads
    void DSP_GIFT_WINDOW(), DEL_GIFT_WINDOW(), DEL_GIFT_BG(), DEL_GIFT_POP();
    void GIFT_BTN_TOUCH_UP(Button&sender), GIFT_BTN_TOUCHI_DOWN(Button&sender);
    void GIFT_BTN_DRAG_OUT(Button&sender), GIFT_BTN_DRAG_IN(Button&sender);
    void DOUGA_NO_BTN_TOUCH_UP(Button&sender), DOUGA_NO_BTN_TOUCH_DOWN(Button&sender);
    void DOUGA_NO_BTN_DRAG_OUT(Button&sender), DOUGA_NO_BTN_DRAG_IN(Button&sender);
    void DOUGA_YES_BTN_TOUCH_UP(Button&sender), DOUGA_YES_BTN_TOUCH_DOWN(Button&sender);
    void DOUGA_YES_BTN_DRAG_OUT(Button&sender), DOUGA_YES_BTN_DRAG_IN(Button&sender);

    // ======== dormant/plovik_play/: nothing in the game calls these ========

    // ---- pop_ups.cpp: a request for a review (heart), an empty camera window, and spare close buttons
    void DSP_HEART_WINDOW(), DEL_HEART_WINDOW(), DEL_HEART_WINDOW_NO_ANIM(), DEL_HEART_BG(), DEL_HEART_POP();
    void DSP_CAMERA_WINDOW(), DEL_CAMERA_WINDOW(), DEL_CAMERA_BG(), DEL_CAMERA_POP();
    void REVIEW_NO_BTN_TOUCH_UP(Button&sender), REVIEW_NO_BTN_TOUCH_DOWN(Button&sender);
    void REVIEW_NO_BTN_DRAG_OUT(Button&sender), REVIEW_NO_BTN_DRAG_IN(Button&sender);
    void REVIEW_YES_BTN_TOUCH_UP(Button&sender), REVIEW_YES_BTN_TOUCH_DOWN(Button&sender);
    void REVIEW_YES_BTN_DRAG_OUT(Button&sender), REVIEW_YES_BTN_DRAG_IN(Button&sender);
    void CAMERA_CLOSE_BTN_TOUCH_UP(Button&sender), CAMERA_CLOSE_BTN_TOUCHI_DOWN(Button&sender);
    void CAMERA_CLOSE_BTN_DRAG_OUT(Button&sender), CAMERA_CLOSE_BTN_DRAG_IN(Button&sender);
    void HEART_CLOSE_BTN_TOUCH_UP(Button&sender), HEART_CLOSE_BTN_TOUCHI_DOWN(Button&sender);
    void HEART_CLOSE_BTN_DRAG_OUT(Button&sender), HEART_CLOSE_BTN_DRAG_IN(Button&sender);
    void GIFT_CLOSE_BTN_TOUCH_UP(Button&sender), GIFT_CLOSE_BTN_TOUCHI_DOWN(Button&sender);
    void GIFT_CLOSE_BTN_DRAG_OUT(Button&sender), GIFT_CLOSE_BTN_DRAG_IN(Button&sender);

    // ---- tile_effects.cpp: older forms of the symbol effects
    void PAI_HISHAGE_LFT_START(), PAI_HISHAGE_CTR_START(), PAI_HISHAGE_RIG_START();
    void PAI_HISHAGE_LFT_STOP(), PAI_HISHAGE_CTR_STOP(), PAI_HISHAGE_RIG_STOP();
    void PAI_HANTOUMEI_CTR(), PAI_HANTOUMEI_ALL();
    void PAI_FADE_NOT_TOUMEI_LFT(float seconds), PAI_FADE_NOT_TOUMEI_CTR(float seconds);
    void PAI_FADE_NOT_TOUMEI_RIG(float seconds), PAI_FADE_NOT_TOUMEI_ALL(float seconds);

    // ---- sounds.cpp: kataka is a sword, suzu a bell, sunaarashi a "sandstorm" of television noise
    bool NOW_SPEAK_FLG = false;  // a voice answers a touch

    void SoundShuriNuke(), SoundShuriken(), SoundGlassFukugen(), SoundGlassBroken1();
    void PlayKatakaSound01(), PlayKatakaSound02(), PlayKatakaSound03();
    void PlayKatakaSound04(), PlayKatakaSound05(), PlayKatakaSound06();
    void PlaySUZUSound(), PlayThunderSound(), PlaySE_SENSU_1();
    void PlaySunaArashi_03S(), PlaySunaArashi_05S(), PlaySunaArashi_1S(), PlaySunaArashi_TVOFF();
    void FANFARE_3_SE_START(), FANFARE_4_SE_START(), RUSH_END_BGM_START();
    void OPPY_BTN_TOUCHI_DOWN(Button& sender);
    void RANDOM_VOICE_IYAN(), NOW_SPEAK_FLG_OFF();
    void SET_AUDIO_SETTING();

    // ---- thunder.cpp: sixteen bolts and a face (omen, "mask") over a darkened screen
    enum class BoltSwitching { Off = 0, On = 2 };
    BoltSwitching OMEN_TGL_CHG_FLG = BoltSwitching::Off;

    void THUNDER_EFF_START(), THUNDER_EFF_END();
    void NOT_THUNDER_EFF_START();  // the darkness alone
    void THUNDER_SP_EFF(int boltTag), THUNDER_SP_CHANGE(int boltTag), THUNDER_WALL_WHITE();
    void CHIEN_BIRIBIRI_OFF();
    void CHANGE_OMEN_LAYER_ID_FRONT(), CHANGE_OMEN_LAYER_ID_BACK();

    // ---- folding_fan.cpp (sensu)
    void START_SENSU_ANIMATION(), PARAPARA_SENSU(int frame), DELETE_SENSU();

    // ---- sandstorm.cpp: over the centre display, or over the whole window and ending on the maker's logo
    void SUNAARASHI_EFF_START(), SUNAARASHI_EFF_START2(), SUNAARASHI_EFF_START3();
    void SUNAARASHI_EFF_STOP(), SUNAARASHI_EFF_STOP2(), SUNAARASHI_END_DELETE();
    void SUNAARASHI_START_FULL_VINT(), MakeVintaro_for_CM();
    void SUNAARASHI_FULL_EFF_START(), SUNAARASHI_FULL_EFF_START2();
    void SUNAARASHI_FULL_EFF_STOP(), SUNAARASHI_FULL_EFF_STOP2();
    void SUNAARASHI_FULL_EFF_STOP3(), SUNAARASHI_FULL_EFF_STOP3_VINT(), SUNAARASHI_FULL_END_DELETE();

    // ---- black_out.cpp: the end of a black-out, and its lightning (inazuma)
    void BLACK_OUT_END(), callfuncN_BLACK_OUT_END(int coverTag);
    void BLACK_OUT_END_FULL(), callfuncN_BLACK_OUT_END_FULL(int coverTag);
    void INAZUMA_MAKE(), INAZUMA_PIKA(), INAZUMA_DELETE();

    // ---- bonus_screens.cpp: the end of a rush, and the facts of a bonus
    void DISP_RUSH_END(), DEL_RUSH_END();
    void BONUS_ROUND_INFO_DSPLAY_DESIDE(), DEL_BONUS_INFO();

    // ---- dot_screen.cpp: an opening in the style of a dot display (toumei, "transparent")
    Ref<Sprite> DOT_SC_BG_Sp, DOT_SC_TTL_Sp, DOT_SC_WORD_Sp, DOT_SC_WOMAN_Sp;
    static constexpr int BONUS_DOT_WOMAN_TYPE = 1;  // which of its three women would dance in a bonus

    void TOUMEI_SC_BG(), TOUMEI_SC_TTL(), TOUMEI_SC_WORD(), TOUMEI_SC_WOMAN(), DelOpeningDotSc();
    void DSP_KESTRAVO(float waitSeconds, float seconds), DEL_KESTRAVO();  // the title lettering

    // ---- side_panel.cpp: the frame of an advertisement. The game shows none, so the wrappers do nothing.
    float AD_PNL_POS_X = 0, AD_PNL_SHOW_Y = 0, AD_PNL_HIDE_Y = 0;
    bool AD_PNL_HIDE_FLG = false;

    void DISP_AD_PNL_VUK(), END_DISP_AD_PNL_VUK(), DISP_AD_PNL_VUK_ROTATE_STOP(), HIDE_AD_PNL_VUK();
    void showAdfri_Wrap_PNL() {}
    void hideAdfri_Wrap_PNL() {}
    void showAst_Wrap_SF() {}
    static void receiveAdMessage(const std::string& message, const std::string& adId);

    // ---- sibling_machine.cpp: its backgrounds, tints and row of hit tiles (narabi, "row")
    int DIN_VUK_BG_NO = 0;
    int BG_DARK_OPA = 0, BG_NORMAL_OPA = 0;
    std::array<Ref<Sprite>, 3> ATARI_PI_Sp;
    float REEL_CONFIG_VALUE_F = 0;
    int REEL_CONFIG_VALUE_N = 0;

    void CHG_VUK_BG(), DARK_VUK_BG_ON(float seconds), DARK_VUK_BG_OFF(float seconds);
    void CHG_MAIN_COLOR_RED(), CHG_MAIN_COLOR_GREEN();
    void ANIM_MJ_PI_FOR_ARATI_NARABI(), NOT_ANIM_MJ_PI_FOR_ARATI_NARABI(), DEL_MJ_PI_FOR_ARATI_NARABI();
    void mv_one_cel_next_left(), setReelConfig();
    void PROJECTION_MAPPING_START(), PROJECTION_MAPPING_STOP();
    void END_FELMO_BONUS_MOVIE() {}
    void POCHI_BTN_PushUp() {}

    // ---- spare_effects.cpp: an aura, a swirl of stars and an unseen pin in the tray
    void EFF_MONSTER_START(), EFF_MONSTER_STOP();
    void Effect_FIRE_BALL_MJ_COL(Vec2 at, float size, int z, int color, Node& parent) const;
    static const char* GET_RANDOM_GIRA_LIGHT();
    void ChipMunk_InitWorld(), ADD_CHIPMUNK_HANDLE(), DEL_CHIPMUNK_HANDLE();

    // ---- spare_controls.cpp: buttons that no window has, and older bookkeeping (chusen, "lottery")
    float SKIP_BTN_POS_X = 0, SKIP_BTN_POS_Y = 0, SKIP_BTN_OUT_X = 0;

    void MakeSkipBtn();
    void GO_ZUKAN_BTN_TOUCH_UP(Button&sender), GO_ZUKAN_BTN_TOUCHI_DOWN(Button&sender);
    void GO_ZUKAN_BTN_DRAG_OUT(Button&sender), GO_ZUKAN_BTN_DRAG_IN(Button&sender);
    void SET_HELP_EXPLAIN_IMAGE_OPENING();  // an older page change, which knew only the mail link
    void RCV_TwitterResponce(int code);
    void SYS_COUNT_UP_SADAMA_NUM(int mode);
    static bool Chusen_flow(int wins, int outOf);
    static void addLog(const std::string& topic, const std::string& text);
};

}  // namespace plovik
