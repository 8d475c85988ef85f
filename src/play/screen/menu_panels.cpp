#include "play/plovik_play.h"
#include "play/tags.h"

// The settings and the help take the place of the menu's buttons on its panel, and close with it.
namespace plovik {

bool PlovikPlay::takes(Press) const { return !GAME_END_FLG_MJ; }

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

void PlovikPlay::CHANGE_PACHI_TAMA_IMG_FLG() {
    MenuScene::CHANGE_PACHI_TAMA_IMG_FLG();
    SWITCH_ON_AUTO_CAPSULE_NOW_FLG = SWITCH_ON_AUTO_CAPSULE_FLG;
}

void PlovikPlay::CHANGE_SHURI_SW_IMG_FLG() {
    MenuScene::CHANGE_SHURI_SW_IMG_FLG();
    SWITCH_ON_SHURI_SW_NOW_FLG = SWITCH_ON_SHURI_SW_FLG;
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
