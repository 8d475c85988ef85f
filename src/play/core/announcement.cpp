/*
 * Decides when the frog appears, where it stands and which lamps it covers. The state lives in the
 * scene: YOKOKU_FIND_FLG and YOKOKU_POS are found anew by each lookAhead, while KAERU_MAN_STS
 * lasts from spin to spin. A genuine announcement takes its stop from the place of the held hit; a
 * decoy has no hit to follow and counts its own steps.
 */
#include "play/core/announcement.h"

#include <algorithm>

#include "rules/chance.h"

namespace plovik::announcement {
namespace {

// An announcement begins with the lamp on this place and the frog on stop 0. The two always add up to it.
constexpr int kStartPlace = 4;
constexpr int kLastStop = kStartPlace;

void findGenuine(PlovikPlay& play) {
    play.YOKOKU_FIND_FLG = false;
    play.YOKOKU_POS = 0;
    for (const PlovikPlay::HoryuLampSts& spin : play.H_LAMP_STS) {
        const int place = play.GET_NOW_INFO_NO(spin.LMHST);
        if (!spin.ATARI || !spin.KAKUHEN || place < 0) continue;  // a lamp off its places never comes forward
        play.YOKOKU_FIND_FLG = true;
        play.YOKOKU_POS = place;
        // A genuine announcement can begin only while the hit is on the start place, so a hit that
        // loses this draw there moves on unannounced. The return keeps YOKOKU_POS on the hit just
        // chosen, as later matches would overwrite it.
        if (play.YOKOKU_POS == kStartPlace && oneIn(4) && !play.KAERU_MAN_STS.isDecoy) {
            play.KAERU_MAN_STS.isGenuine = true;
            return;
        }
    }
}

void findDecoy(PlovikPlay& play) {
    if (play.KAERU_MAN_STS.isGenuine || play.KAERU_MAN_STS.isDecoy) return;
    // The colour alone counts here, not whether the spin is a hit.
    const bool looksPromising = std::ranges::any_of(play.H_LAMP_STS, [&play](const PlovikPlay::HoryuLampSts& spin) {
        return spin.COLOR > LampColor::Blue && play.GET_NOW_INFO_NO(spin.LMHST) == kStartPlace;
    });
    if (looksPromising && oneIn(12)) play.KAERU_MAN_STS = {.isDecoy = true, .decoyStepsLeft = kStartPlace};
}

// Now and then he leaves instead, perhaps to come back with the next spin.
void hopOrLeave(PlovikPlay& play, int stop) { oneIn(4) ? play.OUT_KAERU_MAN() : play.DSP_KAERU_MAN_MODE(stop); }

void hopGenuine(PlovikPlay& play) {
    // YOKOKU_POS dates from before the row advanced. A hit found on place 4 gives stop 0, on place
    // 1 stop 3, and on place 0 the last stop.
    const int stop = kStartPlace - play.YOKOKU_POS;
    if (play.ATARI_FLG_MJ) return play.DSP_KAERU_MAN_MODE(kLastStop);
    switch (stop) {
        case 0:
        case 1: return play.DSP_KAERU_MAN_MODE(stop);
        case 2:
        case 3: return hopOrLeave(play, stop);
        // One time in seven he stops short, so a stay on stop 3 does not rule out a hit.
        case kLastStop: return play.DSP_KAERU_MAN_MODE(oneIn(7) ? kLastStop - 1 : kLastStop);
        default: return;
    }
}

void stepGenuine(PlovikPlay& play) {
    PlovikPlay::Announcement& state = play.KAERU_MAN_STS;
    // The hop comes before the flags are cleared below, or the last one would be lost.
    if (state.isGenuine) hopGenuine(play);
    if (play.ATARI_FLG_MJ) {
        state.isGenuine = false;
    } else if (play.YOKOKU_POS == 0) {
        state.isGenuine = state.isDecoy = false;
    }
}

// A decoy never reaches the last stop.
void stepDecoy(PlovikPlay& play) {
    // Counts down after use: 4 gives stop 0 and leaves 3. The count 0 gives stop 4, shown as stop
    // 3, and the next call finds -1, gives stop 5 and ends the decoy.
    const int stop = kStartPlace - play.KAERU_MAN_STS.decoyStepsLeft--;
    if (stop == 0) return play.DSP_KAERU_MAN_MODE(stop);
    if (stop < kLastStop) return hopOrLeave(play, stop);
    if (stop == kLastStop) return play.DSP_KAERU_MAN_MODE(kLastStop - 1);
    play.KAERU_MAN_STS = {};
    play.OUT_KAERU_MAN();
}

}  // namespace

void lookAhead(PlovikPlay& play) {
    findGenuine(play);
    findDecoy(play);
}

bool covers(const PlovikPlay& play, int place) {
    const PlovikPlay::Announcement& state = play.KAERU_MAN_STS;
    // The place is the one after the advance and YOKOKU_POS the one before, hence the strict
    // comparison: a hit found on place 3 moves to 2, and places 0 to 2 are covered.
    if (play.YOKOKU_FIND_FLG && state.isGenuine) return place < play.YOKOKU_POS && play.YOKOKU_POS <= kStartPlace;
    return state.isDecoy && place < state.decoyStepsLeft;
}

void moveFrog(PlovikPlay& play) {
    if (play.YOKOKU_FIND_FLG) stepGenuine(play);
    if (play.KAERU_MAN_STS.isDecoy) stepDecoy(play);
}

}  // namespace plovik::announcement
