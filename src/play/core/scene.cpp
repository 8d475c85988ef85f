/*
 * Creates the play scene, sets it up for a mode and then drives it with two repeating timers.
 * Creation only makes the layer and its physics; setPlaymode does the rest, from stored settings
 * through game data to the screen. The first timer sets off a waiting spin whenever the reels are
 * free, and the second runs the launch handle's step.
 */
#include <utility>

#include "common/stored_keys.h"
#include "play/game_keys.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr Vec2 kGravity{0, -150};
constexpr float kPhysicsSpeed = 3;
// Twenty checks a second for a spin to set off.
constexpr float kMainLoopSeconds = 0.05f;
// Between five and six handle steps a second.
constexpr float kLaunchSeconds = 0.18f;

// MakeBannerBG comes first because it belongs to the layout by which the rest is placed.
// SYS_INIT_DISP_ALL needs the panel from MakeBaseDigitMJ, as the counters show nothing before it
// is built.
void buildScreen(PlovikPlay& play) {
    play.MakeBannerBG();
    play.MakeTopBtnAll_PACHI();
    play.MakeBaseDigitMJ();
    play.MakeTopArea_BASE_BG();
    play.MakeBack_Ground_MJ();
    play.SYS_INIT_DISP_ALL(play.DIN_GAME_MODE);
    play.MakeDotBorderSc();
}

// A resumed game shows the middle row of its kept outcome and gets its music after half a second
// instead of four.
void showOpening(PlovikPlay& play, bool isResumed) {
    if (isResumed) {
        play.SET_DEME(play.SYS_DATA_BF_DEME_LFT1, play.SYS_DATA_BF_DEME_CTR1, play.SYS_DATA_BF_DEME_RIG1);
    } else {
        play.SET_DEME(1, 2, 3);
    }
    play.after(isResumed ? 0.5f : 4.0f, &PlovikPlay::NORMAL_BGM_START);
}

// A game that was saved for a visit to the collection may still be owed a bonus.
void settleRestoredBonus(PlovikPlay& play) {
    if (!play.BONUS_PAY_PENDING_FLG) return;
    play.BONUS_CHUDAN_FLOW();
    // The panel was built before the payment, so its balance has to be shown again.
    play.SYS_RENEW_SADAMA_NUM_ONLY_DSP(play.DIN_GAME_MODE);
}

}  // namespace

// The handler captures this, so its subscription is kept as a member and goes when the scene does.
PlovikPlay::PlovikPlay()
    : backFromCollection(director().onEvent(events::kCollectionBackToPlay, [this] { eventBackZukan(); })) {}

std::shared_ptr<PlovikPlay> PlovikPlay::create() { return makeLayer<PlovikPlay>(); }

ScenePtr PlovikPlay::createScene() {
    ScenePtr scene = makeScene(create());
    scene->enablePhysics(kGravity, kPhysicsSpeed);
    return scene;
}

// The mode is only logged here and in initMode; it takes effect through setPlaymode.
ScenePtr PlovikPlay::createSceneOption(int mode) {
    trace("PlovikPlay::createSceneOption mode=[%d]", mode);
    return createScene();
}

void PlovikPlay::initMode(int mode) { trace("PlovikPlay::initMode mode=[%d]", mode); }

// The order matters: the mode selects the stored keys, the game data must be there before the
// screen shows it, and a restored bonus is settled once there is a panel to update.
void PlovikPlay::setPlaymode(int mode) {
    DIN_GAME_MODE = mode;
    MAKE_READ_USERDEFAULT_DATA_PACHI_MJ();
    READ_AUDIO_REAL_DATA();
    REEL_SETTING_INIT();
    SYS_RENEW_INIT_ALL_DATA(mode);
    makeInitGuiPachi();
    settleRestoredBonus(*this);
    initTouchSetting();
    MAKIMONO_START();
    DISP_FELMO_KAKUHEN_INFO();
    CLEAR_RENDER_TEX = add<RenderTexture>({.at = VISIBLE_SIZE.center()}, VISIBLE_SIZE);
    setUpdating(true);
    setTakesKeys(true);
}

// The sound, vibration and automatic-play settings come with READ_AUDIO_REAL_DATA.
void PlovikPlay::MAKE_READ_USERDEFAULT_DATA_PACHI_MJ() {
    setting_lang_type = keys::kLanguage.read();
    MACHINE_64BIT_FLG = keys::kHeavyEffects.read();
    ALREADY_TAP_BIG_GRAPH_CHANGE_FLG = keys::kGraphWasEnlarged.read();
    TAP_NUM_GRAPH_CHG = keys::kGraphEnlargements.read();
}

void PlovikPlay::makeInitGuiPachi() {
    DATA_CATALOG.Init_Bikkuri_Data(setting_lang_type);
    DATA_CATALOG.Init_Name_Array_SONG_ALL(0, setting_lang_type);
    SET_BIKKURI_IMAGE_INIT_DATA();
    INIT_MJ_PARAMETER();
    SET_EFF_TEXTURE();

    buildScreen(*this);
    // The exchange reads the resumed flag and clears it in one step, so it counts for this set-up
    // only.
    showOpening(*this, std::exchange(CHUDAN_FLG_MJ[DIN_GAME_MODE], false));
    EnableDisplay();
    MAKE_SLUMP_GRAPH();
    DRAW_SLUMP_GRAPH();

    every(kMainLoopSeconds, &PlovikPlay::MainLogicPACHI_MJ);
    every(kLaunchSeconds, &PlovikPlay::LOOP_COUNTUP_LANP_IF_ON);

    MAKE_KAERU_MAN();
    MAKE_HIT_NO_MARK_IN_BONUS();
    MAKE_KAERU_MONSTER();
}

// The machine at rest.
void PlovikPlay::INIT_MJ_PARAMETER() {
    // With no spin on the reels, the main loop is free to take up the held ones of a resumed game.
    KAITEN_CHU_FLG = NOW_KAKUHEN_ATARI_FLG = NOW_FREEZE_FLG = false;
    NOW_REACH_TYPE = Presentation::None;
    OSE_BTN_STANDBY_FLG = OSE_BTN_PUSH_BEGIN_FLG = Latch::Clear;
}

// Does nothing while a spin runs, no spin is held, the game has ended or the scene is being left;
// the next tick simply asks again.
void PlovikPlay::MainLogicPACHI_MJ() {
    if (!KAITEN_CHU_FLG && DIN_LAMP_PIKA_NUM_MJ > 0 && !GAME_END_FLG_MJ && !POPSCENE_NOW_FLG) EVENT_PACHI_MAIN_MJ();
}

void PlovikPlay::update(float) {
    // The texture is the last thing that setPlaymode adds, so it may still be missing here.
    if (CLEAR_RENDER_TEX) CLEAR_RENDER_TEX->clear();
}

}  // namespace plovik
