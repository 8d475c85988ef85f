/*
 * Ends two kinds of black-out and controls a lightning picture, all found by fixed tags in the
 * play scene. A cover fades out and is then removed by its own callfuncN_ method. The lightning
 * has to be added by INAZUMA_MAKE(), unseen, before INAZUMA_PIKA() can show it.
 */
#include "common/lookup.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kBlackOutTag = 52120, kFullBlackOutTag = 352120, kLightningTag = 352121;

void liftBlackOut(PlovikPlay& play, const char* method, int coverTag, void (PlovikPlay::*remove)(int)) {
    if (Node* cover = findOrLog(play, {coverTag}, "black-out", method)) {
        // The last step refers to the scene, which owns the cover that runs it.
        cover->run(sequence(fadeTo(0.3f, kTransparent), call([&play, remove, coverTag] { (play.*remove)(coverTag); })));
    }
}

}  // namespace

void PlovikPlay::BLACK_OUT_END() { liftBlackOut(*this, __func__, kBlackOutTag, &PlovikPlay::callfuncN_BLACK_OUT_END); }

void PlovikPlay::BLACK_OUT_END_FULL() {
    liftBlackOut(*this, __func__, kFullBlackOutTag, &PlovikPlay::callfuncN_BLACK_OUT_END_FULL);
}

void PlovikPlay::callfuncN_BLACK_OUT_END(int coverTag) { removeOrLog(*this, coverTag); }
void PlovikPlay::callfuncN_BLACK_OUT_END_FULL(int coverTag) { removeOrLog(*this, coverTag); }

void PlovikPlay::INAZUMA_MAKE() {
    constexpr Size kPictureSize{640, 1136};
    // Each direction has its own scale, so the picture fills the window but may be distorted: 768
    // x 1024 gives 1.2 across and 0.9 up.
    const Scale stretch{VISIBLE_SIZE.width / kPictureSize.width, VISIBLE_SIZE.height / kPictureSize.height};
    add<Sprite>({.tag = kLightningTag, .at = VISIBLE_SIZE.center(), .scale = stretch, .opacity = kTransparent},
                "INAZUMA_Y_and_W_01.png");
}

void PlovikPlay::INAZUMA_PIKA() {
    if (Node* lightning = findOrLog(*this, {kLightningTag}, "lightning")) lightning->setOpacity(kOpaque);
}

void PlovikPlay::INAZUMA_DELETE() { removeOrLog(*this, kLightningTag); }

}  // namespace plovik
