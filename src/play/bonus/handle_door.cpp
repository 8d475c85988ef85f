/*
 * Opens and closes the little door over the push button by flipping through eleven pictures of its
 * leaf. Each movement is one sequence of actions on the leaf, POCHI_BTN_COVER2_Sp: an opening
 * starts an effect beneath it, runs to the last picture and hides the leaf, and the closing runs
 * back to the first picture and removes the effect. The flower variant also sets off a turning
 * glitter, for which lever and button change their looks until DEL_POCHI_GIRA_GIRA. The sprites
 * are shared members that may be null, so they are tested before a movement starts.
 */
#include "common/motion.h"
#include "play/effect_square.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kShut = 0, kWideOpen = 10;  // frames of the door
// The index is the number of the frame, so the entries must stay in this order; swing() picks its
// steps from here.
constexpr std::array kFrames{&PlovikPlay::HDL_OPEN_0, &PlovikPlay::HDL_OPEN_1, &PlovikPlay::HDL_OPEN_2,
                             &PlovikPlay::HDL_OPEN_3, &PlovikPlay::HDL_OPEN_4, &PlovikPlay::HDL_OPEN_5,
                             &PlovikPlay::HDL_OPEN_6, &PlovikPlay::HDL_OPEN_7, &PlovikPlay::HDL_OPEN_8,
                             &PlovikPlay::HDL_OPEN_9, &PlovikPlay::HDL_OPEN_10};

constexpr int kEffect = 1;  // child of the effect holder
constexpr Size kHolderSize{300, 300};
constexpr int kGlitter = 270902;  // between the lever and its still copy
constexpr Size kGlitterSize{800, 800};
constexpr int kTurning = 1;  // action tag
constexpr const char* kFlowerButton = "HANDLE_MANKO_HIBIS_01.png";

void showFrame(PlovikPlay& play, int frame) {
    if (play.POCHI_BTN_COVER2_Sp) play.POCHI_BTN_COVER2_Sp->setPicture(format("HANDLE_MANKO_%02d.png", frame));
}

// Shows the leaf with its sound, and flips it through the frames from `first` to `last`.
Action swing(PlovikPlay& play, int first, int last, float stepSeconds) {
    // The first frame is set before the leaf turns opaque, or the picture left by an earlier swing
    // would show for a moment.
    Action steps =
        sequence(call(&play, &PlovikPlay::Play_OPEN_HANDLE_SOUND), call(&play, kFrames[first]), fadeTo(0, kOpaque));
    // Runs in either direction: 1 to 10 takes nine steps, 10 to 0 takes ten. If both ends are
    // equal, only the first frame is shown.
    for (int frame = first; frame != last;) {
        frame += first < last ? 1 : -1;
        steps.then(delay(stepSeconds)).then(call(&play, kFrames[frame]));
    }
    return steps;
}

// The leaf opens in `seconds`, with the effect starting beneath it.
Action opening(PlovikPlay& play, float seconds) {
    // For an opening of 1 s a step is 0.1 s: one step of waiting and nine flips, so the leaf is
    // wide open after exactly 1 s.
    const float stepSeconds = seconds / kWideOpen;
    return sequence(delay(stepSeconds), call(&play, &PlovikPlay::Start_HANDLE_EFFECT_FELMO),
                    swing(play, kShut + 1, kWideOpen, stepSeconds));
}

// Leaves the wide open leaf in view for one more step, then hides it at once.
Action vanishing(float seconds) { return fadeAfter(seconds / kWideOpen, 0, kTransparent); }

void hidePlate(PlovikPlay& play, float waitSeconds) {
    if (play.POCHI_BTN_COVER1_Sp) play.POCHI_BTN_COVER1_Sp->run(fadeAfter(waitSeconds, 0, kTransparent));
}

// The glitter must shine over the lever and under the button, so a still copy stands in for the lever meanwhile.
void dressForGlitter(PlovikPlay& play, bool glitters) {
    if (play.HANDLE_Sp) play.HANDLE_Sp->setOpacity(glitters ? kTransparent : kOpaque);
    if (play.HANDLE_BASE_Sp) play.HANDLE_BASE_Sp->setOpacity(glitters ? kOpaque : kTransparent);
    // The lever and its copy have been exchanged by now, whether or not there is a button to
    // change.
    if (!play.POCHI_BTN_VINT_Sp) return;
    play.POCHI_BTN_VINT_Sp->setPicture(glitters ? "HANDLE_MANKO_HIBIS_ON.png" : kFlowerButton);
    play.POCHI_BTN_VINT_Sp->setOpacity(glitters ? 80 : kOpaque);
}

void traceMissing(const char* caller, const char* name) {
    trace("PlovikPlay::%s() %s  NULL RETURN---------------------", caller, name);
}

}  // namespace

void PlovikPlay::OPEN_HANDLE_DOOR(float waitSeconds, float seconds, bool isForRoulette) {
    if (!POCHI_BTN_COVER2_Sp) return;
    constexpr float kFadeInSeconds = 1;
    // Only chosen here; it is called at the very end, when the leaf has vanished and the button is
    // free.
    const auto standBy = isForRoulette ? &PlovikPlay::OSE_BTN_STANDBY_ROULET : &PlovikPlay::OSE_BTN_STANDBY;
    // The game may end during the wait or the fade, so the flag is read when the sequence gets
    // here. Stopping the leaf's actions drops the rest of the sequence, the stand-by of the button
    // included.
    const Action stayShutIfEnded = call([this] {
        if (GAME_END_FLG_MJ) POCHI_BTN_COVER2_Sp->stopAllActions();
    });
    CHANGE_OSE_BTN_IMAGE(false);
    POCHI_BTN_COVER2_Sp->run(sequence(fadeAfter(waitSeconds, kFadeInSeconds, kOpaque), stayShutIfEnded,
                                      opening(*this, seconds), vanishing(seconds), call(this, standBy)));
    // The plate goes only when the leaf has fully faded in. With a wait of 2 s that is at 3 s.
    hidePlate(*this, waitSeconds + kFadeInSeconds);
}

