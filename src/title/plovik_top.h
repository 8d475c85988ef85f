#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/about.h"
#include "common/buttons.h"
#include "common/menu_scene.h"
#include "common/pressed_plates.h"
#include "common/products.h"
#include "common/window_frame.h"
#include "engine/audio/music_player.h"
#include "title/tags.h"

namespace plovik {

// The title scene. It stays at the bottom of the scene stack for the life of the process.
class Plovik_Top : public MenuScene {
public:
    // ---- scene.cpp: creation, set-up, input and the hooks of the application
    bool NOW_ALLREADDY_GAME_START_FLG = false;  // from a mode's button until the play scene has gone again
    bool PUSH_ZUKAN_GO_NOW_FLG = false;         // the same for the collection (zukan)
    bool ZUKAN_FUNC_OPEN_FLG = false;           // a first character has been collected
    bool OPEN_LOCK_MODE_TSUJO = true;           // the blue (tsujo, "normal") mode is locked
    bool SWITCH_ON_FULL_AUTO_FLG = true;
    int HELP_PAGE_NUM = 0;

    Plovik_Top();
    ~Plovik_Top() override;
    static ScenePtr createScene();
    static std::shared_ptr<Plovik_Top> create();
    bool init() override;
    void SET_INIT_SETTING();  // reads the locks and the switch that only the title knows
    void GET_INIT_USERDEFAULT_DATA();
    void READ_SETTING_DATA();  // takes the device's language, and stores it for the other scenes
    void makeInitGuiPachi_MJ();
    void SND_FIRE_BASE_GAME_COUNT();  // logs how often each mode has been played
    void eventHandlerEnd();           // the play scene has gone
    void eventHandlerZukanEnd();      // the collection has gone
    bool onTouchBegan(Vec2 location) override;
    void onTouchMoved(Vec2 location) override;
    void onTouchEnded(Vec2 location) override;
    void onKeyReleased(Key key) override;
    void PTOP_FG_JOB();  // the application is back in the foreground
    void admob_interstatial_closed();
    void admob_didFailToReceive();

    // ---- sound.cpp
    void INIT_SIMPLE_AUDIO_DATA();
    void PlayBGM_MJ_Sound();
    void PlayBGM_VUK_Sound_CHIEN();  // chien, "delayed"
    void StopBGM_MJ_Sound();
    void PlaySE_START_Sound();
    void PlayLockSound();
    void PlayOnegaiSound();    // "please"
    void PlayArigatouSound();  // "thank you"
    void VOICE_SOUND_ARIGATOUGOZAIMASU();
    void PlayThankyouSound();
    void PlayTaikoSound();  // a drum
    void PlayPassOpenSound();
    void PlayThunderSound();
    void PlayShakinSound();                 // the ring of a blade
    void PlayRealKYUINSoundNo(int number);  // one of five sirens

    // ---- scenery.cpp: the sky, the scroll (maki) and the goddess
    Ref<Sprite> BG_SKY_SP, BG_FADE_BTM_SP;
    float TTL_MAKI_X = 0, TTL_MAKI_Y = 0;  // where the scroll comes to rest
    float TTL_MAKI_H = 0;
    float TTL_MAKI_UPPER_Y = 0;  // the goddess is placed from here

    void MakeBackGround_MAJAN();
    void Make_StarDust();
    float titleWidth() const;
    void Make_FELMO_Title();
    void START_FELMO_TitleAnimation();
    void PARAPARA_TTL_MAKI(int frame);  // parapara, "flip-book"
    void MakeWoman_FELMO();
    void Effect_SNOW_GYAKU(Vec2 at, int z, Node& parent);  // gyaku, "reversed": snow that rises

    // ---- menu.cpp: the six round buttons and the start button
    static constexpr int kMenuButtonCount = 6;
    template <class T>
    using PerMenuButton = std::array<T, kMenuButtonCount>;

