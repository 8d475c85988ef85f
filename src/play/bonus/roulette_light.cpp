/*
 * Moves the light round the wheel in three phases that all pass through ROU_PIKA_NO: an endless
 * chase, twenty steps that get slower, and a creep until the lit segment stands for the drawn
 * odds. ROU_PIKA_NOW_NO carries the position from one phase to the next, so the slowing picks up
 * where the chase was stopped. After the chase each phase is a chain of single steps, where the
 * end of one step starts the next.
 */
#include <algorithm>

#include "play/bonus/roulette.h"

// The result was drawn when the bonus began. The press only decides on which of its four segments the light rests.
namespace plovik {

using namespace roulette;

namespace {

constexpr int kChasing = 777, kSlowing = 888, kCreeping = 999;  // action tags

// Seconds from one segment to the next.
constexpr float kChaseSeconds = 0.035f;
// Together they last 6.09 seconds: 0.59 for the first ten steps and 5.5 for the last ten. Twenty
// steps carry the light 8 segments past its start, as 20 % 12 = 8.
constexpr std::array kSlowingSeconds{0.035f, 0.04f, 0.045f, 0.05f, 0.055f, 0.06f, 0.065f, 0.07f, 0.08f, 0.09f,
                                     0.1f,   0.2f,  0.3f,   0.4f,  0.5f,   0.6f,  0.7f,   0.8f,  0.9f,  1.0f};
constexpr int kSlowingSteps = kSlowingSeconds.size();
constexpr float kCreepSeconds = 1.1f;

constexpr const char* kTick = "button37";
constexpr float kTickGapSeconds = 1;

// One step and no more: the phase goes on only because `then` runs a further one. The light moves
// before `then` is called, so `then` already sees the new position.
Action stepOn(PlovikPlay& play, float waitSeconds, void (PlovikPlay::*then)()) {
    return sequence(delay(waitSeconds), call(&play, &PlovikPlay::ROU_ROOP_COUNT_STEP_NEXT), call(&play, then));
}

}  // namespace

void PlovikPlay::ROU_ROOP_START_MAIN(float waitSeconds) {
    afterUnlessEnded(waitSeconds, &PlovikPlay::ROU_ROOP_START_SUB);
}

void PlovikPlay::ROU_ROOP_START_SUB() {
    ROU_ROOP_START(kChaseSeconds);
    FORCE_HANDLE_OFF();
    OPEN_HANDLE_DOOR(0.1f, 1, true);
}

void PlovikPlay::ROU_ROOP_START(float stepSeconds) {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    Action round;
    for (int segment = 0; segment < kSegments; ++segment) {
        round.then(delay(stepSeconds)).then(call([this, segment] { ROU_PIKA_NO(segment); }));
    }
    // Its tag lets ROU_ROOP_STOP_SUB end the chase. One round takes 12 * 0.035 = 0.42 seconds.
    wheel->run(repeatForever(std::move(round)), kChasing);
}

// All twelve go dark before the chosen one lights; a missing lamp ends that half way, with none lit.
void PlovikPlay::ROU_PIKA_NO(int segment) {
    Node* lit = nullptr;
    for (int other = 0; other < kSegments; ++other) {
        Node* lamp = partOf(*this, lampOf(other), format("ROU_PIKA_SP[%d]", other), __func__);
        if (!lamp) return;
        lamp->setOpacity(kTransparent);
        if (other == segment) lit = lamp;
    }
    if (lit) lit->setOpacity(kOpaque);
    // Kept for GET_NOW_STOP_TYPE and for the next step, which both start from the segment lit
    // last.
    ROU_PIKA_NOW_NO = segment;
    if (!GAME_END_FLG_MJ) PlayRULETSound_ANDROID();
}

void PlovikPlay::ROU_ROOP_STOP_SUB() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    // The chase has to end first, or it would go on moving the light between the slowing steps.
    wheel->stop(kChasing);
    ROU_COUNT_DOWN_NUM = kSlowingSteps;
    ROU_ROOP_COUNT_DOWN_START();
}

void PlovikPlay::ROU_ROOP_COUNT_DOWN_START() {
    if (wheelOf(*this, __func__)) ROU_ROOP_COUNT_DOWN_A();
}

void PlovikPlay::ROU_ROOP_COUNT_DOWN_A() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    // The lower bound keeps the index below inside the table. With 20 left it is 0 (0.035 s), with
    // 1 left it is 19 (1 s), and a count of 0 is treated like 1.
    const int stepsLeft = std::max(ROU_COUNT_DOWN_NUM, 1);
    ROU_COUNT_DOWN_NUM = stepsLeft - 1;
    const auto then = stepsLeft > 1 ? &PlovikPlay::ROU_ROOP_COUNT_DOWN_A : &PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END;
    wheel->run(stepOn(*this, kSlowingSeconds[kSlowingSteps - stepsLeft], then), kSlowing);
}

// Wraps from segment 11 to 0.
void PlovikPlay::ROU_ROOP_COUNT_STEP_NEXT() { ROU_PIKA_NO((ROU_PIKA_NOW_NO + 1) % kSegments); }

void PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    trace("PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END() NORMAL NOW_TYPE=[%d] ROULET_STOP_TYPE=[%d]!!!!!!!!!!!",
          static_cast<int>(GET_NOW_STOP_TYPE()), static_cast<int>(ROULET_STOP_TYPE));
    // Tested before each step, so a light that already rests on the right odds does not creep.
    // Otherwise one or two steps are enough, as the odds repeat every three segments: from segment
    // 4 (4 % 3 = 1) to odds 0 it goes over 5 to 6.
    if (GET_NOW_STOP_TYPE() == ROULET_STOP_TYPE) return ROU_ROOP_COUNT_DOWN_C_END_REAL();
    wheel->run(stepOn(*this, kCreepSeconds, &PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END), kCreeping);
}

// Twelve is a multiple of three, so the order of the odds holds across the wrap: segment 11 gives
// 2 and segment 0 gives 0.
Odds PlovikPlay::GET_NOW_STOP_TYPE() const { return static_cast<Odds>(ROU_PIKA_NOW_NO % 3); }

// A tick for every segment of the chase would be a rattle.
void PlovikPlay::PlayRULETSound_ANDROID() {
    if (isLeaving(__func__)) return;
    if (ROU_SOUND_NOW_PLAING) {
        return trace("PlovikPlay::PlayRULETSound_ANDROID ROU_SOUND_NOW_PLAING=1-------------------------");
    }
    // Steps that come within the next second find this set and stay silent, while the light moves
    // on.
    ROU_SOUND_NOW_PLAING = true;
    playSound(kTick);
    after(kTickGapSeconds, &PlovikPlay::PlayRULETSound_ANDROID_END);
}

void PlovikPlay::PlayRULETSound_ANDROID_END() { ROU_SOUND_NOW_PLAING = false; }
void PlovikPlay::PlayRULETSound() { playEffect(__func__, kTick); }

}  // namespace plovik
