#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/engine.h"
#include "common/language.h"
#include "common/palette.h"

namespace plovik {

// Window shapes, by height over width.
enum class Aspect {
    Tall = 0,    // 1.52 and more
    Square = 1,  // below 1.35: tablets
    Medium = 2,
};

// The custom events with which a scene tells the one beneath that it has gone.
namespace events {
inline constexpr std::string_view kPlayEnded = "Game_End_Pachi";
inline constexpr std::string_view kCollectionBackToTitle = "Zukan_End_Top";
inline constexpr std::string_view kCollectionBackToPlay = "Zukan_End_Pachi";
}  // namespace events

// What the title, play and collection scenes share: the window, the player's settings, sound and touch plates.
class GameScene : public Layer {
public:
    // ---- The log
    virtual const char* className() const = 0;
    // The class of the scene that holds the node, which a log line names first; empty outside every scene.
    static const char* classHolding(const Node& node);

    // ---- Window
    const Size VISIBLE_SIZE = director().windowSize();
    const Aspect ASPECT_TYPE = GET_ASPECT_4_3();
    float NORMAL_FRAME_RATE = 30;
    float NOW_FRAME_RATE = 30;

    Aspect GET_ASPECT_4_3() const;
    void CHANGE_FRAME_RATE(float framesPerSecond);
    // Adds a plain rectangle over the whole window.
    Sprite& addCover(int tag, Color color, int opacity);

    // ---- Language
    int setting_lang_type = kEnglish;

    const char* local(const LocalText& text) const { return text.in(setting_lang_type); }
    std::string localPicture(const char* pattern) const { return plovik::localPicture(pattern, setting_lang_type); }

    // ---- Settings
    Store& USER_DEFAULT = store();
    bool sound_on_flg = true;
    bool bgm_on_flg = true;
    bool vib_on_flg = true;
    int BGM_VOLUME_LVL = 0;  // levels run from 0 to 4
    int SE_VOLUME_LVL = 0;
    float BGM_GAIN = 0;  // the volume factors of those levels
    float SE_GAIN = 0;
    bool SWITCH_ON_KIBA_SW_FLG = false;       // a tap on the handle starts and stops automatic launching
    bool SWITCH_ON_SHURI_SW_FLG = false;      // the push button presses itself
    bool SWITCH_ON_AUTO_CAPSULE_FLG = false;  // a capsule opens by itself
    bool MACHINE_64BIT_FLG = false;           // heavy effects are allowed

    // Reads the stored sound, vibration and automatic-play settings.
    virtual void READ_AUDIO_REAL_DATA();
    // Derives the gains and the on flags from the two levels, and stores them.
    void SET_AUDIO_REAL_DATA();
    static float gainOfLevel(int level);

    // ---- Sound and vibration, as far as the settings allow them
    // Plays an effect at `share` of the effect volume; returns its id, or 0 while effects are off.
    int playSound(std::string_view name, float share = 1, bool loops = false) const;
    void playMusic(std::string_view file, bool loops = true) const;
    virtual void PlayBTNPushSound();
    void VIB_GO() const;

    // ---- Links
    void GO_APP_URL_JUMP();           // the game's store page
    void GO_APP_URL_JUMP_SHINSAKU();  // shinsaku, "new work": the featured product's page

    // ---- Touch plates: children, mostly invisible, that the scene hit-tests itself
    bool TOUCHI_ENABLE_FLG = false;
    std::vector<int> TOUCH_TAG_LIST;

    void EnableDisplay() { TOUCHI_ENABLE_FLG = true; }
    void DisableDisplay() { TOUCHI_ENABLE_FLG = false; }
    void initTouchSetting() { setTakesTouches(true); }
    // Adds a touchable sprite with a hit box of that size, and lists its tag.
    Sprite& addTouchPlate(const Placement& placement, std::string_view picture, Size hitBox);
    // Whether the plate with that tag exists and holds the location.
    bool isTouched(int tag, Vec2 location) const;
};

}  // namespace plovik