    PerMenuButton<Ref<Sprite>> MENU_BTN_SP, MENU_BTN_ON_SP;  // the dim picture, and the lit one on it
    PerMenuButton<float> MENU_BTN_X{}, MENU_BTN_Y{};         // where they slide in from
    PerMenuButton<float> MENU_BTN_HOME_X{};
    float MENU_ROW_Y = 0;
    int FOOTER_H = 0;
    Ref<Sprite> START_BTN_SP, START_BTN_PUSH_SP;
    float START_BTN_START_X = 0, START_BTN_HOME_X = 0, START_BTN_Y = 0, START_BTN_H = 0;
    PressedPlates MENU_BTN_PUSH_FLG, START_BTN_PUSH_FLG;

    void Make_BTM_BTN_MAJAN();
    void Make_MJ_6_BTN();
    void makeStartButton();
    void DSP_ALL_BTN();
    void DSP_MJ_BTN_ANIMATION();
    void DSP_START_BTN_ANIMATION();
    void slideMenuButtonIn(int button);
    void Change_6_BTN_GRAY(int button);
    void Change_6_BTN_NORMAL(int button);
    void START_BTN_ON_ANIMATION();
    void START_BTN_OFF_ANIMATION();
    void PushUP_6_BTN(int button);

    // ---- scene_changes.cpp: the launch splash, and the ways into the machine and the collection
    void DSP_ANDROID_WALL_PAPER();
    void DEL_ANDROID_WALL_PAPER();
    void START_FELMO_PLAY_SCENE(int mode);
    void Push_SCENE_GAME_FELMO(int mode);
    void Push_SCENE_GAME_0();
    void Push_SCENE_GAME_1();
    void Push_SCENE_GAME_2();
    void DEL_KABEGAMI();  // kabegami, "wallpaper": the splash before a game
    void PUSH_SCENE_ZUKAN();

    // ---- windows.cpp: what all windows share
    using Handlers = ButtonHandlers<Plovik_Top>;
    static constexpr WindowFrame kWindow{title_tag::kDim, title_tag::kPanel};

    bool POP_WIN_OPEN_FLG = false;        // a window is open, and its close button has not been used
    bool POP_JIKKI_WIN_OPEN_FLG = false;  // the high-speed (jikki, "real machine") window covers it
    bool START_MENU_LOCK = false;
    float WINDOW_SCALE = 1;

    struct WindowStyle {
        void (Plovik_Top::*sound)() = nullptr;  // in place of the button sound
        int borderOpacity = 110;
    };
    // Slides an empty window in and returns its panel; null, with no effect, while another window is there.
    Sprite* openWindow();
    Sprite* openWindow(WindowStyle style);
    // Adds the close button, which fades in once the panel has arrived.
    void addCloseButton(Node& panel, const Handlers& handlers, int tag = title_tag::kCloseButton,
                        float fadeSeconds = kContentFadeSeconds);
    // Drops whichever window is open out of sight.
    void closeWindow();
    // The release of a button that closes its window by `close`. Only the first one counts.
    void closeByButton(Button& sender, void (Plovik_Top::*close)());
    // Press feedback, unless the window is covered.
    void pressWindowButton(Button& sender);
    void releaseWindowButton(Button& sender);
    // The back key closes every window as the help's, and the mode window borrows the settings' close button.
    void DEL_HELP_WINDOW();
    void DEL_SETTING_WINDOW();
    void SETTING_CLOSE_BTN_TOUCH_UP(Button& sender);
    void SETTING_CLOSE_BTN_TOUCH_DOWN(Button& sender);
    void SETTING_CLOSE_BTN_DRAG_OUT(Button& sender);
    void SETTING_CLOSE_BTN_DRAG_IN(Button& sender);
    void DEL_START_WINDOW();  // leaves to the left
    void DEL_START_WINDOW_NO_ANIM();
    void DEL_START_BG();
    void DEL_START_BG_NO_AD();
    void DEL_START_POP();
    void DEL_START_POP_DESABLE();

    // ---- mode_window.cpp: red (kakuhen, "probability-up"), blue (tsujo, "normal") or gold (jissen, "in earnest")
    bool START_WIN_OPEN_FLG = false;

