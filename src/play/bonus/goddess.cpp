/*
 * Stages the goddess and the two auras around her. They are made below her resting place; she
 * rises, floats there, fades, changes sides of the reels, and at last sinks and is removed
 * together with the auras. The nodes are looked up by tag on each call, so a missing one ends the
 * step instead of being used. The changes of draw order are timed against her fades, so the waits
 * and the fade times have to be kept in line.
 */
#include "common/goddess_figure.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

// Her draw order behind the reels. Before them it is her tag; the auras lie one below and one above.
constexpr int kRearZ = 50109;

// How far below her resting place things stand, in heights of the figure.
constexpr float kHiddenDepth = 0.7f, kAuraDepth = 0.5f, kAuraGoneDepth = 1.2f;

// The log files her rising and floating with her blinking.
constexpr const char* kIdleMotion = "LOOP_CLOSE_EYE";

float widthOf(const PlovikPlay& play) { return 1.2f * play.VISIBLE_SIZE.width; }

// A depth of 0 is her resting place, and 0.7 lies 70% of her drawn height below it.
Vec2 place(const PlovikPlay& play, float depth = 0) {
    const float width = play.VISIBLE_SIZE.width;
    const float restY = play.DSP_BTM_AREA_CY + play.DSP_BTM_AREA_VSZ / 2 + 0.26f * width;
    return {0.52f * width, restY - depth * GoddessFigure::heightAt(widthOf(play))};
}

template <class T = Node>
T* require(PlovikPlay& play, int nodeTag, const char* name, const char* caller) {
    T* node = play.child<T>(nodeTag);
    if (!node) trace("PlovikPlay::%s() %s==NULL) リターン　XXXXXXXXXXXXXXXXXXXX", caller, name);
    return node;
}

GoddessFigure* figureOf(PlovikPlay& play, const char* caller) {
    return require<GoddessFigure>(play, tag::kGoddess, "BG_WMAN_SP", caller);
}

// The check ends at the first aura that is missing, so at most one is logged.
bool hasAuras(PlovikPlay& play, const char* caller) {
    return require(play, tag::kGoddessRearAura, "AURA_SNOW_EFF1_SP", caller) &&
           require(play, tag::kGoddessFrontAura, "AURA_SNOW_EFF2_SP", caller);
}

void addAura(PlovikPlay& play, int auraTag, float heightShare) {
    Sprite& holder = GoddessFigure::addAuraHolder(play, auraTag, place(play, kAuraDepth), widthOf(play));
    // The holder is added in either case and only its snow depends on the flag, so hasAuras() does
    // not depend on the machine.
    if (play.MACHINE_64BIT_FLG) play.Effect_SNOW_GYAKU(GoddessFigure::kPictureSize.at(0.5f, heightShare), 1, holder);
}

// A missing figure is passed over without a log entry. The share is that of full visibility: 1
// shown, 0.7 dimmed, 0 gone.
void fade(PlovikPlay& play, float waitSeconds, float seconds, float share) {
    if (auto* figure = play.child<GoddessFigure>(tag::kGoddess)) figure->fadeParts(waitSeconds, seconds, share);
}

void bringToFront(PlovikPlay& play, int nodeTag) {
    if (Node* node = play.child(nodeTag)) node->setZ(nodeTag);
}

}  // namespace

void PlovikPlay::MakeWoman_FELMO() {
    const float scale = GoddessFigure::scaleAt(widthOf(*this));
    add<GoddessFigure>({.tag = tag::kGoddess, .at = place(*this, kHiddenDepth), .scale = scale}, MACHINE_64BIT_FLG);
    addAura(*this, tag::kGoddessRearAura, 0.625f);
    addAura(*this, tag::kGoddessFrontAura, 0.2f);
}

void PlovikPlay::DISP_WMAN_FELMO() {
    if (auto* figure = figureOf(*this, kIdleMotion)) {
        // Floating starts only when the rise of 10 s has ended, as both move her.
        figure->run(sequence(moveTo(10, place(*this)), call(this, &PlovikPlay::UP_DOWN_WMAN_FELMO)));
    }
}

void PlovikPlay::UP_DOWN_WMAN_FELMO() {
    if (auto* figure = figureOf(*this, kIdleMotion)) figure->startFloating(place(*this), 0.05f * VISIBLE_SIZE.width);
}

void PlovikPlay::HIMIKO_FADE_ON(float waitSeconds, float seconds) { fade(*this, waitSeconds, seconds, 1); }
void PlovikPlay::HIMIKO_FADE_HF(float waitSeconds, float seconds) { fade(*this, waitSeconds, seconds, 0.7f); }
void PlovikPlay::HIMIKO_FADE_OFF(float waitSeconds, float seconds) { fade(*this, waitSeconds, seconds, 0); }

void PlovikPlay::CHG_WMAN_ZORDER_BACK_WRAP() {
    HIMIKO_FADE_OFF(0, 1);
    // The swap falls at the end of the fade out and the start of the fade to 70%. The three
    // seconds here have to change together.
    after(1, &PlovikPlay::CHG_WMAN_ZORDER_BACK);
    HIMIKO_FADE_HF(1, 1);
    CHG_KAERU_NORMAL();
}

void PlovikPlay::CHG_WMAN_ZORDER_BACK() {
    // All three nodes are checked before the first one moves, so the order is never half changed.
    if (!figureOf(*this, __func__) || !hasAuras(*this, __func__)) return;
    child(tag::kGoddessRearAura)->setZ(kRearZ - 1);
    child(tag::kGoddess)->setZ(kRearZ);
    child(tag::kGoddessFrontAura)->setZ(kRearZ + 1);
}

// Does not fade her itself; the caller has to make her invisible by the first second. The auras
// follow a second after her.
void PlovikPlay::CHG_WMAN_ZORDER_FRONT_WRAP() {
    after(1, &PlovikPlay::CHG_WMAN_ZORDER_FRONT);
    after(2, &PlovikPlay::CHG_WMAN_EFF_ZORDER_FRONT);
}

void PlovikPlay::CHG_WMAN_ZORDER_FRONT() { bringToFront(*this, tag::kGoddess); }

void PlovikPlay::CHG_WMAN_EFF_ZORDER_FRONT() {
    bringToFront(*this, tag::kGoddessRearAura);
    bringToFront(*this, tag::kGoddessFrontAura);
}

void PlovikPlay::STOP_DEL_AMATERASU_EFF() {
    if (!hasAuras(*this, __func__)) return;
    // The auras start from a depth of 0.5, so they sink by 0.7 of her height. They stay in the
    // scene until DELETE_WMAN_AND_EFF.
    const Action sink = moveTo(1, place(*this, kAuraGoneDepth));
    child(tag::kGoddessRearAura)->run(sink);
    child(tag::kGoddessFrontAura)->run(sink);
}

void PlovikPlay::STOP_UPDOWN_AND_DEL_AMATERASU() {
    auto* figure = figureOf(*this, __func__);
    if (!figure) return;
    // The floating would pull against the sinking, so it has to end first.
    figure->stopFloating();
    figure->run(
        sequence(moveTo(2.5f, place(*this, kHiddenDepth)), delay(1.5f), call(this, &PlovikPlay::DELETE_WMAN_AND_EFF)));
}

void PlovikPlay::DELETE_WMAN_AND_EFF() {
    for (const int nodeTag : {tag::kGoddessRearAura, tag::kGoddessFrontAura, tag::kGoddess}) removeChild(nodeTag);
}

}  // namespace plovik
