#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/plovik_data.h"
#include "common/card.h"
#include "common/game_scene.h"
#include "common/pressed_plates.h"

namespace plovik {

// The collection scene (zukan, "picture book"): the collected characters, and a player for the unlocked songs.
class PachiZukan : public GameScene {
public:
    // The scene that opened it.
    enum class Origin { Play = 555, Title = 777 };

    // Each is also its node's z.
    enum Tag {
        kBackgroundTag = 7,
        kGreenLightTag = 31,
        kWaterLightTag = 32,
        kCardTag = 50,
        kDiscFrameTag = 60,
        kPageLabelTag = 80,
        kFirstButtonTag = 100,
        kFirstPlateTag = 300,
        kCaptionTag = 400,
        kExitFadeTag = 555,
        kBarBackingTag = 40000,
    };
    // The buttons of the control bar.
    enum Control { kPrevious, kShare, kLoop, kChange, kNext, kExit, kControlCount };

    // ---- scene.cpp: creation, set-up, input and leaving
    const Size WIN_SIZE = VISIBLE_SIZE;
    float FONT_SIZE = 0;
    Plovik_Data DATA_CATALOG;
    bool RETURN_TOP_FLG = true;          // the title opened it
    bool ALL_TOUCH_DISABLE_FLG = false;  // the scene is being left

    static ScenePtr createScene();
    static std::shared_ptr<PachiZukan> create();
    void setPlaymodePachi(Origin origin);
    void GetUserDefaultData();
    void READ_AUDIO_REAL_DATA() override;
    void makeInitGuiPachiZukan(), init_font_size(), makeBackGroung();
    void DISP_POP_REVIEW();
    void Play_BTN_BACK_Sound();
    bool onTouchBegan(Vec2 location) override;
    void onTouchMoved(Vec2 location) override;
    void onTouchEnded(Vec2 location) override;
    void onKeyReleased(Key key) override;
    void POPSCENE_ZUKAN_PRE();  // fades to white first
    void POPSCENE_ZUKAN();

    // ---- pages.cpp: one card for each collected character (bikkuri, animal, felmo)
    using BikkuriBackData = card::BikkuriBackData;
    static constexpr float FADE_TIME = 0.2f;

    int BIKKURI_NUM = 0;
    std::vector<BikkuriBackData> BIKKURI_BACK_LIST;
    std::vector<bool> OPEN_FLG_LIST;
    std::vector<int> OPEN_ANIMAL_LIST;  // the character of each page
    int OPEN_ANIMAL_NUM = 0;
    int PAGE_NO = 0, ZUKAN_LAST_PAGE_NO = 0;
    int DIN_REAL_ANIMAL_NO = 0;    // the character shown
    bool CHANGE_LOCK_FLG = false;  // a page or a song is being changed
    float CARD_SCALE = 1;
    float BTN_BAR_Y = 0, EXIT_BTN_Y = 0;

    void SET_BIKKURI_IMAGE_INIT_DATA();
    void makeUkiyoeAnimal();  // lays the scene out around the card
    void MAKE_FELMO_TXT(Node& card);
    void MakePageLabel(), DSP_CHG_INFO_TXT(), DEL_CHG_INFO_TXT();
    void Push_FF_Animal(), Push_RR_Animal();
    void CF_BIG_FADEOFF(), CF_BIG_FADEON(), CF_SML_FADEOFF(), CF_SML_FADEON();
    void CF_BIG_FADEON_START(float waitSeconds);
    void CF_IMAGE_CHANGE(), CF_IMAGE_CHANGE_UNLOCK();

    // ---- control_bar.cpp: the six buttons, and the automatic preview
    enum class BarState { Hiding = -1, Hidden = 0, Shown = 1 };  // it counts as hidden until it has slid in
    static constexpr float BTN_MOVE_TIME = 0.3f;

    std::array<Ref<Sprite>, kControlCount> BTN_OFF_Sp, BTN_ON_Sp;
    std::array<float, kControlCount> BTN_SHOW_X{}, BTN_SHOW_Y{}, BTN_HIDE_X{}, BTN_HIDE_Y{};
    PressedPlates BTN_PUSH_FLG{*this, kFirstPlateTag, kControlCount, controlHandlers()};
    float BTN_BAR_TOP_Y = 0;
    BarState ALL_BTN_DISPLAY_FLG = BarState::Hidden;
    bool AUTO_PREVIEW_FLG = false;

    void make_7_btn();
    void DISP_7_BTN_ANIMATION(), HIDE_7_BTN_ANIMATION(), END_DISP_7_BTN_ANIMATION(), END_HIDE_7_BTN_ANIMATION();
    void DISP_AUTO_BTN_ANIMATION(), HIDE_AUTO_BTN_ANIMATION();
    void Change_7_BTN_GRAY(int control), Change_7_BTN_NORMAL(int control), Change_7_BTN_ALL();
    void PushUP_7_BTN(int control);
    void PushUp_AUTO_MODE_ON_ANIMAL(), PushUp_AUTO_MODE_ON_CD();
    void AutoPlayStart(), AutoPlayEnd(), AUTO_PREVIEW_MODE_OFF();

