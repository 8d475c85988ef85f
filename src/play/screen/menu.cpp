/*
 * Opens, empties and closes the menu window over the play scene. DSP_EXIT_WINDOW disables the
 * display, locks the menu, slides the panel in and fills it with buttons; the lock is released
 * once the close button has faded in. The settings and the help reuse the panel after
 * DEL_DEFAULT_DSP_OBJ has cleared it. Closing removes the dim layer and the panel separately, and
 * it is the removal of the panel that enables the display again.
 */
#include "common/buttons.h"
#include "common/metal_buttons.h"
#include "common/window_frame.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr WindowFrame kMenu{tag::kMenuDim, tag::kMenuPanel};

// The children of the panel
constexpr int kPictureTag = 1;
constexpr int kSuspendTag = 2;
constexpr int kCashOutTag = 3;
constexpr int kCloseTag = 4;
constexpr int kMusicTag = 5;
// These two are high enough to stay clear of the tags above when kBaseBelowButton is taken off:
// 111 gives 101 and 112 gives 102. A button tagged 12 would give its base 2, which is kSuspendTag.
constexpr int kHelpTag = 111;
constexpr int kSettingsTag = 112;
constexpr int kBaseBelowButton = 10;  // a round button's dark base has its tag, less this

constexpr float kPictureFadeSeconds = 0.3f;
constexpr float kButtonFadeSeconds = 0.6f;
constexpr int kGamesBeforeEnglishProducts = 2;

Button& addRoundButton(Node& panel, int tag, float across, const char* emblem) {
    const Vec2 at = kPanelSize.at(across, 0.74f);
    // The base goes in before its button and at a slightly larger scale, 0.508 against 0.5. It is
    // a sibling and not a child, so it fades by itself and has to be removed by its own tag.
    panel
        .add<Sprite>({.tag = tag - kBaseBelowButton, .at = at, .scale = 0.508f, .opacity = kTransparent},
                     metal::darkPicture(emblem))
        .run(fadeOnArrival(kButtonFadeSeconds));
    auto& button = panel.add<Button>({.tag = tag, .at = at, .scale = 0.5f, .opacity = kTransparent},
                                     metal::litPicture(emblem), metal::kPictureSize);
    button.run(fadeOnArrival(kButtonFadeSeconds));
    return button;
}

Button& addWideButton(Node& panel, int tag, float up, std::string_view picture) {
    auto& button = panel.add<Button>(
        {.tag = tag, .at = kPanelSize.at(0.75f, up), .scale = 0.75f, .opacity = kTransparent}, picture, Size{320, 120});
    button.run(fadeOnArrival(kButtonFadeSeconds, 240));
    return button;
}

void addMenuButtons(PlovikPlay& play, Node& panel) {
    using P = PlovikPlay;
    // The four handlers go by position: touch up, touch down, drag out, drag in. They share one
    // type, so the compiler would not notice two that were swapped.
    connect(addRoundButton(panel, kHelpTag, 0.85f, "QBOOK"), &play,
            {&P::GO_SETSUMEI_BTN_TOUCH_UP, &P::GO_SETSUMEI_BTN_TOUCHI_DOWN, &P::GO_SETSUMEI_BTN_DRAG_OUT,
             &P::GO_SETSUMEI_BTN_DRAG_IN});
    connect(addRoundButton(panel, kSettingsTag, 0.65f, "GIA"), &play,
            {&P::GO_SETTEI_BTN_TOUCH_UP, &P::GO_SETTEI_BTN_TOUCHI_DOWN, &P::GO_SETTEI_BTN_DRAG_OUT,
             &P::GO_SETTEI_BTN_DRAG_IN});
    connect(addWideButton(panel, kSuspendTag, 0.48f, play.localPicture("EXT_NIN_CHUDAN_%d.png")), &play,
            {&P::GO_TOP_BTN_TOUCH_UP, &P::GO_TOP_BTN_TOUCHI_DOWN, &P::GO_TOP_BTN_DRAG_OUT, &P::GO_TOP_BTN_DRAG_IN});
    connect(addWideButton(panel, kCashOutTag, 0.35f, play.localPicture("EXT_NIN_SEISAN_%d.png")), &play,
            {&P::SEISAN_BTN_TOUCH_UP, &P::SEISAN_BTN_TOUCHI_DOWN, &P::SEISAN_BTN_DRAG_OUT, &P::SEISAN_BTN_DRAG_IN});
    connect(addWideButton(panel, kMusicTag, 0.61f, play.localPicture("EXT_NIN_MUSIC_%d.png")), &play,
            {&P::MUSIC_BTN_TOUCH_UP, &P::MUSIC_BTN_TOUCHI_DOWN, &P::MUSIC_BTN_DRAG_OUT, &P::MUSIC_BTN_DRAG_IN});
    connect(addCloseButton(panel, kCloseTag, play.setting_lang_type), &play,
            {&P::CLOSE_BTN_TOUCH_UP, &P::CLOSE_BTN_TOUCHI_DOWN, &P::CLOSE_BTN_DRAG_OUT, &P::CLOSE_BTN_DRAG_IN})
        .run(sequence(fadeOnArrival(kButtonFadeSeconds), call(&play, &P::EXIT_LOCK_OFF)));
}

}  // namespace