    void DSP_FELMO_START_WINDOW();
    void KAKUHEN_BTN_TOUCH_UP(Button& sender);
    void KAKUHEN_BTN_TOUCH_DOWN(Button& sender);
    void KAKUHEN_BTN_DRAG_OUT(Button& sender);
    void KAKUHEN_BTN_DRAG_IN(Button& sender);
    void TSUJO_BTN_TOUCH_UP(Button& sender);
    void TSUJO_BTN_TOUCH_DOWN(Button& sender);
    void TSUJO_BTN_DRAG_OUT(Button& sender);
    void TSUJO_BTN_DRAG_IN(Button& sender);
    void JISSEN_BTN_TOUCH_UP(Button& sender);
    void JISSEN_BTN_TOUCH_DOWN(Button& sender);
    void JISSEN_BTN_DRAG_OUT(Button& sender);
    void JISSEN_BTN_DRAG_IN(Button& sender);

    // ---- quit_window.cpp: quitting (APL_FIN), and the connection error, which leaves no other choice
    bool NOW_DSP_APL_FIN_FLG = false;

    void DSP_APL_FIN_WINDOW();
    void DEL_APL_FIN_WINDOW();
    void APL_FIN_NO_BTN_TOUCH_UP(Button& sender);
    void APL_FIN_NO_BTN_TOUCH_DOWN(Button& sender);
    void APL_FIN_NO_BTN_DRAG_OUT(Button& sender);
    void APL_FIN_NO_BTN_DRAG_IN(Button& sender);
    void APL_FIN_YES_BTN_TOUCH_UP(Button& sender);
    void APL_FIN_YES_BTN_TOUCH_DOWN(Button& sender);
    void APL_FIN_YES_BTN_DRAG_OUT(Button& sender);
    void APL_FIN_YES_BTN_DRAG_IN(Button& sender);
    void EXIT_ANDROID();
    [[noreturn]] void EXIT_IOS();
    void DSP_COM_ERR_WINDOW();

    // ---- review_window.cpp: the request for a review, which is spoken in Japanese
    void DSP_REVIEW_KOTEI_WINDOW();  // kotei, "fixed"
    void DEL_REVIEW_WINDOW();
    void DEL_REVIEW_KOTEI_WINDOW();
    void DEL_REVIEW_WINDOW_NO_ANIM();
    void REVIEW_NO_BTN_TOUCH_UP(Button& sender);
    void REVIEW_NO_BTN_TOUCH_DOWN(Button& sender);
    void REVIEW_NO_BTN_DRAG_OUT(Button& sender);
    void REVIEW_NO_BTN_DRAG_IN(Button& sender);
    void REVIEW_YES_BTN_TOUCH_UP(Button& sender);
    void REVIEW_YES_BTN_TOUCH_DOWN(Button& sender);
    void REVIEW_YES_BTN_DRAG_OUT(Button& sender);
    void REVIEW_YES_BTN_DRAG_IN(Button& sender);

    // ---- data_window.cpp: a mode's results on page 0, its ranking on the others
    int DIN_DISPLAY_PAGE = 0;
    int DIN_GAME_MODE = 0;

    void DSP_DATA_WINDOW();
    void DEL_DATA_WINDOW();
    void FADE_PNL_DATA_WIN();
    void MIDASI_BTN_TOUCH_DOWN(Button& sender);  // midasi, "heading": steps to the next mode
    void DATA_BACK_BTN_TOUCH_UP(Button& sender);
    void DATA_BACK_BTN_TOUCH_DOWN(Button& sender);
    void DATA_BACK_BTN_DRAG_OUT(Button& sender);
    void DATA_BACK_BTN_DRAG_IN(Button& sender);
    void DATA_NEXT_BTN_TOUCH_UP(Button& sender);
    void DATA_NEXT_BTN_TOUCH_DOWN(Button& sender);
    void DATA_NEXT_BTN_DRAG_OUT(Button& sender);
    void DATA_NEXT_BTN_DRAG_IN(Button& sender);
    void DATA_CLOSE_BTN_TOUCH_UP(Button& sender);
    void DATA_CLOSE_BTN_TOUCH_DOWN(Button& sender);
    void DATA_CLOSE_BTN_DRAG_OUT(Button& sender);
    void DATA_CLOSE_BTN_DRAG_IN(Button& sender);

