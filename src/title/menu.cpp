/*
 * Lays out the footer, the round menu buttons and the start button, slides the buttons in and
 * carries out a chosen menu button. Make_BTM_BTN_MAJAN needs its order: the footer's height gives
 * the menu row, and the row gives the start button's height. The pictures start out of view, while
 * their transparent touch plates lie at the final places at once. DSP_ALL_BTN slides the pictures
 * to the stored home positions, so the layout must come first.
 */
#include "common/metal_buttons.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

// The values index kMenuEmblems and the MENU_BTN arrays and select the case in PushUP_6_BTN, so
// reorder the emblems along with them.
enum MenuButton { kCredits, kCollection, kStorePage, kSettings, kHelp, kData };
constexpr Plovik_Top::PerMenuButton<const char*> kMenuEmblems{"VINT", "MUSIC_MAKI", "HEART", "GIA", "QBOOK", "GRAPH"};

constexpr Size kFooterPicture{640, 116};
constexpr Size kStartPicture{300, 100};
constexpr int kLitPictureTag = 100;    // in a menu button
constexpr int kPressedPictureTag = 1;  // in the start button

constexpr int kPulseAction = 1;
constexpr int kSlideAction = 3;
// With the slide's 0.3 s, the menu buttons are home after 2.5 s and the start button after 2.7 s.
// The start button's arrival turns the touches on, so it should stay the last.
constexpr float kMenuWaitSeconds = 2.2f;
constexpr float kStartWaitSeconds = 2.4f;

Action slideIn(float waitSeconds, Vec2 home) { return sequence(delay(waitSeconds), backOut(moveTo(0.3f, home))); }

// How far the start button's centre stands above the menu's.
float startButtonRise(Aspect aspect, float windowWidth, float buttonHeight) {
    // For a window 640 wide the band is 190 and the start button about 107 high, so the rise is
    // about 148 on Square, 138 on Medium and 114 on Tall.
    const float band = windowWidth * 190 / 640;
    switch (aspect) {
        case Aspect::Square: return 0.5f * band + 0.5f * buttonHeight;
        case Aspect::Medium: return 0.5f * band + 0.4f * buttonHeight;
        case Aspect::Tall: break;
    }
    return 0.6f * band;
}

}  // namespace

void Plovik_Top::Make_BTM_BTN_MAJAN() {
    const float scale = VISIBLE_SIZE.width / kFooterPicture.width;
    // Square screens get a flatter footer: at a width of 640 it is 50 high instead of 116, and the
    // picture is squeezed vertically to 50/116.
    const float height = (ASPECT_TYPE == Aspect::Square ? 50 : kFooterPicture.height) * scale;
    add<Sprite>({.tag = title_tag::kFooter,
                 .at = {VISIBLE_SIZE.width / 2, height / 2},
                 .scale = {scale, height / kFooterPicture.height},
                 .opacity = kTransparent},
                "FOOTER_PACHI2.png");
    FOOTER_H = static_cast<int>(height);
    Make_MJ_6_BTN();
    makeStartButton();
}

void Plovik_Top::Make_MJ_6_BTN() {
    const metal::Row row{VISIBLE_SIZE.width, kMenuButtonCount, 0.96f, 0.98f};
    const float side = row.side(), scale = row.scale();
    // FOOTER_H has lost its fraction: at a width of 720 the full footer is 130.5 high, stored as
    // 130, so the row lies at 260.
    MENU_ROW_Y = 2.0f * static_cast<float>(FOOTER_H);

    for (int n = 0; n < kMenuButtonCount; ++n) {
        const float x = row.x(n);
        MENU_BTN_X[n] = MENU_BTN_HOME_X[n] = x;
        MENU_BTN_Y[n] = -2 * side;
        MENU_BTN_SP[n] =
            add<Sprite>({.tag = title_tag::kFirstMenuButton + n, .at = {MENU_BTN_X[n], MENU_BTN_Y[n]}, .scale = scale},
                        metal::darkPicture(kMenuEmblems[n]));
        MENU_BTN_ON_SP[n] = MENU_BTN_SP[n]->add<Sprite>({.tag = kLitPictureTag, .at = metal::kPictureSize.center()},
                                                        metal::litPicture(kMenuEmblems[n]));
        addTouchPlate(
            {.tag = title_tag::kFirstMenuPlate + n, .at = {x, MENU_ROW_Y}, .scale = scale, .opacity = kTransparent},
            "PBTN_EXIT.png", {side, side});
    }
}

