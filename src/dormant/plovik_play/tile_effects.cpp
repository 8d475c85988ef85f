/*
 * Animates the tile pictures of the reels, one reel at a time or all three together. A squash
 * flattens them over one beat, and stopping it springs them back; both run under kBeatAction, so
 * they count as the same animation. Opacity is either set at once or faded over the seconds given.
 */
#include "play/plovik_play.h"
#include "play/reels/cell.h"

namespace plovik {
namespace {

void squashPictures(PlovikPlay& play, Side side) {
    const Action squash = scaleTo(play.REEL_BGM_BEAT, {1.25f, 0.75f});
    cell::forEachPart(play.reel(side), cell::picture, [&](Sprite& picture) { picture.run(squash, cell::kBeatAction); });
}

void springBack(PlovikPlay& play, Side side) {
    // Overshoots to tall and narrow, the reverse of the squash, then settles at scale 1. That
    // takes two beats: 1 s if REEL_BGM_BEAT is 0.5.
    const Action spring = sequence(scaleTo(play.REEL_BGM_BEAT, {0.75f, 1.25f}), scaleTo(play.REEL_BGM_BEAT, 1));
    cell::forEachPart(play.reel(side), cell::picture,
                      [&](Sprite& picture) { picture.rerun(spring, cell::kBeatAction); });
}

}  // namespace

void PlovikPlay::PAI_HISHAGE_LFT_START() { squashPictures(*this, Side::Left); }
void PlovikPlay::PAI_HISHAGE_CTR_START() { squashPictures(*this, Side::Center); }
void PlovikPlay::PAI_HISHAGE_RIG_START() { squashPictures(*this, Side::Right); }

void PlovikPlay::PAI_HISHAGE_LFT_STOP() {
    springBack(*this, Side::Left);
    cell::forEach(reel(Side::Left), [](Sprite& base) {
        // Reports cells that have a picture grid but no picture in it; a cell without the grid is
        // passed over silently.
        if (base.child(cell::kPictureGridTag) && !cell::picture(base)) {
            // The name is written out because __func__ inside a lambda would name its call
            // operator.
            trace("PlovikPlay::PAI_HISHAGE_LFT_STOP() has no picture PAI_FUTOUMEI_OPA=[%d]", PAI_FUTOUMEI_OPA);
        }
    });
}

void PlovikPlay::PAI_HISHAGE_CTR_STOP() { springBack(*this, Side::Center); }
void PlovikPlay::PAI_HISHAGE_RIG_STOP() { springBack(*this, Side::Right); }

void PlovikPlay::PAI_HANTOUMEI_CTR() {
    trace("PlovikPlay::%s()", __func__);
    cell::setOpacity(reel(Side::Center), PAI_HANTOUMEI_OPA);
}

void PlovikPlay::PAI_HANTOUMEI_ALL() {
    PAI_HANTOUMEI_LFT();
    PAI_HANTOUMEI_CTR();
    PAI_HANTOUMEI_RIG();
}

void PlovikPlay::PAI_FADE_NOT_TOUMEI_LFT(float seconds) { cell::fade(reel(Side::Left), seconds, kOpaque); }
void PlovikPlay::PAI_FADE_NOT_TOUMEI_CTR(float seconds) { cell::fade(reel(Side::Center), seconds, kOpaque); }
void PlovikPlay::PAI_FADE_NOT_TOUMEI_RIG(float seconds) { cell::fade(reel(Side::Right), seconds, kOpaque); }

void PlovikPlay::PAI_FADE_NOT_TOUMEI_ALL(float seconds) {
    PAI_FADE_NOT_TOUMEI_LFT(seconds);
    PAI_FADE_NOT_TOUMEI_CTR(seconds);
    PAI_FADE_NOT_TOUMEI_RIG(seconds);
}

}  // namespace plovik
