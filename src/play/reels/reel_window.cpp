/*
 * Shifts, turns and shakes the reel window as a whole, leaving the single reels alone. Each method
 * looks its node up anew and does nothing if it is missing. Turning and shifting run as separate
 * tagged actions, so one can be stopped while the other goes on.
 */
#include <cmath>

#include "engine/scene/node_grid.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

// STOP_ROLLING_REEL ends an action by its tag, so a shift of the window survives the end of the
// swinging.
constexpr int kSwinging = 777, kMoving = 888;  // action tags

NodeGrid* gridOf(const PlovikPlay& play, const char* caller) {
    auto* grid = play.child<NodeGrid>(tag::kReelGrid);
    if (!grid) trace("PlovikPlay::%s nodeGrid_REEL_MAIN リールメインスプライト取得失敗", caller);
    return grid;
}

void moveWindow(PlovikPlay& play, const char* caller, float y, float waitSeconds, float seconds) {
    if (Node* window = findReelWindow(play, caller)) {
        window->rerun(sequence(delay(waitSeconds), moveTo(seconds, {play.VISIBLE_SIZE.width / 2, y})), kMoving);
    }
}

// To and fro, further each time, with a rest after every turn.
Action swings() {
    constexpr float kDegreesPerSecond = 36, kRestSeconds = 4;
    Action turns;
    // The turns are relative and add up to 95 degrees, so each round starts 95 degrees further on
    // than the one before. The first turn of 90 degrees takes 90 / 36 = 2.5 seconds.
    for (const float degrees : {90, -45, 150, -140, 210, -200, 270, -260, 300, -290, 360, -350}) {
        turns.then(rotateBy(std::abs(degrees) / kDegreesPerSecond, degrees)).then(delay(kRestSeconds));
    }
    return repeatForever(std::move(turns));
}

}  // namespace

void PlovikPlay::SET_MAIN_REEL_AGL(float degrees, float waitSeconds, float seconds) {
    Node* window = findReelWindow(*this);
    if (!window) return;
    window->stop(kSwinging);
    window->run(sequence(delay(waitSeconds), rotateTo(seconds, degrees)));
}

void PlovikPlay::MOVE_MAIN_VST_NORMAL(float waitSeconds, float seconds) {
    moveWindow(*this, __func__, MAIN_VST_Y, waitSeconds, seconds);
}

void PlovikPlay::MOVE_MAIN_VST_DOWN(float waitSeconds, float seconds) {
    moveWindow(*this, __func__, MAIN_VST_DOWN_Y, waitSeconds, seconds);
}

void PlovikPlay::REEL_BASE_SPECIAL_ROTATE() {
    Node* window = findReelWindow(*this);
    if (!window) return;
    CHG_KAERU_BIKKURI();
    window->run(swings(), kSwinging);
}

void PlovikPlay::STOP_MOTION_ROLLING_REEL(float waitSeconds, float seconds) {
    if (Node* window = findReelWindow(*this)) {
        // The swinging goes on during the wait and must end before rotateTo, or both would turn
        // the window. This sequence does not carry kSwinging, as the stop would then end it too.
        window->run(sequence(delay(waitSeconds), call(this, &PlovikPlay::STOP_ROLLING_REEL),
                             rotateTo(seconds, kReelWindowDegrees)));
    }
}

void PlovikPlay::STOP_ROLLING_REEL() {
    if (Node* window = findReelWindow(*this)) window->stop(kSwinging);
}

void PlovikPlay::GAMEN_YURASHI_DOON() {
    if (NodeGrid* grid = gridOf(*this, __func__)) {
        // The effect is cleared as the last link of the sequence, once the waves have run out.
        grid->run(sequence(waves(2, {15, 10}, 30, 15), call(this, &PlovikPlay::GAMEN_YURASHI_DOON_END)));
    }
}

void PlovikPlay::GAMEN_YURASHI_DOON_END() {
    if (NodeGrid* grid = gridOf(*this, __func__)) grid->clearEffect();
}

}  // namespace plovik
