/*
 * Stages a power cut after a feigned miss, as a chain of timed steps that each schedule the next:
 * the miss, the dark, the return of light with a re-spin, and the righting of the reel window.
 * `NOW_FREEZE_FLG` is raised when the dark begins and lowered when the light returns. The counters
 * and the slump graph are switched off and on by the same pair of helpers, so both steps must
 * treat the same items.
 */
#include "common/motion.h"
#include "play/plovik_play.h"
#include "play/tags.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr float kPowerFadeSeconds = 0.6f;

// In the dark, three times in eight, the reel window is knocked askew.
void knockReelWindow(PlovikPlay& play) {
    struct Pose {
        float degrees;
        bool isLowered;
    };
    constexpr std::array<Pose, 3> kAskew{{{180, true}, {270, false}, {0, true}}};

    // Draws 0, 1 and 2 pick a pose from the table, while 3 to 7 keep the window at its usual angle
    // and height. Draw 1, for instance, turns it to 270 degrees without lowering it.
    const int draw = randomBelow(8);
    const Pose pose = draw < std::ssize(kAskew) ? kAskew[draw] : Pose{kReelWindowDegrees, false};
    play.SET_MAIN_REEL_AGL(pose.degrees, 0, 0);
    if (pose.isLowered) play.MOVE_MAIN_VST_DOWN(0, 0);
}

}  // namespace

void PlovikPlay::STOP_KARA_ATARI_FREEZE() {
    NOW_FREEZE_FLG = false;
    feignMiss();
    afterUnlessEnded(randomSeconds(2.2f, 1400), &PlovikPlay::STOP_KARA_ATARI_FREEZE_LATER);
}

// The power goes.
void PlovikPlay::STOP_KARA_ATARI_FREEZE_LATER() {
    NOW_FREEZE_FLG = true;
    Play_PUCHUN();
    CHG_KAERU_BIKKURI();
    PAI_ZENTOUMEI_ALL();
    VIB_GO();
    FORCE_HANDLE_OFF();

    clearDisplay(0, kPowerFadeSeconds);
    FREEZE_DIGIT_ON_OFF(false, 0, kPowerFadeSeconds);
    MAIN_UI_BTN_LAMP_OFF();
    HIDE_TOP_BNR();
    HIDE_BTM_BNR();
    FREEZE_GRAPH_ON_OFF(false);

    afterUnlessEnded(randomSeconds(3, 4000), &PlovikPlay::STOP_KARA_ATARI_FREEZE_LATER2);
    knockReelWindow(*this);
}

// The power comes back. A game that ends in the dark calls this early, so that its result can be read.
void PlovikPlay::STOP_KARA_ATARI_FREEZE_LATER2() {
    NOW_FREEZE_FLG = false;
    FREEZE_DIGIT_ON_OFF(true, 0, kPowerFadeSeconds);
    FREEZE_GRAPH_ON_OFF(true);
    MAIN_UI_BTN_LAMP_ON();
    // Scheduling these, even with no wait, lets a game that has already ended get its display back
    // without starting a re-spin.
    afterUnlessEnded(0, &PlovikPlay::RE_ROTATION_KAKUHEN_ATARI);
    afterUnlessEnded(0, &PlovikPlay::STOP_KARA_ATARI_FREEZE_LATER3);
}

// The reel window rights itself, once the re-spin has shown its hit.
void PlovikPlay::STOP_KARA_ATARI_FREEZE_LATER3() {
    constexpr float kWaitSeconds = 4.5f, kSeconds = 2.5f;
    VIB_GO();
    // Turn and rise share their times, so both finish 4.5 + 2.5 = 7 seconds after this step. They
    // run whichever pose was drawn, so the pose need not be remembered.
    SET_MAIN_REEL_AGL(kReelWindowDegrees, kWaitSeconds, kSeconds);
    MOVE_MAIN_VST_NORMAL(kWaitSeconds, kSeconds);
    FULL_SEMI_HANDLE_HUKKI();
}

void PlovikPlay::FREEZE_GRAPH_ON_OFF(bool isOn) {
    if (isOn) {
        DRAW_SLUMP_GRAPH();
        FADE_START_SLUMP_GRAPH();
    } else {
        if (GRAPH_BIG_STATUS_FLG && !GRAPH_TAP_LOCK_FLG) CHANGE_SML_GRAPH();
        FREEZE_SLUMP_GRAPH();
    }
}

void PlovikPlay::FREEZE_SLUMP_GRAPH() {
    Node* graph = child(tag::kGraph);
    // Without a graph the function leaves before the fade is stopped. A graph that merely lacks
    // its drawing is logged and still gets that far.
    if (!graph) return trace("PlovikPlay::FREEZE_SLUMP_GRAPH() has no graph");
    if (graph->removeChild(tag::kGraphDrawing)) {
        trace("PlovikPlay::FREEZE_SLUMP_GRAPH() SC_SLP2_GRAPH_SP 削除OK>>>>>>>>>>>>");
    } else {
        trace("PlovikPlay::FREEZE_SLUMP_GRAPH() SC_SLP2_GRAPH_SP 削除NG >>>>>>>>>>>>");
    }
    FADE_STTOP_SLUMP_GRAPH();
}

void PlovikPlay::FREEZE_DIGIT_ON_OFF(bool isOn, float waitSeconds, float seconds) {
    // The tags from `kHitCount` to `kBalanceSign` are taken as one unbroken range, so a tag added
    // between them fades along with the counters. Those with no node are passed over.
    for (int counterTag = tag::kHitCount; counterTag <= tag::kBalanceSign; ++counterTag) {
        if (Node* counter = child(counterTag))
            counter->run(fadeAfter(waitSeconds, seconds, isOn ? kOpaque : kTransparent));
    }
}

}  // namespace plovik
