/*
 * Runs the title scene: it reads the settings, builds the picture, starts the sound and passes
 * touches and keys to the buttons and windows. init does the setup once, in an order the later
 * steps rely on. After that the scene reacts to events: touches go to two groups of plates, the
 * back key goes to whatever window is open, and two events report the return from a game or from
 * the collection. A handful of flags shared with the window code decide which of these inputs
 * count.
 */
#include "app/services/net_launcher.h"
#include "common/records.h"
#include "common/stored_keys.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

// Gives the opening drum a moment alone before the music joins in.
constexpr float kMusicWaitSeconds = 0.3f;
constexpr int kCountedModes = 5;

}  // namespace

// Both groups of plates get callbacks into this object: one to show a plate pressed, one to show
// it normal and one to act. The event handles are kept as members, together with the scene whose
// methods they call.
Plovik_Top::Plovik_Top()
    : MENU_BTN_PUSH_FLG(*this, title_tag::kFirstMenuPlate, kMenuButtonCount,
                        {.showPressed = [this](int button) { Change_6_BTN_GRAY(button); },
                         .showNormal = [this](int button) { Change_6_BTN_NORMAL(button); },
                         .act = [this](int button) { PushUP_6_BTN(button); }}),
      START_BTN_PUSH_FLG(*this, title_tag::kStartPlate, 1,
                         {.showPressed = [this](int) { START_BTN_ON_ANIMATION(); },
                          .showNormal = [this](int) { START_BTN_OFF_ANIMATION(); },
                          .act = [this](int) { DSP_FELMO_START_WINDOW(); }}),
      playEnded_(director().onEvent(events::kPlayEnded, [this] { eventHandlerEnd(); })),
      collectionEnded_(director().onEvent(events::kCollectionBackToTitle, [this] { eventHandlerZukanEnd(); })) {}

Plovik_Top::~Plovik_Top() { trace("Plovik_Top::~Plovik_Top"); }

ScenePtr Plovik_Top::createScene() { return makeScene(create()); }

std::shared_ptr<Plovik_Top> Plovik_Top::create() { return makeLayer<Plovik_Top>(); }

// The settings must be read before makeInitGuiPachi_MJ, which needs the language for the help
// pages and MACHINE_64BIT_FLG for the goddess. The music player must be set before anything stops
// the music, and the title must be built before its animation starts, because that uses the
// resting place worked out there. Keys are accepted last, once there is a title to act on.
bool Plovik_Top::init() {
    if (!GameScene::init()) return false;

    DSP_ANDROID_WALL_PAPER();
    SET_INIT_SETTING();
    READ_AUDIO_REAL_DATA();
    INIT_SIMPLE_AUDIO_DATA();
    GET_INIT_USERDEFAULT_DATA();
    READ_SETTING_DATA();
    DisableDisplay();
    NetLauncher::InitAdmob_MOVIE();
    makeInitGuiPachi_MJ();
    initTouchSetting();
    SND_FIRE_BASE_GAME_COUNT();
    PlaySE_START_Sound();
    after(kMusicWaitSeconds, &Plovik_Top::PlayBGM_VUK_Sound_CHIEN);
    START_FELMO_TitleAnimation();
    setTakesKeys(true);
    return true;
}

void Plovik_Top::SET_INIT_SETTING() {
    SWITCH_ON_FULL_AUTO_FLG = keys::kFullAuto.read();
    OPEN_LOCK_MODE_TSUJO = keys::kBlueModeLock.read() != 0;
    ZUKAN_FUNC_OPEN_FLG = keys::kCollectionOpen.read();
}

void Plovik_Top::GET_INIT_USERDEFAULT_DATA() { TERMINAL_MSG_S_FLG = TERMINAL_MSG_W_FLG = false; }

// Takes the language from the launcher on every start and stores it over the previous one, so a
// stored language never decides here. MACHINE_64BIT_FLG is set to false and stored too, which
// keeps the heavier effects off.
void Plovik_Top::READ_SETTING_DATA() {
    constexpr Stored<bool> kPowerSaving{"SHOU_ENE_MODE", true};  // only reported: every scene runs at 30 frames anyway
    trace("Plovik_Top::READ_SETTING_DATA SHOU_ENE_MODE=[%d]", kPowerSaving.read());

    setting_lang_type = NetLauncher::get_Language_type_Android();
    MACHINE_64BIT_FLG = false;
    keys::kLanguage.write(setting_lang_type);
    keys::kHeavyEffects.write(MACHINE_64BIT_FLG);
    USER_DEFAULT.flush();

    // In the order Japanese, English, Traditional Chinese, Simplified Chinese; English uses the
    // Japanese forms.
    constexpr Localized<GlyphForms> kGlyphForms{GlyphForms::Japanese, GlyphForms::Japanese,
                                                GlyphForms::TraditionalChinese, GlyphForms::SimplifiedChinese};
    setGlyphForms(kGlyphForms.in(setting_lang_type));
}

