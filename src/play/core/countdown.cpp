/*
 * Starts the next held spin: the row of lamps moves one place forward, the front lamp hands its
 * outcome to the play state and fades, and after a short wait the reels start on that outcome.
 * CountDownHoryuLAMP does the first half and CountDownHoryuLAMP_END the second. COUNTDOWN_BUSY_FLG
 * is held between them, so that neither another countdown nor a new entry can cut in.
 */
#include "play/core/announcement.h"
#include "play/plovik_play.h"
#include "rules/chance.h"
#include "rules/lottery.h"

namespace plovik {
namespace {

constexpr float kFlareSeconds = 0.2f;  // the front lamp flares up and goes; then the others move
constexpr float kSlideSeconds = 0.3f;
// 0.22 seconds, just past the 0.2-second flare, so the front lamp's fade is over when
// CountDownHoryuLAMP_END drops it. The other lamps are still sliding then, until 0.5 seconds.
constexpr float kSpinStartSeconds = 1.1f * kFlareSeconds;

// A candy rush overrides what was drawn. A count that has run out stays at none.
void takeSpin(PlovikPlay& play, const PlovikPlay::HoryuLampSts& spin) {
    // Read before the count is lowered, so the last forced spin still counts: a count of 1 forces
    // this spin and leaves 0 for the next.
    const bool isForced = play.SYS_KONPEI_CHANCE_NUM > 0;
    play.ATARI_FLG_MJ = isForced || spin.ATARI;
    play.NOW_KAKUHEN_ATARI_FLG = isForced || spin.KAKUHEN;
    play.NOW_REACH_TYPE = isForced ? drawRushPresentation() : spin.REACH_TYPE;
    play.NOW_LAMP_COLOR = spin.COLOR;
    if (isForced) {
        --play.SYS_KONPEI_CHANCE_NUM;
        play.NOW_RUSH_B_NUM = ++play.SYS_DATA_ATARI_BAKEMONO_CNT_NUM;
    } else {
        play.SYS_KONPEI_CHANCE_NUM = 0;
    }
}

void consumeLamp(PlovikPlay& play, int id) {
    play.NOW_LAMP_ID = id;
    // The outcome has to be copied out first, since the slot's record is wiped at the end of this
    // function.
    takeSpin(play, play.H_LAMP_STS[id]);
    play.H_LAMP_Sp[id]->run(sequence(fadeTo(kFlareSeconds, kOpaque), removeSelf()));
    // The slot can be given out again from here, but its sprite reference stays until
    // CountDownHoryuLAMP_END clears it. CountUpHoryuLAMP looks at that reference before it puts a
    // new lamp in the slot.
    play.LAMP_ID_USE_FLG[id] = false;
    play.H_LAMP_STS[id] = {};
}

void slideLamp(PlovikPlay& play, int id, int place) {
    Sprite& lamp = *play.H_LAMP_Sp[id];
    lamp.run(sequence(delay(kFlareSeconds), backOut(moveTo(kSlideSeconds, play.H_LAMP_POS[place]))));
    lamp.run(sequence(delay(kFlareSeconds), rotateBy(kSlideSeconds, -360)));
    if (announcement::covers(play, place)) {
        const Action pulse = sequence(scaleTo(0.1f, 1.5f * play.H_LAMP_SCALE), scaleTo(0.1f, play.H_LAMP_SCALE));
        lamp.run(sequence(delay(kFlareSeconds + kSlideSeconds), pulse, pulse));
    }
    // The record takes the target x at once, ahead of the sprite, so that a lookup by x finds the
    // new place even while the lamp is still on its way.
    play.H_LAMP_STS[id].LMHST = play.H_LAMP_POS[place].x;
}

void advanceRow(PlovikPlay& play) {
    for (int id = 0; id < PlovikPlay::kMaxHeldSpins; ++id) {
        if (!play.LAMP_ID_USE_FLG[id] || !play.H_LAMP_Sp[id]) continue;  // a spin whose lamp has gone stays put
        const float x = play.H_LAMP_STS[id].LMHST;
        // Places count from the front: a lamp at place 3 slides to 2, the one at 0 is used up, and
        // an x that matches no place gives -1 and is only logged.
        if (const int place = play.GET_NOW_INFO_NO(x); place > 0) {
            slideLamp(play, id, place - 1);
        } else if (place == 0) {
            consumeLamp(play, id);
        } else {
            trace(
                "CountDownHoryuLAMP 正常カウントダウン ロジックエラー i=[%d] NOW_X=[%3.0f]H_LAMP_STS[%d].on_off_flg "
                "=[%d] __/_/_/_/_/",
                id, x, id, play.H_LAMP_STS[id].ONOFF);
        }
    }
    // The count is also the index of the next free place, which has moved forward with the row.
    --play.DIN_LAMP_PIKA_NUM_MJ;
}

// The better lamps may give a probability-up hit away before the reels start, though never a freeze.
void playConfirmation(PlovikPlay& play) {
    const auto playSometimes = [&play](int odds) {
        // The draw comes last, so it is made only for a hit that qualifies. Odds of 5 mean one
        // time in five.
        if (play.NOW_KAKUHEN_ATARI_FLG && play.NOW_REACH_TYPE != Presentation::Freeze && oneIn(odds)) {
            play.PlayRealKYUINSoundNo(1);
        }
    };
    switch (play.NOW_LAMP_COLOR) {
        case LampColor::Red:
        case LampColor::Purple:
        case LampColor::Gold: playSometimes(5); break;
        case LampColor::Rainbow: playSometimes(3); break;
        case LampColor::Zebra:
            if (play.NOW_KAKUHEN_ATARI_FLG) play.PlayRealKYUINSoundNo(1);
            break;
        case LampColor::Tiger: play.PlayRealKYUINSoundNo(3); break;
        default: break;
    }
}

}  // namespace

// A finished game, a running bonus, a countdown under way or an empty row refuses the spin before
// a counter or flag has changed.
void PlovikPlay::CountDownHoryuLAMP() {
    if (GAME_END_FLG_MJ) return trace("PlovikPlay::CountDownHoryuLAMP GAME_END_FLG_MJ=[1]");
    if (NOW_ON_BONUS_FLG) return trace("PlovikPlay::CountDownHoryuLAMP NOW_ON_BONUS_FLG=[1]");
    if (COUNTDOWN_BUSY_FLG) return;
    if (DIN_LAMP_PIKA_NUM_MJ == 0) return trace("PlovikPlay::CountDownHoryuLAMP DIN_LAMP_PIKA_NUM_MJ=[0]");
    KAITEN_CHU_FLG = COUNTDOWN_BUSY_FLG = true;
    SYS_RENEW_KAITEN_NUM(DIN_GAME_MODE);
    SYS_RENEW_TTL_KAITEN_NUM(DIN_GAME_MODE);
    SYS_RENEW_KAITEN_RITSU(DIN_GAME_MODE);
    NOW_LAMP_COLOR = LampColor::None;  // until the front lamp is found

    announcement::lookAhead(*this);
    advanceRow(*this);
    announcement::moveFrog(*this);
    after(kSpinStartSeconds, &PlovikPlay::CountDownHoryuLAMP_END);
}

void PlovikPlay::CountDownHoryuLAMP_END() {
    // The game may have ended during the wait; no reels are started then.
    if (GAME_END_FLG_MJ) return trace("PlovikPlay::CountDownHoryuLAMP_END GAME_END_FLG_MJ=[1]");
    H_LAMP_Sp[NOW_LAMP_ID] = {};
    playConfirmation(*this);
    if (ATARI_FLG_MJ) {
        Atari_Ctrl_MJ();
        // Keeps the state from before this hit, as the next line may raise the flag.
        BF_FELMO_KAKUHEN_CHU_STS = FELMO_KAKUHEN_CHU_STS;
        if (NOW_KAKUHEN_ATARI_FLG) FELMO_KAKUHEN_CHU_STS = true;  // entries from now on are drawn at the better odds
        BONUS_DEDAMA_DATA_FELMO();
    } else {
        Hazure_Ctrl_MJ();
    }
    // Cleared only after the reels are set up from the NOW_ fields, which another countdown would
    // replace. KAITEN_CHU_FLG stays set until the reels have stopped.
    COUNTDOWN_BUSY_FLG = false;
}

}  // namespace plovik
