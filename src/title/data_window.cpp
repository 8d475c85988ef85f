/*
 * Runs the data window, which shows the results of a play mode on its first page and the ranking
 * on the pages after it. DIN_DISPLAY_PAGE and DIN_GAME_MODE hold what is on view: the arrows
 * change the one, the mode switch the other, and showPage then redraws from both. An arrow also
 * drops an opaque veil over the panel, which fades to uncover the new page. DSP_DATA_WINDOW sets
 * both values back to their first ones at each opening.
 */
#include "common/lookup.h"
#include "rules/machine.h"
#include "title/data_pages.h"
#include "title/mode_pictures.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;
using namespace data_pages;

constexpr int kCloseTag = 1;
constexpr int kModeButtonTag = 4;
constexpr int kModePictureTag = 299;
constexpr float kModePictureScale = 0.7f;
constexpr Vec2 kModePlace = kPanelSize.at(0.775f, -0.02f);  // hanging from the panel's lower edge

void addArrow(Top& title, Node& panel, Arrow arrow, const Top::Handlers& handlers) {
    connect(addArrowButton(panel, arrow, title.setting_lang_type), &title, handlers)
        .run(fadeOnArrival(Top::kContentFadeSeconds));
}

// The plate lies over an unseen button.
void addModeSwitch(Top& title, Node& panel) {
    constexpr float kButtonScale = 0.85f;
    const std::string picture = title.localPicture(kModePictures[title.DIN_GAME_MODE]);
    // Has no fade of its own and stays transparent; the sprite added after it shows the same
    // picture.
    auto& button =
        panel.add<Button>({.tag = kModeButtonTag, .at = kModePlace, .scale = kButtonScale, .opacity = kTransparent},
                          picture, Size{kModePictureSize.width * kButtonScale, kModePictureSize.height * kButtonScale});
    // Only touchDown is connected, so the mode changes as the finger lands, not as it lifts.
    connect(button, &title, {.touchDown = &Top::MIDASI_BTN_TOUCH_DOWN});
    panel
        .add<Sprite>({.tag = kModePictureTag, .at = kModePlace, .scale = kModePictureScale, .opacity = kTransparent},
                     picture)
        .run(fadeOnArrival(Top::kContentFadeSeconds));
}

// True if the page is one of the ranking's.
bool showPage(Top& title) {
    if (title.DIN_DISPLAY_PAGE == kResultsPage) {
        title.CHG_MODE_RESULT_DATA(title.DIN_GAME_MODE);
        return false;
    }
    title.DISP_RANKING_100_DATA(title.DIN_DISPLAY_PAGE, title.DIN_GAME_MODE);
    return true;
}

// The result says whether a ranking page is now shown, which the callers use only for their logs.
bool turnPage(Top& title, Button& sender, int step) {
    showReleased(sender);
    title.PlayBTNPushSound();
    // Adding kPageCount keeps the sum from going negative: back from page 0 gives (0 + 6 - 1) % 6
    // = 5, and next from page 5 gives 12 % 6 = 0.
    title.DIN_DISPLAY_PAGE = (title.DIN_DISPLAY_PAGE + kPageCount + step) % kPageCount;
    const bool isRanking = showPage(title);
    title.FADE_PNL_DATA_WIN();
    return isRanking;
}

}  // namespace

void Plovik_Top::DSP_DATA_WINDOW() {
    Sprite* panel = openWindow();
    if (!panel) return;
    DIN_DISPLAY_PAGE = kResultsPage;
    DIN_GAME_MODE = kRedMode;

    // Unlike the arrows and the mode plate, the veil fades to transparent, so it uncovers the
    // panel as they appear.
    addPanelPicture(*panel, title_tag::kVeil, "START_PANEL_HIDE.png")
        .run(fadeOnArrival(kContentFadeSeconds, kTransparent));
    addCloseButton(*panel,
                   {&Top::DATA_CLOSE_BTN_TOUCH_UP, &Top::DATA_CLOSE_BTN_TOUCH_DOWN, &Top::DATA_CLOSE_BTN_DRAG_OUT,
                    &Top::DATA_CLOSE_BTN_DRAG_IN},
                   kCloseTag);
    addArrow(*this, *panel, Arrow::Back,
             {&Top::DATA_BACK_BTN_TOUCH_UP, &Top::DATA_BACK_BTN_TOUCH_DOWN, &Top::DATA_BACK_BTN_DRAG_OUT,
              &Top::DATA_BACK_BTN_DRAG_IN});
    addArrow(*this, *panel, Arrow::Next,
             {&Top::DATA_NEXT_BTN_TOUCH_UP, &Top::DATA_NEXT_BTN_TOUCH_DOWN, &Top::DATA_NEXT_BTN_DRAG_OUT,
              &Top::DATA_NEXT_BTN_DRAG_IN});
    addModeSwitch(*this, *panel);

    MAKE_MODE_RESULT_DATA();
    CHG_MODE_RESULT_DATA(DIN_GAME_MODE);
    // The ranking is only prepared here; it is displayed when showPage first meets a page other
    // than 0.
    MAKE_RANKING_100_DATA();
}