    // ---- results_page.cpp and ranking_page.cpp; toumei, "transparent", hides a page
    void MAKE_MODE_RESULT_DATA();
    void CHG_MODE_RESULT_DATA(int mode);
    void TOUMEI_TOP_PAGE_ALL_DATA();
    void MAKE_RANKING_100_DATA();
    void DISP_RANKING_100_DATA(int page, int mode);
    void TOUMEI_RANK_PAGE_ALL_DATA();

    // ---- credits_window.cpp (VINT): the credits, and icons of the projects that the game is built on
    static constexpr int THANKS_ROW_NUM = about::kCredits.size();
    ProductColumn VINT_APP_ICON{}, VINT_APP_URL{};
    ProductPick VINT_ICON_IDX{};
    ProductSlots VINT_ICON_NAME{}, VINT_ICON_URL{};

    void DSP_VINT_WINDOW();
    void DEL_VINT_WINDOW();
    // Picks the products anew, and adds the icons of the first `count` to the panel.
    void offerProducts(Node& panel, int count, ProductRow row);
    void SET_VINT_ICON_NAME();
    void INIT_ALL_VINT_APP_PLAT_HOME();
    void Callback_VINT_BTN(Button& sender);
    void PUSH_THANKS_LINK_PACHI(Button& sender);
    void VINT_PRESEN_BTN_TOUCH_DOWN(Button& sender);
    void VINT_REVIEW_BTN_TOUCH_DOWN(Button& sender);
    void GO_LOGOMARK_VINT();  // the maker's page
    void VINT_CLOSE_BTN_TOUCH_UP(Button& sender);
    void VINT_CLOSE_BTN_TOUCH_DOWN(Button& sender);
    void VINT_CLOSE_BTN_DRAG_OUT(Button& sender);
    void VINT_CLOSE_BTN_DRAG_IN(Button& sender);

    // ---- high_speed_window.cpp: a second panel over the mode window, to which no button leads; modoru, "back"
    bool HI_SIM_WIN_OPEN_FLG = false;
    bool JIKKI_MENU_FLG_LOCK = false;  // going back is refused

    void DSP_HI_SIM_WINDOW();
    void DEL_HI_SIM_WINDOW();
    void SET_POP_JIKKI_WIN_OPEN();
    void START_LOCK_OFF();
    void MODORU_BTN_TOUCH_UP_CALL();
    void MODORU_BTN_TOUCH_UP_CALLBACK();
    void MODORU_BTN_TOUCH_UP(Button& sender);
    void MODORU_BTN_TOUCH_DOWN(Button& sender);
    void MODORU_BTN_DRAG_OUT(Button& sender);
    void MODORU_BTN_DRAG_IN(Button& sender);
    void JIKKI_BTN_TOUCH_UP(Button& sender);
    void JIKKI_BTN_TOUCH_DOWN(Button& sender);
    void JIKKI_BTN_DRAG_OUT(Button& sender);
    void JIKKI_BTN_DRAG_IN(Button& sender);
    void CLOSE_BTN_TOUCH_UP(Button& sender);
    void CLOSE_BTN_TOUCH_DOWN(Button& sender);
    void CLOSE_BTN_DRAG_OUT(Button& sender);
    void CLOSE_BTN_DRAG_IN(Button& sender);

    // ---- spares.cpp: pieces that this title has no use for
    int get_Language_type_Android();
    void DISP_START_PNL();
    void Effect_BAKUHATSU();                            // "explosion"
    void Effect_STAR_BIG_HANABI_01_02(Vec2 at, int z);  // hanabi, "firework"
    void Effect_STAR_WORDS_GYAKU(Vec2 at, int z, Node& parent);
    // The start panel has no way out, and the title shows no advertisements.
    void CLOSE_START_PNL() {}
    void DISP_TOP_BNR() {}
    void HIDE_TOP_BNR() {}
    void DISP_BTM_BNR() {}
    void HIDE_BTM_BNR() {}
    void hideAdfri_Wrap_PNL() {}
    void CHIEN_INIT_ADGENE() {}

