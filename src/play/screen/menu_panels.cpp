#include <functional>

#include "common/stored_keys.h"
#include "play/plovik_play.h"
#include "play/tags.h"

// The settings and the help take the place of the menu's buttons on its panel, and close with it.
namespace plovik {

// They answer as long as they are shown, also while the game's end slides the menu away: unlike the menu's own
// buttons, nothing they do reaches the game that has ended.
bool PlovikPlay::takes(Press) const { return true; }

MenuScene::NoticeStyle PlovikPlay::noticeStyle() const {
    return {tag::kNotice, [](Action move) { return easeIn(3, std::move(move)); }};
}

void PlovikPlay::DSP_SETTING_INFO_MAIN() {
    DEL_DEFAULT_DSP_OBJ();
    DSP_SETTING_INFO_SUB();
}

void PlovikPlay::DSP_SETTING_INFO_SUB() {
    Node* panel = menuPanelOrLog("DSP_SETTING_INFO_MAIN");
    if (!panel) return;
    SWITCH_ON_AUTO_CAPSULE_NOW_FLG = SWITCH_ON_SHURI_SW_NOW_FLG = false;
    addSettingsRows(*panel, /*fadesIn=*/true);
}

namespace {

// Turns a switch, and notes for the menu's close button whether it was turned on in this visit. A press that could
// not turn it notes nothing.
void turnAndNote(const std::function<void()>& turn, const bool& isOn, bool& turnedOnNow) {
    const bool wasOn = isOn;
    turn();
    if (isOn != wasOn) turnedOnNow = isOn;
}

}  // namespace

void PlovikPlay::CHANGE_PACHI_TAMA_IMG_FLG() {
    turnAndNote([this] { MenuScene::CHANGE_PACHI_TAMA_IMG_FLG(); }, SWITCH_ON_AUTO_CAPSULE_FLG,
                SWITCH_ON_AUTO_CAPSULE_NOW_FLG);
}

// Unlike the title's, this switch says nothing when its picture is missing.
void PlovikPlay::CHANGE_KIBA_SW_IMG_FLG() {
    toggleSwitch(SWITCH_ON_KIBA_SW_FLG, keys::kAutoHandle, kAutoHandleStateTag);
}

void PlovikPlay::CHANGE_SHURI_SW_IMG_FLG() {
    turnAndNote([this] { MenuScene::CHANGE_SHURI_SW_IMG_FLG(); }, SWITCH_ON_SHURI_SW_FLG, SWITCH_ON_SHURI_SW_NOW_FLG);
}

void PlovikPlay::DSP_SETSUMEI_INFO_MAIN() {
    DEL_DEFAULT_DSP_OBJ();
    DSP_SETSUMEI_INFO_SUB();
}

void PlovikPlay::DSP_SETSUMEI_INFO_SUB() {
    Node* panel = menuPanelOrLog("DSP_SETSUMEI_INFO_MAIN");
    if (!panel) return;
    trace("PlovikPlay::DSP_SETSUMEI_INFO_SUB 正常------------------------");
    addHelpPages(*panel, helpPagesIn(setting_lang_type), fadeTo(kContentFadeSeconds, kOpaque));
}

}  // namespace plovik
