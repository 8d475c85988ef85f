/*
 * Moves the symbols to the beat of the music in two ways: the pictures that form the reach pulse
 * in size, and whole strips are squeezed to a narrower width. Start and stop methods pair up by
 * side. Both effects share one action tag but run on different nodes, so neither replaces the
 * other.
 */
#include "play/plovik_play.h"
#include "play/reels/cell.h"

namespace plovik {
namespace {

constexpr float kSquashedWidth = 0.75f, kFullWidth = 1;

void forEachReachPicture(PlovikPlay& play, Side side, const cell::Visitor& visit) {
    // The choice is made anew from REEL_NO_TBL at each call. Were the table to change between
    // start and stop, a pulsing picture could be passed over and go on.
    cell::forEachPart(play.reel(side), cell::picture, visit,
                      [&](int symbol) { return isReachSymbol(play.REEL_NO_TBL, symbol); });
}

void startPulse(PlovikPlay& play, Side side) {
    // Down to 0.85 and up to 1.15 take one beat each, so a full pulse lasts two.
    const Action pulse = repeatForever(scaleTo(play.REEL_BGM_BEAT, 0.85f), scaleTo(play.REEL_BGM_BEAT, 1.15f));
    forEachReachPicture(play, side, [&](Sprite& picture) { picture.rerun(pulse, cell::kBeatAction); });
}

void stopPulse(PlovikPlay& play, Side side) {
    forEachReachPicture(play, side, [](Sprite& picture) {
        picture.stop(cell::kBeatAction);
        // The stop can catch a picture halfway through its pulse, so its size is put back by hand.
        picture.setScale(1);
    });
}

// Takes one beat. A strip's width lies across its running direction.
void changeWidth(PlovikPlay& play, Side side, float share) {
    // The target is absolute, so repeated calls do not add up, and a stop gets back to full width
    // from wherever the squeeze was. A strip scale of 1.2 is squeezed to 0.9.
    const Scale target{share * play.REEL_STRIP_SCALE, play.REEL_STRIP_SCALE};
    if (Sprite* strip = play.reel(side).strip.get())
        strip->rerun(scaleTo(play.REEL_BGM_BEAT, target), cell::kBeatAction);
}

}  // namespace

void PlovikPlay::PAI_PUNYU_LFT_START() { startPulse(*this, Side::Left); }
void PlovikPlay::PAI_PUNYU_RIG_START() { startPulse(*this, Side::Right); }

void PlovikPlay::PAI_PUNYU_LFT_STOP() { stopPulse(*this, Side::Left); }
void PlovikPlay::PAI_PUNYU_RIG_STOP() { stopPulse(*this, Side::Right); }

void PlovikPlay::PAI_HISHAGE_LFT_START_NEO() { changeWidth(*this, Side::Left, kSquashedWidth); }
void PlovikPlay::PAI_HISHAGE_CTR_START_NEO() { changeWidth(*this, Side::Center, kSquashedWidth); }
void PlovikPlay::PAI_HISHAGE_RIG_START_NEO() { changeWidth(*this, Side::Right, kSquashedWidth); }

void PlovikPlay::PAI_HISHAGE_ALL_START_NEO() {
    PAI_HISHAGE_LFT_START_NEO();
    PAI_HISHAGE_CTR_START_NEO();
    PAI_HISHAGE_RIG_START_NEO();
}

void PlovikPlay::PAI_HISHAGE_LFT_STOP_NEO() { changeWidth(*this, Side::Left, kFullWidth); }
void PlovikPlay::PAI_HISHAGE_CTR_STOP_NEO() { changeWidth(*this, Side::Center, kFullWidth); }
void PlovikPlay::PAI_HISHAGE_RIG_STOP_NEO() { changeWidth(*this, Side::Right, kFullWidth); }

void PlovikPlay::PAI_HISHAGE_ALL_STOP_NEO() {
    PAI_HISHAGE_LFT_STOP_NEO();
    PAI_HISHAGE_CTR_STOP_NEO();
    PAI_HISHAGE_RIG_STOP_NEO();
}

}  // namespace plovik
