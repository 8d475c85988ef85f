/*
 * Builds the rows of the settings window and carries out their buttons. A touch goes through its
 * handler to pressSetting(), which checks that the settings still take presses and then calls a
 * change method. That method finds the row's state picture in the panel by its tag, changes the
 * value and swaps the picture. Switches also store and flush their value themselves, while levels
 * leave the rest to SET_AUDIO_REAL_DATA().
 */
#include "app/services/net_launcher.h"
#include "common/buttons.h"
#include "common/menu_scene.h"
#include "common/stored_keys.h"
#include "common/window_frame.h"
#include "engine/audio/audio.h"

namespace plovik {
namespace {

constexpr int kHeadingTag = 100;
// The change methods find the pictures again by these tags, so they must differ from each other
// and from the button tags derived from them: 21 gives the music button 11.
constexpr int kMusicStateTag = 21;
constexpr int kEffectStateTag = 22;
constexpr int kVibrationStateTag = 23;
constexpr int kAutoPushButtonStateTag = 25;
constexpr int kAutoCapsuleStateTag = 26;
constexpr int kButtonBelowState = 10;  // a row's button has the tag of its state picture, less this

constexpr float kPictureScale = 0.68f;
constexpr Size kButtonSize{240, 120};
// Levels run from 0 to 4, which makes five pictures.
constexpr int kTopLevel = 4;

// What one row needs. `line` alone sets its height, whatever the order of the calls. Caption tags
// may repeat, as the first two rows show, because captions are not looked up here.
struct Row {
    int line;
    int captionTag;
    std::string caption;
    int stateTag;
    std::string state;
    bool buttonLooksOn;
    ButtonHandlers<MenuScene>::Handler pressed;
};

// A level that is out of range counts as the top one.
int validLevel(int level) { return level >= 0 && level < kTopLevel ? level : kTopLevel; }

// A level of 7 would show the picture of level 4.
std::string levelPicture(int level) { return format("SWITCH_VOL_LVL%d.png", validLevel(level)); }

const char* switchPicture(bool isOn) { return isOn ? "SETTING_BTN_ON.png" : "SETTING_BTN_OFF.png"; }

Vec2 placeOn(int line, float across) { return kPanelSize.at(across, 0.78f - 0.12f * line); }

}  // namespace

void MenuScene::addSettingsRows(Node& panel, bool fadesIn) {
    // Pictures that are to fade in must start transparent; the others are opaque from the start.
    const int opacity = fadesIn ? kTransparent : kOpaque;
    const auto addPicture = [&](int tag, Vec2 at, std::string_view picture) {
        auto& sprite = panel.add<Sprite>({.tag = tag, .at = at, .scale = kPictureScale, .opacity = opacity}, picture);
        if (fadesIn) sprite.run(fadeTo(kContentFadeSeconds, kOpaque));
    };
    const auto addRow = [&](const Row& row) {
        const Vec2 at = placeOn(row.line, 0.65f);
        addPicture(row.captionTag, placeOn(row.line, 0.35f), row.caption);
        auto& button = panel.add<Button>(
            {.tag = row.stateTag - kButtonBelowState, .at = at, .scale = kPictureScale, .opacity = opacity},
            switchPicture(row.buttonLooksOn), kButtonSize);
        connect(button, this, {.touchDown = row.pressed});
        // The state picture shares the button's place and is the one that changes later; the
        // button keeps the picture it was made with.
        addPicture(row.stateTag, at, row.state);
    };

    addPicture(kHeadingTag, kPanelSize.at(0.5f, 0.9f), localPicture("SETTING_SETTEI_TXT_%d.png"));
    addRow({0, 1, "SETTING_BGM_TXT.png", kMusicStateTag, levelPicture(BGM_VOLUME_LVL), false,
            &MenuScene::SETTING_BGM_BTN_TOUCH_DOWN});
    addRow({1, 1, "SETTING_SE_TXT.png", kEffectStateTag, levelPicture(SE_VOLUME_LVL), false,
            &MenuScene::SETTING_SE_BTN_TOUCH_DOWN});
    if (NetLauncher::VibrateABLE() == 1) {
        addRow({2, 3, localPicture("SETTING_VIB_TXT_%d.png"), kVibrationStateTag, switchPicture(vib_on_flg), false,
                &MenuScene::SETTING_VIB_BTN_TOUCH_DOWN});
    }
    addRow({3, 6, localPicture("SETTING_CAPSULE_AUTO_TXT_%d.png"), kAutoCapsuleStateTag,
            switchPicture(SWITCH_ON_AUTO_CAPSULE_FLG), true, &MenuScene::SETTING_PACHI_TAMA_BTN_TOUCH_DOWN});
    addRow({4, 4, localPicture("SETTING_HANDLE_AUTO_TXT_%d.png"), kAutoHandleStateTag,
            switchPicture(SWITCH_ON_KIBA_SW_FLG), true, &MenuScene::SETTING_KIBA_SW_BTN_TOUCH_DOWN});
    addRow({5, 5, localPicture("SETTING_P_SWITCH_AUTO_TXT_%d.png"), kAutoPushButtonStateTag,
            switchPicture(SWITCH_ON_SHURI_SW_FLG), true, &MenuScene::SETTING_SHURI_SW_BTN_TOUCH_DOWN});
}

// ---- Buttons

void MenuScene::pressSetting(void (MenuScene::*change)(), const char* handler) {
    // Turned away before `change` runs, so a late touch alters no setting and makes no sound.
    if (!takes(Press::Setting)) return trace("%s::%s: the settings have been closed", className(), handler);
    (this->*change)();
    // The change methods return nothing, so this click sounds even when the state picture was
    // missing and the setting stayed as it was.
    if (change != &MenuScene::CHANGE_SE_IMG_FLG) PlayBTNPushSound();  // which sounds its new level itself
}

void MenuScene::SETTING_BGM_BTN_TOUCH_DOWN(Button&) { pressSetting(&MenuScene::CHANGE_BGM_IMG_FLG); }
void MenuScene::SETTING_SE_BTN_TOUCH_DOWN(Button&) { pressSetting(&MenuScene::CHANGE_SE_IMG_FLG); }
void MenuScene::SETTING_PACHI_TAMA_BTN_TOUCH_DOWN(Button&) { pressSetting(&MenuScene::CHANGE_PACHI_TAMA_IMG_FLG); }
void MenuScene::SETTING_KIBA_SW_BTN_TOUCH_DOWN(Button&) { pressSetting(&MenuScene::CHANGE_KIBA_SW_IMG_FLG); }
void MenuScene::SETTING_SHURI_SW_BTN_TOUCH_DOWN(Button&) { pressSetting(&MenuScene::CHANGE_SHURI_SW_IMG_FLG); }

void MenuScene::SETTING_VIB_BTN_TOUCH_DOWN(Button&) {
    trace("%s::TOUCHI_DOWN_SETTING_VIB_BTN-------------------------", className());
    pressSetting(&MenuScene::CHANGE_VIB_IMG_FLG);
}

// ---- Levels

bool MenuScene::stepLevel(int& level, int stateTag) {
    // The picture is looked up before anything changes, so that a closed panel leaves the level
    // untouched and the caller learns of it.
    Node* panel = menuPanel();
    auto* state = panel ? panel->child<Sprite>(stateTag) : nullptr;
    if (!state) return false;
    // Steps up and wraps round: 3 becomes 4 and 4 becomes 0. An invalid level counts as 4, so it
    // becomes 0 as well.
    level = (validLevel(level) + 1) % (kTopLevel + 1);
    state->setPicture(levelPicture(level));
    // Needs the new level, so it comes after the step and before the callers go on to use the
    // sound settings.
    SET_AUDIO_REAL_DATA();
    return true;
}

void MenuScene::CHANGE_BGM_IMG_FLG() {
    if (!stepLevel(BGM_VOLUME_LVL, kMusicStateTag)) return;
    trace("%s::CHANGE_BGM_IMG_FLG GO -----------------------", className());
    // The gain is set while the music is paused, and the music then goes on from where it was.
    music().pause();
    music().setVolume(BGM_GAIN);
    music().resume();
}

void MenuScene::CHANGE_SE_IMG_FLG() {
    // Sounds only after the step, so the player hears the click at the level just chosen.
    if (stepLevel(SE_VOLUME_LVL, kEffectStateTag)) PlayBTNPushSound();
}

// ---- Switches

bool MenuScene::toggleSwitch(bool& isOn, const Stored<bool>& key, int stateTag) {
    Node* panel = menuPanel();
    auto* state = panel ? panel->child<Sprite>(stateTag) : nullptr;
    // As with the levels, a missing picture means that neither the value nor the stored key
    // changes.
    if (!state) return false;
    isOn = !isOn;
    state->setPicture(switchPicture(isOn));
    key.write(isOn);
    // Writing alone does not flush, so this makes the choice last even if the game is closed right
    // after.
    USER_DEFAULT.flush();
    return true;
}

void MenuScene::CHANGE_VIB_IMG_FLG() {
    trace("%s::CHANGE_VIB_IMG_FLG START-------------------------", className());
    // Toggles first and then looks at the new value: switching on goes on to the sample, while
    // switching off or a missing picture ends here.
    if (!toggleSwitch(vib_on_flg, keys::kVibrationOn, kVibrationStateTag) || !vib_on_flg) return;
    trace("%s::CHANGE_VIB_IMG_FLG vib_on_flg=[1] a sample vibration", className());
    VIB_GO();
}

// Looks for the panel once more to tell the two causes apart: without a panel its name is traced,
// otherwise that of the state picture.
void MenuScene::reportMissingSwitch(const char* method, const char* stateName) const {
    trace("%s::%s %s NULL ERR-------------------------", className(), method,
          menuPanel() ? stateName : "POP_WIN_BG_SP");
}

void MenuScene::CHANGE_PACHI_TAMA_IMG_FLG() {
    if (!toggleSwitch(SWITCH_ON_AUTO_CAPSULE_FLG, keys::kAutoCapsule, kAutoCapsuleStateTag)) {
        reportMissingSwitch(__func__, "PACHI_TAMA_DSP_BTN_SP");
    }
}

void MenuScene::CHANGE_KIBA_SW_IMG_FLG() {
    if (!toggleSwitch(SWITCH_ON_KIBA_SW_FLG, keys::kAutoHandle, kAutoHandleStateTag)) {
        reportMissingSwitch(__func__, "KIBA_SW_DSP_BTN_SP");
    }
}

void MenuScene::CHANGE_SHURI_SW_IMG_FLG() {
    toggleSwitch(SWITCH_ON_SHURI_SW_FLG, keys::kAutoPushButton, kAutoPushButtonStateTag);
}

}  // namespace plovik