void PlovikPlay::OPEN_HANDLE_DOOR_HIBIS(float waitSeconds, float seconds) {
    if (!POCHI_BTN_COVER2_Sp) return;
    // The button gets its flower before the leaf starts to open, and the glitter begins once the
    // leaf is wide open. There is no fade in here: swing() makes the leaf opaque at its first
    // frame.
    POCHI_BTN_COVER2_Sp->run(sequence(delay(waitSeconds), call(this, &PlovikPlay::HIBIS_HANDLE_CHG),
                                      opening(*this, seconds), call(this, &PlovikPlay::MAKE_POCHI_GIRA_GIRA),
                                      vanishing(seconds)));
    hidePlate(*this, waitSeconds);
}

void PlovikPlay::CLOSE_HANDLE_DOOR(float waitSeconds, float seconds) {
    if (!POCHI_BTN_COVER2_Sp) {
        return trace("PlovikPlay::CLOSE_HANDLE_DOOR() POCHI_BTN_COVER2_Sp NULL ERROR---------------------");
    }
    const float stepSeconds = seconds / kWideOpen;
    // A wait of 0.3 s and a closing of 1 s start the swing at 0.4 s and shut the door at 1.4 s.
    // The effect is removed only then, when the leaf covers it, and the leaf stays visible.
    POCHI_BTN_COVER2_Sp->run(sequence(delay(waitSeconds + stepSeconds), swing(*this, kWideOpen, kShut, stepSeconds),
                                      call(this, &PlovikPlay::End_HANDLE_EFFECT_FELMO)));
}

// One method for each picture, so that kFrames can hold them as pointers.
void PlovikPlay::HDL_OPEN_0() { showFrame(*this, 0); }
void PlovikPlay::HDL_OPEN_1() { showFrame(*this, 1); }
void PlovikPlay::HDL_OPEN_2() { showFrame(*this, 2); }
void PlovikPlay::HDL_OPEN_3() { showFrame(*this, 3); }
void PlovikPlay::HDL_OPEN_4() { showFrame(*this, 4); }
void PlovikPlay::HDL_OPEN_5() { showFrame(*this, 5); }
void PlovikPlay::HDL_OPEN_6() { showFrame(*this, 6); }
void PlovikPlay::HDL_OPEN_7() { showFrame(*this, 7); }
void PlovikPlay::HDL_OPEN_8() { showFrame(*this, 8); }
void PlovikPlay::HDL_OPEN_9() { showFrame(*this, 9); }
void PlovikPlay::HDL_OPEN_10() { showFrame(*this, 10); }

void PlovikPlay::Play_OPEN_HANDLE_SOUND() { playEffect(__func__, "nc145051", 0.5f); }

void PlovikPlay::Start_HANDLE_EFFECT_FELMO() {
    if (!POCHI_BTN_EFF1_Sp) return traceMissing(__func__, "POCHI_BTN_EFF1_Sp");
    // Covers 270 of the holder's 300 units. End_HANDLE_EFFECT_FELMO removes it by the same tag.
    Sprite& square =
        addEffectSquare(*POCHI_BTN_EFF1_Sp, kEffect, kHolderSize.center(), 0.9f * kHolderSize.width, kTransparent);
    Effect_HANDLE(kEffectSquareCenter, kEffectSquareSide, 1, square);
}

void PlovikPlay::End_HANDLE_EFFECT_FELMO() {
    if (!POCHI_BTN_EFF1_Sp) return traceMissing(__func__, "POCHI_BTN_EFF1_Sp");
    // Closing with no effect running is harmless and merely logged.
    if (!POCHI_BTN_EFF1_Sp->removeChild(kEffect)) traceMissing(__func__, "EFFECT_GIRA_Sp");
}

void PlovikPlay::HIBIS_HANDLE_CHG() {
    if (!POCHI_BTN_VINT_Sp) return traceMissing(__func__, "POCHI_BTN_VINT_Sp");
    POCHI_BTN_VINT_Sp->setPicture(kFlowerButton);
}

void PlovikPlay::MAKE_POCHI_GIRA_GIRA() {
    dressForGlitter(*this, true);
    // Scaled to twice the width of the window: at a width of 400 the picture of 800 keeps its
    // size. The two lights in it turn in opposite directions at different speeds.
    auto& rainbow = add<Sprite>({.tag = kGlitter,
                                 .at = {HANDLE_POS_X, HANDLE_POS_Y},
                                 .scale = 2 * VISIBLE_SIZE.width / kGlitterSize.width,
                                 .opacity = kTransparent},
                                "SENKOU_RAINBOW_1.png");
    rainbow.add<Sprite>({.tag = 1, .at = kGlitterSize.center()}, "SENKOU_LIGHT_1.png").run(spinForever(1.2f), kTurning);
    rainbow.add<Sprite>({.tag = 2, .at = kGlitterSize.center()}, "SENKOU_LIGHT_2.png")
        .run(spinForever(-1.6f), kTurning);
}

void PlovikPlay::DEL_POCHI_GIRA_GIRA() {
    dressForGlitter(*this, false);
    // Takes the two turning lights along, as they are its children.
    removeChild(kGlitter);
}

}  // namespace plovik