    // ---- help_window.cpp
    void DSP_HELP_WINDOW();
    void SET_HELP_EXPLAIN_IMAGE_OPENING();  // waits for the panel to arrive
    void HELP_CLOSE_BTN_TOUCH_UP(Button& sender);
    void HELP_CLOSE_BTN_TOUCH_DOWN(Button& sender);
    void HELP_CLOSE_BTN_DRAG_OUT(Button& sender);
    void HELP_CLOSE_BTN_DRAG_IN(Button& sender);

    // ---- settings_window.cpp
    void DSP_SETTING_WINDOW();
    void SETTING_AHDL_BTN_TOUCH_DOWN(Button& sender);  // the full-auto switch, which has no row at present
    void CHANGE_AHDL_IMG_FLG();

    // ==== dormant/plovik_top/: nothing in the game calls these, and nothing sets the sprites of other titles

    // ---- spares.cpp: sounds, shortcuts and removals
    void PlaySE_KATANA1();
    void PlaySE_KATANA_SAYA();  // saya, "scabbard"
    void PlaySE_MONSTER_WING();
    void PlaySE_MONSTER_VOICE();
    void PlaySE_MONSTER_ZAN();  // "slash"
    void PlaySE_SENSU_1();      // "folding fan"
    void PlaySE_SENSU_2();
    void BGMTopStart();    // only reads the two sound switches
    void SET_SKY_COLOR();  // shows the stored colour, and stores the next
    void game_end_pachi();
    void CF_DELETE_COSMO();
    void CF_DELETE_MONSTER();
    void CF_DELETE_MONSTER_NODE();
    void Delete_MajanTitle();
    void DISP_NEW_REVIEW();
    void PUSH_START_BTN();
    void HIDE_MJ_BTN_NO_ANIMATION();
    void DSP_5_BTN_ANIMATION();
    static float getDistance(double x1, double y1, double x2, double y2);
    // Other titles stop their music here, and have a help for each mode's results.
    void BGMStop() {}
    void CHG_MODE_RESULT_HELP(int /*mode*/) {}

    // ---- lights.cpp: what glows (pika) and blinks on other titles
    Ref<Sprite> WMAN_PIKA_SP, ENG_TTL_SP, PIKA_ROLL_SP1, PIKA_ROLL_SP2;
    int WMAN_PIKA_ON_OPACITY = 0, WMAN_PIKA_OFF_OPACITY = 0;

    void INIT_WMAN_PIKA_DATA();
    void WMAN_PIKA_ON();
    void WMAN_PIKA_ON2();
    void WMAN_PIKA_OFF();
    void WMAN_PIKA_FADE_LOOP_START();
    void ENG_TTL_BLINK_START();
    void ENG_TTL_BLINK_STOP();
    void MakeGamenTouchStartMOJI();  // "touch the screen to start"
    void CF_TITLE_ON();
    void START_PIKA_ROLL_VUK();

    // ---- other_titles.cpp
    Ref<Sprite> TTL_MJ_LFT_SP, TTL_MJ_RIG_SP, TTL_MJ_SUB_SP, VUK_SENSU_SP;

    void ChangeTITLE_FLAT();
    void ChangeTITLE_V();
    void OPENING_FUCHIDORI_ON();  // fuchidori, "outline"
    void PARAPARA_SENSU(int frame);
    void MakeMainTitle777();
    void MakeTrainTitle();  // a torch that whirls in three dimensions

private:
    const char* className() const override { return "Plovik_Top"; }
    Node* menuPanel() const override { return kWindow.panel(*this); }
    bool takes(Press press) const override;
    bool namesLinkFeedback() const override { return true; }
    NoticeStyle noticeStyle() const override { return {title_tag::kNotice, backOut}; }

    MusicPlayer* musicPlayer_ = nullptr;
    Subscription playEnded_, collectionEnded_;
};

}  // namespace plovik