// Make_FELMO_Title must come before MakeWoman_FELMO, which places the goddess by the title's
// height and raised position.
void Plovik_Top::makeInitGuiPachi_MJ() {
    MakeBackGround_MAJAN();
    Make_FELMO_Title();
    MakeWoman_FELMO();
    Make_BTM_BTN_MAJAN();
    Make_StarDust();
    HELP_PAGE_NUM = helpPagesIn(setting_lang_type);
    DSP_ALL_BTN();
}

// Sends nothing: it writes one log line for each of the modes 0 to 4, such as "P2_000137" for 137
// plays in mode 2.
void Plovik_Top::SND_FIRE_BASE_GAME_COUNT() {
    for (int mode = 0; mode < kCountedModes; ++mode) {
        trace("P%d_%06d", mode, readRecords(mode).SYS_P_DATA_TOTAL_PLAY_NUM);
    }
}

// Brings the title back after a game. The audio settings and the collection lock are read again,
// since they may have changed meanwhile, and the start cover is removed. Clearing the last flag
// lets the start plate and the keys answer again.
void Plovik_Top::eventHandlerEnd() {
    CHANGE_FRAME_RATE(NORMAL_FRAME_RATE);
    READ_AUDIO_REAL_DATA();
    director().purgeCachedData();
    DEL_KABEGAMI();
    StopBGM_MJ_Sound();
    PlayBGM_MJ_Sound();
    ZUKAN_FUNC_OPEN_FLG = keys::kCollectionOpen.read();
    NOW_ALLREADDY_GAME_START_FLG = false;
}

void Plovik_Top::eventHandlerZukanEnd() {
    trace("Plovik_Top::eventHandlerZukanEnd");
    director().purgeCachedData();
    StopBGM_MJ_Sound();
    // Until this is cleared, PUSH_SCENE_ZUKAN refuses to open the collection again.
    PUSH_ZUKAN_GO_NOW_FLG = false;
    PlayBGM_MJ_Sound();
}

// Returns true even while touches are off.
bool Plovik_Top::onTouchBegan(Vec2 location) {
    if (!TOUCHI_ENABLE_FLG) {
        trace("Plovik_Top::onTouchBegan: touches are off");
        return true;
    }
    // Until a game that has been chosen is pushed, only the menu answers.
    MENU_BTN_PUSH_FLG.touchBegan(location);
    if (!NOW_ALLREADDY_GAME_START_FLG) START_BTN_PUSH_FLG.touchBegan(location);
    return true;
}

void Plovik_Top::onTouchMoved(Vec2 location) {
    if (!TOUCHI_ENABLE_FLG) return;
    MENU_BTN_PUSH_FLG.touchMoved(location);
    START_BTN_PUSH_FLG.touchMoved(location);
}

void Plovik_Top::onTouchEnded(Vec2 location) {
    if (!TOUCHI_ENABLE_FLG) trace("Plovik_Top::onTouchEnded: touches are off");
    for (PressedPlates* buttons : {&MENU_BTN_PUSH_FLG, &START_BTN_PUSH_FLG}) {
        // The back key can open a window over a held button, which must not stay pressed.
        TOUCHI_ENABLE_FLG ? buttons->touchEnded(location) : buttons->cancel();
    }
}

// One press of the back key does one thing: the first open window in this order is closed, and
// only a bare title brings up the quit dialog. A dim that is still there without any flag belongs
// to a window on its way out, so the press is dropped instead of opening the dialog over it.
void Plovik_Top::onKeyReleased(Key key) {
    trace("Plovik_Top::onKeyReleased keyCode=[%d]", static_cast<int>(key));
    if (NOW_ALLREADDY_GAME_START_FLG) return trace("Plovik_Top::onKeyReleased: a game is starting");
    if (key != Key::Back) return;

    if (POP_WIN_OPEN_FLG) {
        // POP_WIN_OPEN_FLG is shared by several windows, so this call has to suit whichever of
        // them is open.
        DEL_HELP_WINDOW();
    } else if (HI_SIM_WIN_OPEN_FLG) {
        MODORU_BTN_TOUCH_UP_CALL();
    } else if (START_WIN_OPEN_FLG) {
        DEL_START_WINDOW();
    } else if (child(title_tag::kDim)) {
        trace("Plovik_Top::onKeyReleased: a window still dims the title");
    } else {
        DSP_APL_FIN_WINDOW();
    }
}

void Plovik_Top::PTOP_FG_JOB() { trace("Plovik_Top::PTOP_FG_JOB"); }

// Starts the title music again from here, without a look at what was playing.
void Plovik_Top::admob_interstatial_closed() {
    trace("Plovik_Top::admob_interstatial_closed -------------------------");
    PlayBGM_MJ_Sound();
}

void Plovik_Top::admob_didFailToReceive() { trace("Plovik_Top::admob_didFailToReceive -------------------------"); }

}  // namespace plovik
