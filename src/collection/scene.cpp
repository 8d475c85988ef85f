/*
 * Sets the collection scene up, passes touches to the buttons and leaves the scene again.
 * setPlaymodePachi is the entry point: it reads the stored settings, builds the nodes and then
 * starts the first animations and the music. Touches go to BTN_PUSH_FLG until
 * ALL_TOUCH_DISABLE_FLG is set. Both ways out end in POPSCENE_ZUKAN, which tells the scene below
 * where the player came from.
 */
#include "collection/pachi_zukan.h"
#include "collection/stored_keys.h"

namespace plovik {
namespace {

constexpr int kCharactersBeforeReview = 30;
constexpr int kDefaultMusicLevel = 2, kDefaultEffectLevel = 4;  // not those of the other scenes
constexpr Color kNavy{0, 0, 128};

// Guards against a stored index that no longer fits: 7 of 5 gives 0, and so does -1. A count of 0
// also gives 0.
int indexOrFirst(int index, int count) { return index >= 0 && index < count ? index : 0; }

}  // namespace

ScenePtr PachiZukan::createScene() { return makeScene(create()); }

std::shared_ptr<PachiZukan> PachiZukan::create() { return makeLayer<PachiZukan>(); }

void PachiZukan::setPlaymodePachi(Origin origin) {
    // Origin decides which event POPSCENE_ZUKAN sends.
    RETURN_TOP_FLG = origin != Origin::Play;
    // The stored values come before makeInitGuiPachiZukan, which uses the language for the names,
    // the unlock flags for the first song, and the last page and song.
    GetUserDefaultData();
    READ_ALL_SONG_OPEN_VUK_FLG();
    READ_AUDIO_REAL_DATA();
    CHANGE_FRAME_RATE(NORMAL_FRAME_RATE);
    makeInitGuiPachiZukan();
    initTouchSetting();
    setTakesKeys(true);

    // The stored flag lets this branch run once, on the first opening with 30 or more characters.
    if (OPEN_ANIMAL_NUM >= kCharactersBeforeReview && !keys::kCollectionReviewAsked.read()) {
        DISP_POP_REVIEW();
        keys::kCollectionReviewAsked.write(true);
        USER_DEFAULT.flush();
    }
}

void PachiZukan::GetUserDefaultData() { setting_lang_type = keys::kLanguage.read(); }

void PachiZukan::READ_AUDIO_REAL_DATA() {
    // The base method goes first, so the levels and gains set below it are the ones that stay.
    GameScene::READ_AUDIO_REAL_DATA();
    BGM_VOLUME_LVL = keys::kMusicLevel.readOr(kDefaultMusicLevel);
    SE_VOLUME_LVL = keys::kEffectLevel.readOr(kDefaultEffectLevel);
    BGM_GAIN = gainOfLevel(BGM_VOLUME_LVL);
    SE_GAIN = gainOfLevel(SE_VOLUME_LVL);
    ZUKAN_LAST_BGM_NO = keys::kLastSong.read();
    ZUKAN_LAST_PAGE_NO = keys::kLastPage.read();
}

void PachiZukan::makeInitGuiPachiZukan() {
    init_font_size();
    DATA_CATALOG.Init_Bikkuri_Data(setting_lang_type);
    DATA_CATALOG.Init_Name_Array_SONG_ALL(1, setting_lang_type);
    // Fills OPEN_ANIMAL_NUM, against which the stored page is checked below.
    SET_BIKKURI_IMAGE_INIT_DATA();
    NOW_SONG_NO = indexOrFirst(ZUKAN_LAST_BGM_NO, SONG_NUM);
    PAGE_NO = indexOrFirst(ZUKAN_LAST_PAGE_NO, OPEN_ANIMAL_NUM);

    makeBackGroung();
    // The order carries positions along: this call sets EXIT_BTN_Y for MakePageLabel, and
    // CD_frame_Make sets CD_BOTTOM_Y for MAKE_SONG_EXP_VUK.
    makeUkiyoeAnimal();
    make_7_btn();
    CD_frame_Make();
    MakeGuragira();
    MakePageLabel();
    MAKE_SONG_EXP_VUK();

    CF_BIG_FADEON_START(0.4f);
    GIRAGIRA_START();
    DISP_7_BTN_ANIMATION();
    CD_BGM_START();
}

void PachiZukan::init_font_size() { FONT_SIZE = WIN_SIZE.width / 34; }
void PachiZukan::makeBackGroung() { addCover(kBackgroundTag, kNavy, kOpaque); }
void PachiZukan::DISP_POP_REVIEW() { trace("PachiZukan::DISP_POP_REVIEW()"); }
void PachiZukan::Play_BTN_BACK_Sound() { playSound("nc92878", 0.3f); }

bool PachiZukan::onTouchBegan(Vec2 location) {
    if (ALL_TOUCH_DISABLE_FLG) {
        trace("PachiZukan::onTouchBegan: touches are off");
    } else {
        BTN_PUSH_FLG.touchBegan(location);
    }
    return true;
}

void PachiZukan::onTouchMoved(Vec2 location) {
    if (ALL_TOUCH_DISABLE_FLG) return trace("PachiZukan::onTouchMoved: touches are off");
    BTN_PUSH_FLG.touchMoved(location);
}

void PachiZukan::onTouchEnded(Vec2 location) {
    if (ALL_TOUCH_DISABLE_FLG) return trace("PachiZukan::onTouchEnded: touches are off");
    // While the bar still slides out, the preview goes on.
    if (AUTO_PREVIEW_FLG && ALL_BTN_DISPLAY_FLG == BarState::Hidden) AUTO_PREVIEW_MODE_OFF();
    BTN_PUSH_FLG.touchEnded(location);
    Change_7_BTN_ALL();
}

// The back key leaves at once, without the white fade, and is heard even while touches are off.
void PachiZukan::onKeyReleased(Key key) {
    if (key != Key::Back) return trace("PachiZukan::onKeyReleased keyCode=[%d]", static_cast<int>(key));
    PlayBTNPushSound();
    POPSCENE_ZUKAN();
}

void PachiZukan::POPSCENE_ZUKAN_PRE() {
    // Set first, so no button can answer during the half second of fade and wait.
    ALL_TOUCH_DISABLE_FLG = true;
    BGM_STOP();
    PlayBTNPushSound();
    addCover(kExitFadeTag, COL_WHITE, kTransparent)
        .run(sequence(fadeTo(0.3f, kOpaque), delay(0.2f), call(this, &PachiZukan::POPSCENE_ZUKAN)));
}

// From here on the scene neither steps nor hears input, so the back key and the exit fade cannot both get here.
void PachiZukan::POPSCENE_ZUKAN() {
    director().popScene();
    director().dispatchEvent(RETURN_TOP_FLG ? events::kCollectionBackToTitle : events::kCollectionBackToPlay);
}

}  // namespace plovik