Node* PlovikPlay::menuPanel() const { return kMenu.panel(*this); }

// ---- Opening

void PlovikPlay::DSP_EXIT_WINDOW() {
    if (POPSCENE_NOW_FLG) {
        return trace("PlovikPlay::DSP_EXIT_WINDOW() すでにポップしているのでリターン-------------------------");
    }
    // Nodes are removed by tag, so a new window has to wait until the last one has gone.
    if (child(kMenu.dimTag) || menuPanel()) return trace("PlovikPlay::DSP_EXIT_WINDOW() the last menu is still there");

    PlayBTNPushSound();
    // Paired with the EnableDisplay in DEL_EXIT_POP, so every way of closing the menu has to end
    // there.
    DisableDisplay();
    EXIT_MENU_LOCK = EXIT_WIN_OPEN_FLG = true;
    // In English, with 0 or 1 games played in this mode, the request for product icons is dropped;
    // from 2 games on, the flag keeps the value it came with.
    if (setting_lang_type == kEnglish && SYS_P_DATA_TOTAL_PLAY_NUM[DIN_GAME_MODE] < kGamesBeforeEnglishProducts) {
        EXIT_WIN_REQ_FLG = false;
    }

    Sprite& panel = kMenu.open(*this);
    addPanelPicture(panel, kPictureTag, localPicture("EXIT_PNL_IMAGE_FELMU_%d.png"), kTransparent)
        .run(fadeOnArrival(kPictureFadeSeconds));
    addMenuButtons(*this, panel);
    if (EXIT_WIN_REQ_FLG) {
        // Fills PROMO_ICON_NAME for the next call and, slot by slot, the links that
        // Callback_VINT_BTN opens.
        SET_VINT_ICON_NAME();
        addProductIcons(panel, PROMO_ICON_NAME, {.fadeSeconds = kButtonFadeSeconds},
                        [this](Button& icon) { Callback_VINT_BTN(icon); });
    }
}

void PlovikPlay::EXIT_LOCK_OFF() { EXIT_MENU_LOCK = false; }

Node* PlovikPlay::menuPanelOrLog(const char* method) const {
    Node* panel = menuPanel();
    if (!panel) trace("PlovikPlay::%s POP_WIN_BG_SP NULL RETURN-------------------------", method);
    return panel;
}

void PlovikPlay::DEL_DEFAULT_DSP_OBJ() {
    Node* panel = menuPanelOrLog("DSP_SETTING_INFO_MAIN");
    if (!panel) return;
    for (int slot = 0; slot < PROMO_ICON_NUM; ++slot) panel->removeChild(kFirstProductTag + slot);
    // The close button is left out on purpose: it stays on the panel as the way out of the
    // settings and the help.
    for (const int tag : {kPictureTag, kHelpTag, kHelpTag - kBaseBelowButton, kSettingsTag,
                          kSettingsTag - kBaseBelowButton, kSuspendTag, kCashOutTag, kMusicTag}) {
        panel->removeChild(tag);
    }
}

// ---- Closing

void PlovikPlay::DEL_EXIT_WINDOW() {
    EXIT_WIN_OPEN_FLG = false;
    // The dim layer and the panel leave on their own, and each is removed by its own callback when
    // its movement is over.
    kMenu.fadeDim(*this, [this] { DEL_EXIT_BG(); });
    kMenu.slideOut(*this, [this] { DEL_EXIT_POP(); });
}

// Here the panel goes at once, without sliding, so the display is enabled before this returns,
// unless the scene has been popped. Only the dim layer still takes its time to fade.
void PlovikPlay::DEL_EXIT_WINDOW_0S() {
    EXIT_WIN_OPEN_FLG = false;
    kMenu.fadeDim(*this, [this] { DEL_EXIT_BG(); });
    DEL_EXIT_POP();
}

void PlovikPlay::DEL_EXIT_BG() { removeChild(kMenu.dimTag); }

void PlovikPlay::DEL_EXIT_POP() {
    removeChild(kMenu.panelTag);
    // A suspended game has been saved by now: what a touch changed after that would be lost.
    if (!POPSCENE_NOW_FLG) EnableDisplay();
}

}  // namespace plovik
