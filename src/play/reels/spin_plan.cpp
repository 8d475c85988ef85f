/*
 * Lays down the plan of a spin before it starts and aims each strip while it runs. A setting
 * method fills the timing and step counts of all three reels, from which prepare() derives the
 * phase ends and the placement step. The step machine later calls one of the CALC methods at that
 * step, and the strip jumps so that its remaining steps end on the wanted symbol.
 */
#include <numeric>

#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr float REEL_SHORT_BASE_TIME = 0.005f;  // so short that each step takes one frame
// Seconds between the end of a miss and ALL_REEL_STOP_MJ, taken from REEL_STOP_WAIT.
constexpr float REEL_SHORT_STOP_WAIT = 0.5f;
constexpr float REEL_LONG_BASE_TIME = 0.6f;
constexpr float REEL_LONG_STOP_WAIT = 2.4f;

void prepare(const Spin& spin, const SpinShape& shape) {
    spin.stepSeconds = shape.stepSeconds;
    spin.phaseSteps = shape.steps;
    // Steps of 3, 4 and 2 give ends of 3, 7 and 9. If two phases came before placement, it would
    // fall on step 7 and leave 2 steps.
    std::partial_sum(spin.phaseSteps.begin(), spin.phaseSteps.end(), spin.phaseEnds.begin());
    spin.placementStep = spin.phaseEnds[kPhasesBeforePlacement - 1];
    spin.stepsAfterPlacement = spin.phaseEnds.back() - spin.placementStep;
    spin.isRunning = false;
}

// Makes the strip jump to where its remaining steps end with that symbol in the top row.
void aim(PlovikPlay& play, Side side, int topSymbol) {
    // Right only at the placement step: called earlier, the strip would run past the symbol by the
    // steps still missing.
    play.reel(side).placeAt(positionBefore(side, topSymbol, play.spin(side).stepsAfterPlacement));
}

}  // namespace

Spin PlovikPlay::spin(Side side) {
    switch (side) {
        case Side::Left:
            // The order must follow the fields of Spin. Three of them are plain int references, so
            // a swap would compile without a word.
            return {REEL_STEP_TIME_LFT, REEL_PHASE_LEN_LFT, REEL_PHASE_END_LFT, REEL_SET_STEP_LFT,
                    REEL_REST_STEP_LFT, REEL_LFT_STEP,      REEL_LFT_RUN_FLG};
        case Side::Center:
            return {REEL_STEP_TIME_CTR, REEL_PHASE_LEN_CTR, REEL_PHASE_END_CTR, REEL_SET_STEP_CTR,
                    REEL_REST_STEP_CTR, REEL_CTR_STEP,      REEL_CTR_RUN_FLG};
        default:
            return {REEL_STEP_TIME_RIG, REEL_PHASE_LEN_RIG, REEL_PHASE_END_RIG, REEL_SET_STEP_RIG,
                    REEL_REST_STEP_RIG, REEL_RIG_STEP,      REEL_RIG_RUN_FLG};
    }
}

void PlovikPlay::REEL_SETTING_INIT() { DSP_HIBISCUS_FLG = {}; }

void PlovikPlay::REEL_SETTING_NORMAL_SHORT() {
    REEL_STOP_WAIT = REEL_SHORT_STOP_WAIT;
    for (const Side side : kSides) prepare(spin(side), shortSpin(REEL_SHORT_BASE_TIME));
}

void PlovikPlay::REEL_SETTING_CENTER_LONG() {
    // Drawn once for all three reels, so that they share one base speed; the extra steps go to the
    // centre reel alone.
    const float baseSeconds = drawLongBaseSeconds(REEL_LONG_BASE_TIME);
    REEL_STOP_WAIT = REEL_LONG_STOP_WAIT;
    prepare(spin(Side::Left), longSpin(baseSeconds));
    prepare(spin(Side::Center), suspenseSpin(baseSeconds, drawExtraSteps()));
    prepare(spin(Side::Right), longSpin(baseSeconds));
}

// Builds the whole grid with the number on the drawn line, but takes just the top row, since aim()
// works from there.
int PlovikPlay::GET_LFT_TOP() const { return lineGrid(ATARI_LINE_PTN_MJ, ATARI_NUMBER_PTN_MJ).left.top; }
int PlovikPlay::GET_CTR_TOP() const { return lineGrid(ATARI_LINE_PTN_MJ, ATARI_NUMBER_PTN_MJ).center.top; }
int PlovikPlay::GET_RIG_TOP() const { return lineGrid(ATARI_LINE_PTN_MJ, ATARI_NUMBER_PTN_MJ).right.top; }

void PlovikPlay::CALC_REEL_LFT() { aim(*this, Side::Left, GET_LFT_TOP()); }
void PlovikPlay::CALC_REEL_CTR() { aim(*this, Side::Center, GET_CTR_TOP()); }
void PlovikPlay::CALC_REEL_RIG() { aim(*this, Side::Right, GET_RIG_TOP()); }

// On a miss the symbols come from REEL_NO_TBL, as there is no pay line to build a grid from.
void PlovikPlay::CALC_HAZURE_LFT() { aim(*this, Side::Left, REEL_NO_TBL.left.top); }
void PlovikPlay::CALC_HAZURE_CTR() { aim(*this, Side::Center, REEL_NO_TBL.center.top); }
void PlovikPlay::CALC_HAZURE_RIG() { aim(*this, Side::Right, REEL_NO_TBL.right.top); }

}  // namespace plovik
