/*
 * Builds the six control buttons, slides them on and off the screen and passes a press to the
 * action for the current mode. A button is a dark picture with a lit one as its child, so one move
 * carries both, while its transparent touch plate is made at the shown position and is not part of
 * the slide. ALL_BTN_DISPLAY_FLG holds the parts together: it becomes Shown or Hidden only when a
 * slide ends, and a press counts only while it is Shown. The loop button hides the bar and starts
 * a timed preview, which has to end before the bar returns.
 */
#include "collection/pachi_zukan.h"
#include "common/buttons.h"
#include "common/metal_buttons.h"

namespace plovik {
namespace {

// The position is the control number: the same index picks the emblem, the tags and the
// coordinates, so the order must agree with the control constants.
constexpr std::array<const char*, PachiZukan::kControlCount> kEmblems{"RR", "TWIT", "LOOP", "CHG", "FF", "EXIT"};
constexpr int kButtonsInRow = 5;
constexpr float kPlateGain = 1.2f;  // a button takes touches a little beyond its picture
constexpr int kOnPictureTag = 777;
// Slides in both directions, and those of the loop button alone, share this tag, so rerun() deals
// with them as one and the same action.
constexpr int kSlideAction = 3;
constexpr float kPreviewSeconds = 3;
// Starting and cancelling the preview must use the same name, or the timer would go on.
constexpr std::string_view kPreviewTimer = "AutoPlayStart";

metal::Row rowIn(Size window) { return {window.width, kButtonsInRow, 0.94f, 0.8f}; }

}  // namespace

float PachiZukan::buttonSide() const { return rowIn(WIN_SIZE).side(); }

// Needs WIN_SIZE, BTN_BAR_Y and EXIT_BTN_Y to be set, since the shown and hidden positions are
// worked out here once and the slides only read them.
void PachiZukan::make_7_btn() {
    const metal::Row row = rowIn(WIN_SIZE);
    const float side = row.side(), scale = row.scale();
    BTN_BAR_TOP_Y = BTN_BAR_Y + side / 2;
    add<Sprite>(
        {.tag = kBarBackingTag, .at = {WIN_SIZE.width / 2, BTN_BAR_Y}, .opacity = kTransparent, .color = COL_RED},
        Size{row.width(), side});

    for (int i = 0; i < kControlCount; ++i) {
        // The exit button is not in the row: it takes the x of the first column but has its own
        // height. It hides above the window and the others below it. With a side of 100 and a
        // window height of 1000, they wait at y = 1200 and y = -200.
        const bool isInRow = i != kExit;
        BTN_SHOW_X[i] = BTN_HIDE_X[i] = row.x(isInRow ? i : 0);
        BTN_SHOW_Y[i] = isInRow ? BTN_BAR_Y : EXIT_BTN_Y;
        BTN_HIDE_Y[i] = isInRow ? -2 * side : WIN_SIZE.height + 2 * side;
        // Made at the hidden position, so the bar is out of sight until a slide brings it in.
        BTN_OFF_Sp[i] = add<Sprite>({.tag = kFirstButtonTag + i, .at = {BTN_HIDE_X[i], BTN_HIDE_Y[i]}, .scale = scale},
                                    metal::darkPicture(kEmblems[i]));
        BTN_ON_Sp[i] = BTN_OFF_Sp[i]->add<Sprite>({.tag = kOnPictureTag, .at = metal::kPictureSize.center()},
                                                  metal::litPicture(kEmblems[i]));
        // The plate lies at the shown position even while its button is away, which is why
        // PushUP_7_BTN has to check the state of the bar.
        addTouchPlate({.tag = kFirstPlateTag + i,
                       .at = {BTN_SHOW_X[i], BTN_SHOW_Y[i]},
                       .scale = kPlateGain * scale,
                       .opacity = kTransparent,
                       .color = COL_YELLOW},
                      "PBTN_EXIT.png", {kPlateGain * side, kPlateGain * side});
    }
}

Action PachiZukan::slideIn(int control, float seconds) const {
    return backOut(moveTo(seconds, {BTN_SHOW_X[control], BTN_SHOW_Y[control]}));
}

Action PachiZukan::slideOut(int control, float seconds) const {
    return backIn(moveTo(seconds, {BTN_HIDE_X[control], BTN_HIDE_Y[control]}));
}

// All buttons get a slide of the same length, so only the exit button carries `done`; on each of
// them it would run six times.
void PachiZukan::slideBar(const std::function<Action(int control)>& slide, Step done) {
    for (int i = 0; i < kControlCount; ++i)
        BTN_OFF_Sp[i]->rerun(i == kExit ? sequence(slide(i), call(this, done)) : slide(i), kSlideAction);
}

// The state stays as it was until the slide ends, so a bar that was hidden takes no presses on its
// way in.
void PachiZukan::DISP_7_BTN_ANIMATION() {
    Play_BTN_BACK_Sound();
    slideBar([this](int control) { return slideIn(control, BTN_MOVE_TIME); }, &PachiZukan::END_DISP_7_BTN_ANIMATION);
}

// Does not set Hiding itself. PushUp_AUTO_MODE_ON_ANIMAL does so before calling, which makes the
// buttons refuse presses during the slide.
void PachiZukan::HIDE_7_BTN_ANIMATION() {
    slideBar([this](int control) { return slideOut(control, BTN_MOVE_TIME); }, &PachiZukan::END_HIDE_7_BTN_ANIMATION);
}

void PachiZukan::END_DISP_7_BTN_ANIMATION() { ALL_BTN_DISPLAY_FLG = BarState::Shown; }
void PachiZukan::END_HIDE_7_BTN_ANIMATION() { ALL_BTN_DISPLAY_FLG = BarState::Hidden; }
// Moves the loop button alone, in half the time, and leaves the state of the bar unchanged.
void PachiZukan::DISP_AUTO_BTN_ANIMATION() {
    BTN_OFF_Sp[kLoop]->rerun(slideIn(kLoop, BTN_MOVE_TIME / 2), kSlideAction);
}
void PachiZukan::HIDE_AUTO_BTN_ANIMATION() {
    BTN_OFF_Sp[kLoop]->rerun(slideOut(kLoop, BTN_MOVE_TIME / 2), kSlideAction);
}

PressedPlates::Handlers PachiZukan::controlHandlers() {
    return {.showPressed = std::bind_front(&PachiZukan::Change_7_BTN_GRAY, this),
            .showNormal = std::bind_front(&PachiZukan::Change_7_BTN_NORMAL, this),
            .act = std::bind_front(&PachiZukan::PushUP_7_BTN, this)};
}

// Fades the lit picture, so that the dark one beneath shows through.
void PachiZukan::Change_7_BTN_GRAY(int control) { BTN_ON_Sp[control]->setOpacity(kPressedOpacity); }
void PachiZukan::Change_7_BTN_NORMAL(int control) { BTN_ON_Sp[control]->setOpacity(kOpaque); }
void PachiZukan::Change_7_BTN_ALL() { BTN_PUSH_FLG.cancel(); }

// The order matters: the state is checked before anything else, and exit, or loop in music mode,
// returns before the push sound is played.
void PachiZukan::PushUP_7_BTN(int control) {
    if (ALL_BTN_DISPLAY_FLG != BarState::Shown) return trace("PachiZukan::PushUP_7_BTN(%d): the bar is away", control);
    if (control == kExit) return POPSCENE_ZUKAN_PRE();
    if (control == kLoop && MUSIC_MODE_FLG) return PushUp_AUTO_MODE_ON_CD();

    PlayBTNPushSound();
    switch (control) {
        case kPrevious: return MUSIC_MODE_FLG ? Push_RR_CD() : Push_RR_Animal();
        case kShare: return Push_TWITTER_PACHI();
        case kLoop: return PushUp_AUTO_MODE_ON_ANIMAL();
        case kChange: return PushMusicBtn();
        case kNext: return MUSIC_MODE_FLG ? Push_FF_CD() : Push_FF_Animal();
    }
}

void PachiZukan::PushUp_AUTO_MODE_ON_CD() { trace("PachiZukan::PushUp_AUTO_MODE_ON_CD(): songs have no preview"); }

// Hiding is set before the slide starts, so a second press cannot start another preview. The timer
// then moves on by one character every 3 seconds.
void PachiZukan::PushUp_AUTO_MODE_ON_ANIMAL() {
    if (ALL_BTN_DISPLAY_FLG == BarState::Hiding)
        return trace("PachiZukan::PushUp_AUTO_MODE_ON_ANIMAL(): the bar is leaving already");
    ALL_BTN_DISPLAY_FLG = BarState::Hiding;
    AUTO_PREVIEW_FLG = true;
    HIDE_7_BTN_ANIMATION();
    every(kPreviewSeconds, &PachiZukan::AutoPlayStart, kPreviewTimer);
}

// Calls the action of the next button directly. Through PushUP_7_BTN it would be refused, because
// the bar is away during the preview.
void PachiZukan::AutoPlayStart() { Push_FF_Animal(); }

// Stops the stepping but does not bring the bar back; AUTO_PREVIEW_MODE_OFF does both.
void PachiZukan::AutoPlayEnd() {
    if (!AUTO_PREVIEW_FLG) return trace("PachiZukan::AutoPlayEnd(): the preview is off");
    AUTO_PREVIEW_FLG = false;
    cancelTimer(kPreviewTimer);
}

// Refused during the slide out, whose end would otherwise still be due to set Hidden while the bar
// is coming in. With no preview running, AutoPlayEnd only logs and the bar slides in all the same.
void PachiZukan::AUTO_PREVIEW_MODE_OFF() {
    if (ALL_BTN_DISPLAY_FLG == BarState::Hiding)
        return trace("PachiZukan::AUTO_PREVIEW_MODE_OFF(): the bar is still leaving");
    AutoPlayEnd();
    DISP_7_BTN_ANIMATION();
}

}  // namespace plovik