void Plovik_Top::makeStartButton() {
    const float width = VISIBLE_SIZE.width / 2;
    const float scale = width / kStartPicture.width;
    START_BTN_H = kStartPicture.height * scale;
    START_BTN_HOME_X = VISIBLE_SIZE.width / 2;
    // The button is half the window wide, so at a width of 640 its centre waits at 960 and its
    // left edge at 800, out of view.
    START_BTN_START_X = VISIBLE_SIZE.width + width;
    START_BTN_Y = MENU_ROW_Y + startButtonRise(ASPECT_TYPE, VISIBLE_SIZE.width, START_BTN_H);

    const char* lettering = setting_lang_type == kJapanese ? "" : "_ENG";
    START_BTN_SP = add<Sprite>({.tag = title_tag::kStartButton,
                                .at = {START_BTN_START_X, START_BTN_Y},
                                .scale = scale,
                                .opacity = kTransparent},
                               format("START_BTN_FEL%s.png", lettering));
    // The pulse starts at once and also brings the button up from transparent. It runs alongside
    // the later slide, hence the separate action tags.
    START_BTN_SP->run(repeatForever(fadeTo(0.5f, 120), fadeTo(0.5f, kOpaque), delay(0.5f)), kPulseAction);
    START_BTN_PUSH_SP =
        START_BTN_SP->add<Sprite>({.tag = kPressedPictureTag, .at = kStartPicture.center(), .opacity = kTransparent},
                                  format("START_BTN_FEL_PUSH%s.png", lettering));
    addTouchPlate(
        {.tag = title_tag::kStartPlate, .at = {START_BTN_HOME_X, START_BTN_Y}, .scale = scale, .opacity = kTransparent},
        "START_BTN.png", {width, START_BTN_H});
}

void Plovik_Top::DSP_ALL_BTN() {
    DSP_MJ_BTN_ANIMATION();
    DSP_START_BTN_ANIMATION();
}

void Plovik_Top::DSP_MJ_BTN_ANIMATION() {
    for (int button = 0; button < kMenuButtonCount; ++button) slideMenuButtonIn(button);
}

void Plovik_Top::slideMenuButtonIn(int button) {
    MENU_BTN_SP[button]->run(slideIn(kMenuWaitSeconds, {MENU_BTN_HOME_X[button], MENU_ROW_Y}), kSlideAction);
}

void Plovik_Top::DSP_START_BTN_ANIMATION() {
    // The back key may have opened a window by then; in that case its closing turns the touches on.
    const auto arrived = [this] {
        if (!kWindow.panel(*this)) EnableDisplay();
    };
    START_BTN_SP->run(sequence(slideIn(kStartWaitSeconds, {START_BTN_HOME_X, START_BTN_Y}), call(arrived)),
                      kSlideAction);
}

// Only the lit picture changes its opacity; the dark one beneath it keeps its own and shows
// through.
void Plovik_Top::Change_6_BTN_GRAY(int button) { MENU_BTN_ON_SP[button]->setOpacity(kPressedOpacity); }
void Plovik_Top::Change_6_BTN_NORMAL(int button) { MENU_BTN_ON_SP[button]->setOpacity(kOpaque); }

void Plovik_Top::START_BTN_ON_ANIMATION() {
    if (START_BTN_PUSH_SP) START_BTN_PUSH_SP->setOpacity(kOpaque);
}

void Plovik_Top::START_BTN_OFF_ANIMATION() {
    if (START_BTN_PUSH_SP) START_BTN_PUSH_SP->setOpacity(kTransparent);
}

// A number outside the enum gets the trace and the sound but opens nothing.
void Plovik_Top::PushUP_6_BTN(int button) {
    trace("Plovik_Top::PushUP_6_BTN [%d]", button);
    PlayBTNPushSound();
    switch (button) {
        case kCredits: return DSP_VINT_WINDOW();
        case kCollection: return PUSH_SCENE_ZUKAN();
        case kStorePage: PlayBTNPushSound(); return GO_APP_URL_JUMP();
        case kSettings: return DSP_SETTING_WINDOW();
        case kHelp: return DSP_HELP_WINDOW();
        case kData: return DSP_DATA_WINDOW();
    }
}

}  // namespace plovik
