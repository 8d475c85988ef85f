/*
 * Holds small, mostly independent steps of the title scene: fixed sounds, settings read into
 * flags, a sky that changes colour, nodes removed by tag and buttons put in place. The sky is the
 * one part that carries state from call to call, through a stored number. The rest act on the
 * scene's members or hand over to its other methods.
 */
#include <cmath>

#include "common/lookup.h"
#include "common/stored_keys.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr int kCosmosTag = 60;
constexpr int kMonsterTag = 80;
constexpr int kMonsterHolderTag = 82;

constexpr Stored<int> kSkyMode{"SKY_COL_MODE"};
constexpr int kSkyModeCount = 3;
constexpr Color kSkyColors[kSkyModeCount] = {{51, 153, 255}, {204, 102, 0}, {0, 0, 102}};  // day, dusk and night

void traceWindow(const char* method, Size window) {
    trace("Plovik_Top::%s() (WxH) =[%4.0f x %4.0f]", method, window.width, window.height);
}

}  // namespace

void Plovik_Top::PlaySE_KATANA1() { playSound("sword-clash3"); }
void Plovik_Top::PlaySE_KATANA_SAYA() { playSound("katana-storage1"); }
void Plovik_Top::PlaySE_MONSTER_WING() { playSound("wing1"); }
void Plovik_Top::PlaySE_MONSTER_VOICE() { playSound("monster2"); }
void Plovik_Top::PlaySE_MONSTER_ZAN() { playSound("sword-slash4"); }
void Plovik_Top::PlaySE_SENSU_1() { playSound("hyoushigi1"); }
void Plovik_Top::PlaySE_SENSU_2() { playSound("costume-drama1"); }

void Plovik_Top::BGMTopStart() {
    sound_on_flg = keys::kSoundOn.read();
    bgm_on_flg = keys::kMusicOn.read();
}

void Plovik_Top::SET_SKY_COLOR() {
    // Without the sky sprite the stored mode does not move on either, so no colour is skipped.
    if (!BG_SKY_SP) return;
    const int stored = kSkyMode.read();
    // A stored number outside the table becomes the last mode, so 7 or -1 shows colour 2 and the
    // index stays in range.
    const int mode = stored >= 0 && stored < kSkyModeCount ? stored : kSkyModeCount - 1;
    BG_SKY_SP->setColor(kSkyColors[mode]);
    // What is stored is the mode for the next call, not the one on show: showing 0 stores 1, and
    // showing 2 wraps round to 0.
    kSkyMode.write((mode + 1) % kSkyModeCount);
    USER_DEFAULT.flush();
}

void Plovik_Top::game_end_pachi() { trace("Plovik_Top::game_end_pachi"); }

void Plovik_Top::CF_DELETE_COSMO() {
    removeOrLog(*this, kCosmosTag);
    removeOrLog(*this, title_tag::kScroll);
}

void Plovik_Top::CF_DELETE_MONSTER() { removeOrLog(*this, kMonsterTag); }
void Plovik_Top::CF_DELETE_MONSTER_NODE() { removeOrLog(*this, kMonsterHolderTag); }
void Plovik_Top::Delete_MajanTitle() { traceWindow(__func__, VISIBLE_SIZE); }

void Plovik_Top::DISP_NEW_REVIEW() {
    trace("Plovik_Top::DISP_NEW_REVIEW");
    GO_APP_URL_JUMP();
}

void Plovik_Top::PUSH_START_BTN() {
    DisableDisplay();
    DISP_START_PNL();
}

void Plovik_Top::HIDE_MJ_BTN_NO_ANIMATION() {
    traceWindow(__func__, VISIBLE_SIZE);
    // Sets the place outright. A move action still running on the button would put it elsewhere
    // again at its next step.
    if (START_BTN_SP) START_BTN_SP->setPosition({START_BTN_START_X, START_BTN_Y});
}

void Plovik_Top::DSP_5_BTN_ANIMATION() {
    for (int button = 0; button < 5; ++button) slideMenuButtonIn(button);
}

float Plovik_Top::getDistance(double x1, double y1, double x2, double y2) {
    // Works in double and narrows only the result. From (1, 2) to (4, 6) the sides are 3 and 4,
    // which gives 5.
    return static_cast<float>(std::hypot(x2 - x1, y2 - y1));
}

}  // namespace plovik
