/*
 * Shows a star field behind the reels, under a black layer that is its child. Gradual changes are
 * made by fading that layer, while the sky itself switches at once. The sky is built at the rear,
 * may be brought in front of the goddess while it is dark, and is removed by tag. Calls made while
 * there is no sky do nothing beyond a trace.
 */
#include "common/motion.h"
#include "common/star_field.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kGalaxy = 50112;
constexpr int kDarkness = StarField::kTwinkleLayers;  // its child above the stars
// Behind the goddess once she has stepped back, and before her; always behind the reels.
constexpr int kRearZ = 50105, kFrontZ = kGalaxy;

// After the wait the blue sky comes or goes at once, while the darkness over it changes gradually.
StarField* changeSky(PlovikPlay& play, const char* caller, float waitSeconds, int skyOpacity, Action ofDarkness) {
    Node* darkness = play.find({kGalaxy, kDarkness});
    if (!darkness) {
        trace("PlovikPlay::%s() the galaxy or its black layer is missing", caller);
        return nullptr;
    }
    // The path lookup above has already gone through `kGalaxy`, so the sky is there and needs no
    // check.
    auto* sky = play.child<StarField>(kGalaxy);
    sky->run(fadeAfter(waitSeconds, 0, skyOpacity));
    darkness->run(sequence(delay(waitSeconds), std::move(ofDarkness)));
    return sky;
}

}  // namespace

void PlovikPlay::BG_GINGA_START() { Make_StarDust(); }

void PlovikPlay::Make_StarDust() {
    StarField& sky = StarField::addTo(*this, VISIBLE_SIZE, kGalaxy, kRearZ);
    sky.add<Sprite>({.tag = kDarkness, .at = VISIBLE_SIZE.center(), .scale = sky.scale()}, "STAR_BASE_BLACK.png");
}

void PlovikPlay::FADE_OFF_HIMIKO_AFTER_GINGA() {
    // During the first second the goddess fades and the darkness closes. At one second the sky
    // changes its depth from 50105 to 50112 behind full black, and during the next second the
    // darkness lifts.
    HIMIKO_FADE_OFF(0, 1);
    FADE_OFF_Ginga(0, 1);
    after(1, &PlovikPlay::CHG_GINGA_FRONT);
    FADE_ON_Ginga(1, 1);
}

void PlovikPlay::FADE_ON_Ginga(float waitSeconds, float seconds) {
    changeSky(*this, __func__, waitSeconds, kOpaque, fadeTo(seconds, kTransparent));
}

void PlovikPlay::FADE_OFF_Ginga(float waitSeconds, float seconds) {
    changeSky(*this, __func__, waitSeconds, kTransparent, fadeTo(seconds, kOpaque));
}

void PlovikPlay::FADE_OFF_DEL_Ginga(float waitSeconds, float seconds) {
    // The darkness runs the removal of its own parent, so that call must stay last in the
    // sequence. The 0.1 seconds before it let the stars, which fade over the same time, finish
    // first.
    Action lift = sequence(fadeTo(seconds, kTransparent), delay(0.1f), call(this, &PlovikPlay::Delete_Ginga));
    if (StarField* sky = changeSky(*this, __func__, waitSeconds, kTransparent, std::move(lift))) {
        sky->fadeStars(waitSeconds, seconds);
    }
}

void PlovikPlay::Delete_Ginga() { removeChild(kGalaxy); }

void PlovikPlay::CHG_GINGA_FRONT() {
    if (Node* sky = child(kGalaxy)) sky->setZ(kFrontZ);
}

void PlovikPlay::CHG_GINGA_BACK() {
    if (Node* sky = child(kGalaxy)) sky->setZ(kRearZ);
}

}  // namespace plovik