void Plovik_Top::DEL_DATA_WINDOW() { closeWindow(); }

void Plovik_Top::FADE_PNL_DATA_WIN() {
    Node* veil = findOrLog(*this, {title_tag::kPanel, title_tag::kVeil});
    if (!veil) return;
    // Set at once and not faded in, so that the page just redrawn is covered before the 0.3 s fade
    // uncovers it.
    veil->setOpacity(kOpaque);
    veil->run(fadeTo(0.3f, kTransparent));
}

void Plovik_Top::MIDASI_BTN_TOUCH_DOWN(Button&) {
    // Looked up before the mode changes: without the plate the touch does nothing, and the picture
    // and DIN_GAME_MODE cannot drift apart.
    auto* plate = findOrLog<Sprite>(*this, {title_tag::kPanel, kModePictureTag});
    if (!plate) return;
    DIN_GAME_MODE = (DIN_GAME_MODE + 1) % kModeCount;
    plate->setPicture(localPicture(kModePictures[DIN_GAME_MODE]));
    if (showPage(*this))
        trace("Plovik_Top::MIDASI_BTN_TOUCH_DOWN page=[%d] mode=[%d]", DIN_DISPLAY_PAGE, DIN_GAME_MODE);
    PlayBTNPushSound();
}

void Plovik_Top::DATA_BACK_BTN_TOUCH_UP(Button& sender) {
    if (turnPage(*this, sender, -1)) {
        trace("Plovik_Top::DATA_BACK_BTN_TOUCH_UP page=[%d] mode=[%d]", DIN_DISPLAY_PAGE, DIN_GAME_MODE);
    }
}
void Plovik_Top::DATA_BACK_BTN_TOUCH_DOWN(Button& sender) { pressWindowButton(sender); }
void Plovik_Top::DATA_BACK_BTN_DRAG_OUT(Button& sender) { releaseWindowButton(sender); }
void Plovik_Top::DATA_BACK_BTN_DRAG_IN(Button& sender) { releaseWindowButton(sender); }

void Plovik_Top::DATA_NEXT_BTN_TOUCH_UP(Button& sender) {
    if (turnPage(*this, sender, 1)) trace("Plovik_Top::DATA_NEXT_BTN_TOUCH_UP page=[%d]", DIN_DISPLAY_PAGE);
}
void Plovik_Top::DATA_NEXT_BTN_TOUCH_DOWN(Button& sender) { pressWindowButton(sender); }
void Plovik_Top::DATA_NEXT_BTN_DRAG_OUT(Button& sender) {
    if (POP_JIKKI_WIN_OPEN_FLG) trace("Plovik_Top::DATA_NEXT_BTN_DRAG_OUT: the high-speed window is open");
    releaseWindowButton(sender);
}
void Plovik_Top::DATA_NEXT_BTN_DRAG_IN(Button& sender) { releaseWindowButton(sender); }

void Plovik_Top::DATA_CLOSE_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Top::DEL_DATA_WINDOW); }
void Plovik_Top::DATA_CLOSE_BTN_TOUCH_DOWN(Button& sender) { pressWindowButton(sender); }
void Plovik_Top::DATA_CLOSE_BTN_DRAG_OUT(Button& sender) { releaseWindowButton(sender); }
void Plovik_Top::DATA_CLOSE_BTN_DRAG_IN(Button& sender) { releaseWindowButton(sender); }

}  // namespace plovik
