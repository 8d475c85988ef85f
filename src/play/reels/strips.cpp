/*
 * Builds the three strips inside the reel window and places them by symbol. All sizes derive from
 * the width of the reel area, and a table turns each position into the strip's y. reel() bundles
 * one side's members, which the spin, the bounce and the cell effects then work on.
 */
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

// Less than 1, so neighbouring strips lie closer together than a cell is wide.
constexpr float kReelSpacing = 0.73f;  // in cells
constexpr int kLeftStripTag = 101, kRightStripTag = 102, kCenterStripTag = 103;

// Only the cells on a strip show.
void addStrip(Node& window, const Reel& reel, int tag, float x, float scale) {
    const char* picture = reel.side == Side::Left ? "MJ_REEL_GYA_12_REEL.png" : "MJ_REEL_JUN_12_REEL.png";
    // Reads the height table, which must therefore be filled before the strip is added.
    reel.strip = window.add<Sprite>(
        {.tag = tag, .at = {x, reel.heights[reel.position]}, .scale = scale, .opacity = kTransparent}, picture);
}

}  // namespace

Reel PlovikPlay::reel(Side side) {
    switch (side) {
        // The fields are references, so a Reel may be made afresh for each call and still change
        // the scene's own members.
        case Side::Left: return {side, REEL_LFT_Sp, REEL_PAI_LFT_Sp, REEL_OFST_TBL_LFT, REEL_LFT_POS};
        case Side::Center: return {side, REEL_CTR_Sp, REEL_PAI_CTR_Sp, REEL_OFST_TBL_CTR, REEL_CTR_POS};
        default: return {side, REEL_RIG_Sp, REEL_PAI_RIG_Sp, REEL_OFST_TBL_RIG, REEL_RIG_POS};
    }
}

void PlovikPlay::MakeInitReel_FELMO_BASE() {
    REEL_CELL_H = REEL_AREA_SIZE.width / kVisibleCells;
    // Turns strip units into scene units: a cell height of 150 gives a scale of 1.5.
    REEL_STRIP_SCALE = REEL_CELL_H / kStripCellUnits;
    REEL_CTR_X = REEL_AREA_SIZE.width / 2;
    REEL_LFT_X = REEL_CTR_X - kReelSpacing * REEL_CELL_H;
    REEL_RIG_X = REEL_CTR_X + kReelSpacing * REEL_CELL_H;
    for (int position = 0; position < kStripCells; ++position) {
        // Falls by one cell per position around the middle. With 12 cells of height 100, position
        // 0 would lie at 600 and position 11 at -500.
        REEL_OFST_TBL_LFT[position] = (kStripCells / 2.0f - position) * REEL_CELL_H;
    }
    REEL_OFST_TBL_CTR = REEL_OFST_TBL_RIG = REEL_OFST_TBL_LFT;

    Node* window = findReelWindow(*this);
    if (!window) return;
    addStrip(*window, reel(Side::Left), kLeftStripTag, REEL_LFT_X, REEL_STRIP_SCALE);
    addStrip(*window, reel(Side::Center), kCenterStripTag, REEL_CTR_X, REEL_STRIP_SCALE);
    addStrip(*window, reel(Side::Right), kRightStripTag, REEL_RIG_X, REEL_STRIP_SCALE);
}

// Serves the right reel too, whose strip has the same picture as the centre one; the left strip is
// looked up by itself.
int PlovikPlay::GET_OFST_FROM_NO_JUN_ME(int symbol) { return positionShowing(Side::Center, symbol); }
int PlovikPlay::GET_OFST_FROM_NO_GAYAKU_ME(int symbol) { return positionShowing(Side::Left, symbol); }

void PlovikPlay::SET_DEME_LFT(int symbol) { reel(Side::Left).placeAt(GET_OFST_FROM_NO_GAYAKU_ME(symbol)); }
void PlovikPlay::SET_DEME_RIG(int symbol) { reel(Side::Right).placeAt(GET_OFST_FROM_NO_JUN_ME(symbol)); }

void PlovikPlay::SET_DEME_CTR(int symbol) {
    trace("SET_DEME_CTR [%2d] 復元出目", symbol);
    reel(Side::Center).placeAt(GET_OFST_FROM_NO_JUN_ME(symbol));
}

void PlovikPlay::SET_DEME(int left, int center, int right) {
    SET_DEME_LFT(left);
    SET_DEME_CTR(center);
    SET_DEME_RIG(right);
}

}  // namespace plovik
