/*
 * Makes the winning cells stand out by dimming the others and putting sparks on the winners'
 * frames. One test per reel picks the cells, and dimming, adding and removing all share it. The
 * tests read the hit number and the reel table when they are called, so the same call can pick
 * other cells once these have changed.
 */
#include "play/plovik_play.h"
#include "play/reels/cell.h"

namespace plovik {
namespace {

constexpr int kSparkHolderTag = 7;  // child of a cell's frame

// The filter keeps a pointer to the play, so it must not outlive it. Here each filter is used up
// within the call it is passed to.
cell::Filter onHitLine(const PlovikPlay& play, Side side) {
    const auto test = side == Side::Left     ? &PlovikPlay::CHECK_REACH_FOR_NO_LFT_ATARI
                      : side == Side::Center ? &PlovikPlay::CHECK_REACH_FOR_NO_CTR_ATARI
                                             : &PlovikPlay::CHECK_REACH_FOR_NO_RIG_ATARI;
    return std::bind_front(test, &play);
}

void dimAllButHit(PlovikPlay& play, Side side) {
    // The order matters: the whole reel is dimmed first and the chosen cells are then made opaque
    // again. The other way round, they would be dimmed too.
    cell::setOpacity(play.reel(side), PlovikPlay::PAI_HANTOUMEI_OPA);
    cell::setOpacity(play.reel(side), kOpaque, onHitLine(play, side));
}

void addSparks(PlovikPlay& play, Side side) {
    const auto add = [&](Sprite& frame) {
        // Clearing an earlier holder first means that a repeated call replaces the sparks instead
        // of stacking a second set under the same tag.
        frame.removeChild(kSparkHolderTag);
        Sprite& holder = frame.add<Sprite>({.tag = kSparkHolderTag, .at = cell::kCenter, .opacity = kTransparent},
                                           cell::kFramePicture);
        play.Effect_HIBANA_03(cell::kCenter, cell::kSide, 1, holder);
    };
    cell::forEachPart(play.reel(side), cell::frame, add, onHitLine(play, side));
}

// There are none after a white flash.
void removeSparks(PlovikPlay& play, Side side, const char* caller) {
    const auto remove = [caller](Sprite& frame) {
        if (!frame.removeChild(kSparkHolderTag)) trace("PlovikPlay::%s() 削除失敗-----------------------", caller);
    };
    // This pass reports a missing holder, but only on cells that match now. The pass after it
    // takes in every cell and stays silent, since most have no sparks to lose. If sparks were
    // added for 4 and the number is now 7, only the second pass finds them.
    cell::forEachPart(play.reel(side), cell::frame, remove, onHitLine(play, side));
    // A re-spin has promoted the number since its first flash.
    cell::forEachPart(play.reel(side), cell::frame, [](Sprite& frame) { frame.removeChild(kSparkHolderTag); });
}

}  // namespace

// On the outer reels only the hit number counts; the centre reel also accepts a symbol that makes
// a reach.
bool PlovikPlay::CHECK_REACH_FOR_NO_LFT_ATARI(int symbol) const { return symbol == ATARI_NUMBER_PTN_MJ; }
bool PlovikPlay::CHECK_REACH_FOR_NO_RIG_ATARI(int symbol) const { return symbol == ATARI_NUMBER_PTN_MJ; }

bool PlovikPlay::CHECK_REACH_FOR_NO_CTR_ATARI(int symbol) const {
    // Indexed by the value of `Line`, so the names must keep the order of that enum. `Miss` and
    // `Revival` have no name here and must not come back from the search.
    constexpr std::array kLineNames{"upper row", "middle row", "lower row", "rising diagonal", "falling diagonal"};

    if (symbol == ATARI_NUMBER_PTN_MJ) return true;
    // A line through the centre also needs the symbol on the left reel, so one that is absent
    // there is turned down before the search.
    if (!REEL_NO_TBL.left.holds(symbol)) return false;
    const std::optional<Line> line = reachThroughCenter(REEL_NO_TBL, symbol);
    if (line) trace("PlovikPlay::%s() %s [%d]", __func__, kLineNames[static_cast<int>(*line)], symbol);
    return line.has_value();
}

void PlovikPlay::PAI_HANTOUMEI_LFT_ATARI() { dimAllButHit(*this, Side::Left); }
void PlovikPlay::PAI_HANTOUMEI_CTR_ATARI() { dimAllButHit(*this, Side::Center); }
void PlovikPlay::PAI_HANTOUMEI_RIG_ATARI() { dimAllButHit(*this, Side::Right); }

void PlovikPlay::PAI_HANTOUMEI_ALL_ATARI() {
    PAI_HANTOUMEI_CTR_ATARI();
    PAI_HANTOUMEI_LFT_ATARI();
    PAI_HANTOUMEI_RIG_ATARI();
}

void PlovikPlay::ADD_ATARI_EFF_LFT_ATARI() { addSparks(*this, Side::Left); }
void PlovikPlay::ADD_ATARI_EFF_CTR_ATARI() { addSparks(*this, Side::Center); }
void PlovikPlay::ADD_ATARI_EFF_RIG_ATARI() { addSparks(*this, Side::Right); }

void PlovikPlay::ADD_ATARI_EFF_ALL_ATARI() {
    ADD_ATARI_EFF_CTR_ATARI();
    ADD_ATARI_EFF_LFT_ATARI();
    ADD_ATARI_EFF_RIG_ATARI();
}

// Passing `__func__` from here makes the trace name this method and not the shared helper.
void PlovikPlay::DEL_ATARI_EFF_LFT_ATARI() { removeSparks(*this, Side::Left, __func__); }
void PlovikPlay::DEL_ATARI_EFF_CTR_ATARI() { removeSparks(*this, Side::Center, __func__); }
void PlovikPlay::DEL_ATARI_EFF_RIG_ATARI() { removeSparks(*this, Side::Right, __func__); }

void PlovikPlay::DEL_ATARI_EFF_ALL_ATARI() {
    DEL_ATARI_EFF_CTR_ATARI();
    DEL_ATARI_EFF_LFT_ATARI();
    DEL_ATARI_EFF_RIG_ATARI();
}

}  // namespace plovik
