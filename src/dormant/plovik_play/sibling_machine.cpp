/*
 * Changes the look of the play scene: swaps and shades the scenery, tints the reel window, lines
 * up or removes the hit tiles and steps the left reel. Several one-line methods pass their own
 * name to a shared helper, so that a log line names the method that was called. Scenery, shade and
 * window are looked up by tag at the time of the call, while the tiles come from ATARI_PI_Sp.
 */
#include <algorithm>

#include "common/lookup.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kSceneryTag = 40001, kSceneryShadeTag = 40020;

void fadeShade(PlovikPlay& play, const char* method, float seconds, int opacity) {
    if (Node* shade = findOrLog(play, {kSceneryShadeTag}, "shade", method)) shade->run(fadeTo(seconds, opacity));
}

void tint(PlovikPlay& play, const char* method, Color color) {
    Node* grid = findOrLog(play, {tag::kReelGrid}, "reel window", method);
    if (!grid) return;
    // The grid must be there, but its window and the background are optional: a null one is passed
    // over without a log line.
    for (Node* node : {grid->child(tag::kReelWindow), play.child(tag::kBackground)}) {
        if (node) node->setColor(color);
    }
}

// Each tile goes to the top row of its own reel.
void lineUpTiles(PlovikPlay& play, const char* method, float seconds) {
    const auto& tiles = play.ATARI_PI_Sp;
    // Checked before the loop, so that a gap leaves the whole row in place instead of moving part
    // of it.
    if (!std::ranges::all_of(tiles, &Ref<Sprite>::get)) return trace("PlovikPlay::%s() lacks a tile", method);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->run(moveTo(seconds, {play.REEL_COL_X[i], play.REEL_ROW_Y[0]}));
    }
}

void logDisplayPlace(const PlovikPlay& play, const char* method) {
    trace("PlovikPlay::%s() MAIN_VST_Y=[%3.0f] MAIN_VST_OFS_Y=[%3.0f]", method, play.MAIN_VST_Y, play.MAIN_VST_OFS_Y);
}

}  // namespace

// ---- Backgrounds

void PlovikPlay::CHG_VUK_BG() {
    auto* scenery = child<Sprite>(kSceneryTag);
    if (!scenery) return trace("PlovikPlay::%s() finds no background DIN_VUK_BG_NO=[%d]", __func__, DIN_VUK_BG_NO);
    // With three backgrounds the index goes 0, 1, 2, 0. It moves on before the picture is checked,
    // so a number without one leaves the old picture up and the next call tries the number after
    // it.
    if (++DIN_VUK_BG_NO >= BACKGROUND_NUM) DIN_VUK_BG_NO = 0;

    // BACKGROUND_NUM is not tied to the length of the list here, hence the bounds check before
    // indexing.
    const SpriteBatch* next = DIN_VUK_BG_NO < std::ssize(BG_BATCH_LIST) ? BG_BATCH_LIST[DIN_VUK_BG_NO].get() : nullptr;
    if (!next || !next->texture()) return trace("PlovikPlay::%s() has no picture [%d]", __func__, DIN_VUK_BG_NO);
    scenery->setTexture(next->texture());
}

void PlovikPlay::DARK_VUK_BG_ON(float seconds) { fadeShade(*this, __func__, seconds, BG_DARK_OPA); }
void PlovikPlay::DARK_VUK_BG_OFF(float seconds) { fadeShade(*this, __func__, seconds, BG_NORMAL_OPA); }

void PlovikPlay::CHG_MAIN_COLOR_RED() { tint(*this, __func__, COL_ORANGE_RED); }
void PlovikPlay::CHG_MAIN_COLOR_GREEN() { tint(*this, __func__, COL_BLACK); }

void PlovikPlay::PROJECTION_MAPPING_START() { logDisplayPlace(*this, __func__); }
void PlovikPlay::PROJECTION_MAPPING_STOP() { logDisplayPlace(*this, __func__); }

// ---- The row of hit tiles

void PlovikPlay::ANIM_MJ_PI_FOR_ARATI_NARABI() { lineUpTiles(*this, __func__, 1); }
void PlovikPlay::NOT_ANIM_MJ_PI_FOR_ARATI_NARABI() { lineUpTiles(*this, __func__, 0); }

void PlovikPlay::DEL_MJ_PI_FOR_ARATI_NARABI() {
    for (std::size_t i = 0; i < ATARI_PI_Sp.size(); ++i) {
        if (ATARI_PI_Sp[i]) {
            ATARI_PI_Sp[i]->remove();
        } else {
            trace("PlovikPlay::%s() has no tile [%zu]", __func__, i);
        }
    }
}

// ---- Reels

void PlovikPlay::mv_one_cel_next_left() {
    // The position after kLastPosition is 0, so the strip is treated as a ring.
    reel(Side::Left).placeAt(REEL_LFT_POS < kLastPosition ? REEL_LFT_POS + 1 : 0);
}

void PlovikPlay::setReelConfig() {
    REEL_CONFIG_VALUE_F = 0.2f;
    REEL_CONFIG_VALUE_N = 50;
}

}  // namespace plovik
