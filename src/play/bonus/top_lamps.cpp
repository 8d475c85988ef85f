/*
 * Runs the light patterns of the top lamp, which is one main light and a row of segments. Every
 * pattern begins by stopping the loops of the one before, and the stop methods then fade
 * everything to its off level. The loops carry tags so that they can be ended alone, without
 * touching the single fades.
 */
#include "common/motion.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kMainLoop = 7771;  // action tags
constexpr int kSegmentLoop = 7772;
constexpr float kBlinkSeconds = 0.1814f;
constexpr float kSwitchSeconds = 0.3f;

// Taken from the array, so the timing of the chase follows the number of segments.
constexpr int kSegments = std::tuple_size_v<decltype(PlovikPlay::NIJI_SIX_LAMP_Sp)>;
constexpr int kSegmentLit = PlovikPlay::NIJI_SIX_ON_OPA;
constexpr int kSegmentDark = PlovikPlay::NIJI_SIX_OFF_OPA;

void stopLoops(PlovikPlay& play) {
    play.NIJI_LAMP_ON_Sp->stop(kMainLoop);
    for (const auto& segment : play.NIJI_SIX_LAMP_Sp) segment->stop(kSegmentLoop);
}

// Replaces the running pattern by the loop that `loopOf` gives for each segment's index.
void startPattern(PlovikPlay& play, const std::invocable<int> auto& loopOf) {
    // Two loops on one segment would both set its opacity, so the old ones go first. This also
    // stops the main light's loop, and callers must start a new one only after this call.
    stopLoops(play);
    for (int i = 0; i < kSegments; ++i) play.NIJI_SIX_LAMP_Sp[i]->run(loopOf(i), kSegmentLoop);
}

void darkenSegments(PlovikPlay& play, int mainOpacity) {
    play.NIJI_LAMP_ON_Sp->setOpacity(mainOpacity);
    for (const auto& segment : play.NIJI_SIX_LAMP_Sp) segment->setOpacity(kSegmentDark);
}

void fadeLamp(PlovikPlay& play, int mainOpacity, int segmentOpacity) {
    play.NIJI_LAMP_ON_Sp->run(fadeTo(kSwitchSeconds, mainOpacity));
    for (const auto& segment : play.NIJI_SIX_LAMP_Sp) segment->run(fadeTo(kSwitchSeconds, segmentOpacity));
}

// One pass of the light along the lamp, as the segment sees it that comes at `turn`.
Action chasePass(int turn, float stepSeconds) {
    return sequence(delay(turn * stepSeconds), fadeTo(stepSeconds, kSegmentLit), fadeTo(stepSeconds, kSegmentDark),
                    delay((kSegments - 1 - turn) * stepSeconds));
}

}  // namespace

void PlovikPlay::LAMP_CHIKA_CHIKA1() {
    oneIn(2) ? PACHI_TOP_LMP_BLINK_START(kBlinkSeconds) : PACHI_TOP_LMP_BLINK2_START(kBlinkSeconds);
}

void PlovikPlay::LAMP_CHIKA_STOP() { PACHI_TOP_LMP_BLINK_STOP(); }

void PlovikPlay::PACHI_TOP_LMP_ON() {
    // Sets the dark level at once, so the fade rises from there whatever the lamp showed before.
    darkenSegments(*this, NIJI_MAIN_OFF_OPA);
    fadeLamp(*this, NIJI_MAIN_ON_OPA, kSegmentLit);
}

// Everything pulses together.
void PlovikPlay::PACHI_TOP_LMP_BLINK_START(float stepSeconds) {
    startPattern(*this, [=](int) { return pulse(stepSeconds, kSegmentLit, kSegmentDark); });
    NIJI_LAMP_ON_Sp->run(pulse(stepSeconds, NIJI_MAIN_ON_OPA, NIJI_MAIN_OFF_OPA), kMainLoop);
}

// Neighbouring segments take turns under a steady lamp.
void PlovikPlay::PACHI_TOP_LMP_BLINK2_START(float stepSeconds) {
    startPattern(*this, [=](int i) {
        // The swapped levels put even and odd segments in opposite phase.
        return i % 2 == 0 ? pulse(stepSeconds, kSegmentDark, kSegmentLit)
                          : pulse(stepSeconds, kSegmentLit, kSegmentDark);
    });
    NIJI_LAMP_ON_Sp->run(fadeTo(stepSeconds, NIJI_MAIN_ON_OPA));
}

void PlovikPlay::PACHI_TOP_LMP_RELAY_START(float stepSeconds) {
    startPattern(*this, [=](int i) { return repeatForever(chasePass(i, stepSeconds)); });
    // A segment waits for its turn before its first fade, so it has to be dark already or it would
    // show its old level until then.
    darkenSegments(*this, NIJI_MAIN_ON_OPA);
}

void PlovikPlay::PACHI_TOP_LMP_RELAY_START_OUFUKU(float stepSeconds) {
    startPattern(*this, [=](int i) {
        // On the way back the turns are mirrored: of seven segments, number 1 comes at turn 1 and
        // then at turn 5. There and back takes 2 * (kSegments + 1) steps.
        return repeatForever(chasePass(i, stepSeconds), chasePass(kSegments - 1 - i, stepSeconds));
    });
    darkenSegments(*this, NIJI_MAIN_ON_OPA);
}

void PlovikPlay::PACHI_TOP_LMP_BLINK_STOP() {
    // The loops must end before the fade, or they would go on changing the opacity against it.
    stopLoops(*this);
    fadeLamp(*this, NIJI_MAIN_OFF_OPA, kSegmentDark);
}

void PlovikPlay::PACHI_TOP_LMP_RELAY_STOP() { PACHI_TOP_LMP_BLINK_STOP(); }

}  // namespace plovik