    // ---- music_player.cpp
    static constexpr int SONG_NUM = 23;
    static constexpr float CD_IMG_SIZE = 600;

    std::vector<bool> SYS_SONG_OPEN_VUK_FLG;  // by song: it is unlocked
    int NOW_SONG_NO = 0, ZUKAN_LAST_BGM_NO = 0;
    bool MUSIC_MODE_FLG = false;
    bool MUSIC_START_FLG = false, MUSIC_END_FLG = false;  // the disc is coming, or going
    Ref<Node> CD_frame;
    Ref<Sprite> cd_circle_sp, onpu_sp;  // the disc, and its unseen twin (onpu, "note")
    float CD_SCALE = 1, CD_Y = 0, CD_BOTTOM_Y = 0;

    void READ_ALL_SONG_OPEN_VUK_FLG();
    void CD_BGM_START(), BGM_STOP();
    void CD_frame_Make();
    void MAKE_SONG_EXP_VUK(), CHG_SONG_EXP(), FADE_ON_SONG_EXP(), FADE_OFF_SONG_EXP();  // the caption
    void PushMusicBtn(), StartMusicMode(), EndMusicMode();
    void CD_Animation_Start(), CD_Animation_Stop(), CF_START_CD_STAR(), CF_END_CD_DEL();
    void Push_FF_CD(), Push_RR_CD(), CD_STOP_START_JUDGE(), END_CD_MOVE();
    void CD_KAITEN_START(), CD_KAITEN_STOP();  // kaiten, "turning": a new disc that does, or does not

    // ---- sharing.cpp
    void Push_TWITTER_PACHI(), Push_TWITTER_PACHI_CHIEN();
    std::string GetTwitterTxt() const;

    // ---- effects.cpp: the glitter (giragira) behind the card, and the star on the disc
    enum class StarColor { Blue, Green, Yellow, Magenta, Red };

    Ref<Sprite> GIRA_GREEN_Sp, GIRA_WATER_Sp;
    float GIRA_SCALE = 1;

    void MakeGuragira(), GIRAGIRA_START();
    void Effect_FIRE_BALL_MJ_CD_STAR(Vec2 at, float size, int z, StarColor color, Node& parent) const;

    // ---- dormant/pachi_zukan.cpp: nothing in the game calls these
    void HIDE_7_BTN_ANIMATION_TIME0();
    void MAKE_SONG_EXP();
    void Push_TWITTER_PACHI_OLD();
    void RCV_TwitterResponceAndroid(int code);
    void GIRAGIRA_STOP();
    void Effect_ROTATION_BLUE_LIGHT(Vec2 at, int z, Node& parent) const;
    void SPECIAL_MOVIE_DEL_0(), SPECIAL_MOVIE_DEL_1(), SPECIAL_MOVIE_DEL_2(), SPECIAL_MOVIE_DEL_3();
    void SPECIAL_MOVIE_DEL_4(), SPECIAL_MOVIE_DEL_5(), SPECIAL_MOVIE_DEL_6();

private:
    const char* className() const override { return "PachiZukan"; }

    enum class Direction { Back = -1, Forward = 1 };
    enum LightAction { kLightPulse = 1, kLightTurn, kLightSwell };
    using Step = void (PachiZukan::*)();

    // The neighbour of `index` in a ring of `count`.
    static int stepRound(int index, Direction direction, int count) {
        return (index + static_cast<int>(direction) + count) % count;
    }

    void flipPage(Direction direction, Step leave, Step arrive, const char* caller = __builtin_FUNCTION());
    // Also ends a fade-in of the count that would otherwise come up over the disc.
    void hidePageCountForDisc();
    // When the card or one of its pictures is missing, these log and leave the card alone.
    Sprite* findCard(const char* caller = __builtin_FUNCTION());
    void bringCardIn(float waitSeconds, float fromZoom, bool fromUnseen = false,
                     const char* caller = __builtin_FUNCTION());
    Node* sendCardOut(float toZoom, const char* caller = __builtin_FUNCTION());  // the card, if it could go

    float buttonSide() const;
    PressedPlates::Handlers controlHandlers();
    Action slideIn(int control, float seconds) const;
    Action slideOut(int control, float seconds) const;
    void slideBar(const std::function<Action(int control)>& slide, Step done);

    bool isSongUnlocked() const { return SYS_SONG_OPEN_VUK_FLG[NOW_SONG_NO]; }
    const std::string& songCaption() const;
    Label* findCaption(const char* caller = __builtin_FUNCTION());
    void changeSong(Direction direction, const char* caller = __builtin_FUNCTION());
    void addDiscs(bool turns);
    void removeDiscs(const char* caller = __builtin_FUNCTION());
    void addDiscStar();

    bool hasLights(const char* caller = __builtin_FUNCTION()) const;  // logs the one that is missing
};

}  // namespace plovik
