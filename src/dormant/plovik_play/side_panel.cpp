/*
 * Slides a side panel in and out while the wheel on it turns. Showing ends in a callback that
 * clears AD_PNL_HIDE_FLG and may bring up the wrap panel; hiding undoes both at once, before the
 * slide begins. Without panel or wheel, neither starts.
 */
#include "common/lookup.h"
#include "common/motion.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kPanelTag = 54182;
constexpr int kWheelTag = 1;  // child of the panel
constexpr int kSpinAction = 777;
constexpr float kSlideSeconds = 0.5f, kPauseSeconds = 0.2f;

// The wheel on the panel; null, and logged, if either is missing.
Node* findWheel(PlovikPlay& play, const char* method) {
    Node* panel = findOrLog(play, {kPanelTag}, "side panel", method);
    return panel ? findOrLog(*panel, {kWheelTag}, "wheel", method) : nullptr;
}

}  // namespace

void PlovikPlay::DISP_AD_PNL_VUK() {
    Node* wheel = findWheel(*this, __func__);
    if (!wheel) return;
    wheel->setRotation(190);
    // Ends the endless spin that hiding started; left running, it would compete with the turn back
    // to 0 below.
    wheel->stop(kSpinAction);
    // Takes 0.7 s, the slide of 0.5 s plus the pause of 0.2 s, so the wheel comes to rest as the
    // callback is due.
    wheel->run(rotateTo(kSlideSeconds + kPauseSeconds, 0));
    wheel->parent()->run(sequence(backOut(moveTo(kSlideSeconds, {AD_PNL_POS_X, AD_PNL_SHOW_Y})), delay(kPauseSeconds),
                                  call(this, &PlovikPlay::END_DISP_AD_PNL_VUK)));
}

void PlovikPlay::END_DISP_AD_PNL_VUK() {
    AD_PNL_HIDE_FLG = false;
    if (!GRAPH_BIG_STATUS_FLG && !BONUS_FLOW_FLG && !GAME_END_FLG_MJ) showAdfri_Wrap_PNL();
}

void PlovikPlay::DISP_AD_PNL_VUK_ROTATE_STOP() {
    if (Node* wheel = findWheel(*this, __func__)) wheel->run(rotateTo(0.4f, 0));
}

void PlovikPlay::HIDE_AD_PNL_VUK() {
    Node* wheel = findWheel(*this, __func__);
    if (!wheel) return;
    hideAdfri_Wrap_PNL();
    AD_PNL_HIDE_FLG = true;
    // Runs under its own action tag so that the next showing can stop it by that tag.
    wheel->run(spinForever(1), kSpinAction);
    wheel->parent()->run(sequence(delay(kPauseSeconds), backIn(moveTo(kSlideSeconds, {AD_PNL_POS_X, AD_PNL_HIDE_Y}))));
}

void PlovikPlay::receiveAdMessage(const std::string& message, const std::string& adId) {
    trace("msg:%s adid:%s", message.c_str(), adId.c_str());
}

}  // namespace plovik
