/*
 * Drives an ordinary spin as a step machine, one chain of moves per reel. A START method begins
 * the chain, the CTRL method decides at each cell boundary what is due, and the MOV method runs
 * one cell and calls CTRL again when it is over. The plan in Spin must have been prepared
 * beforehand. After the last step the side reels go to their END methods, while the centre reel
 * decides between an ordinary end and a revival.
 */
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

using Method = PlovikPlay::Method;

// The methods through which the step machine drives one reel.
struct Drive {
    Side side;
    // The phase at whose first step the cells fade back to full opacity; it comes one phase later
    // for the centre reel than for the sides.
    int undimPhase;
    void (PlovikPlay::*dim)(bool fades);
    // One of the two aims is called at the placement step: aimAtLine if the drawn line is a pay
    // line, aimAtMiss otherwise.
    Method undim, aimAtLine, aimAtMiss;
    void (PlovikPlay::*move)(float seconds);
};

constexpr Drive kLeftDrive{Side::Left,
                           8,
                           &PlovikPlay::PAI_HANTOUMEI_LFT_NEO,
                           &PlovikPlay::PAI_FUTOUMEI_LFT_NEO,
                           &PlovikPlay::CALC_REEL_LFT,
                           &PlovikPlay::CALC_HAZURE_LFT,
                           &PlovikPlay::REEL_MOV_LFT_N1};
constexpr Drive kCenterDrive{Side::Center,
                             9,
                             &PlovikPlay::PAI_HANTOUMEI_CTR_NEO,
                             &PlovikPlay::PAI_FUTOUMEI_CTR_NEO,
                             &PlovikPlay::CALC_REEL_CTR,
                             &PlovikPlay::CALC_HAZURE_CTR,
                             &PlovikPlay::REEL_MOV_CTR_N1};
constexpr Drive kRightDrive{Side::Right,
                            8,
                            &PlovikPlay::PAI_HANTOUMEI_RIG_NEO,
                            &PlovikPlay::PAI_FUTOUMEI_RIG_NEO,
                            &PlovikPlay::CALC_REEL_RIG,
                            &PlovikPlay::CALC_HAZURE_RIG,
                            &PlovikPlay::REEL_MOV_RIG_N1};

constexpr int kDimPhase = 2;
constexpr int kFireOrbsGonePhase = 4;

// The school of fish passes twice, around the end of this phase.
constexpr int kFishPhase = 9;
constexpr int kFishDrawn = 1;

void start(PlovikPlay& play, Side side, Method control) {
    // Spin holds references, so writing through this const copy changes the members of the play
    // scene.
    const Spin spin = play.spin(side);
    spin.step = 0;
    // A reel that is already running goes back to step 0 but gets no second chain, which would
    // move the same strip twice over.
    if (spin.isRunning) return;
    spin.isRunning = true;
    (play.*control)();
}

// After the end of the game a reel stays where it is.
bool isHalted(const PlovikPlay& play, const char* caller) {
    // The reel's running flag stays set on this way out; the next prepare() clears it.
    if (play.GAME_END_FLG_MJ) trace("PlovikPlay::%s() ゲーム終了したのでリターン　-----------------------", caller);
    return play.GAME_END_FLG_MJ;
}

// Begins the reel's next step; false if it has made its last.
bool step(PlovikPlay& play, const Drive& drive) {
    const Spin spin = play.spin(drive.side);
    // True for a single step: with phases of 3, 4 and 2 steps the ends are 3, 7 and 9, so phase 2
    // is entered at step 7.
    if (spin.isEntering(kDimPhase)) (play.*drive.dim)(true);
    if (spin.isEntering(drive.undimPhase)) (play.*drive.undim)();
    // Comes before the move, because the aim counts on all steps after placement still lying
    // ahead.
    if (spin.step == spin.placementStep) {
        if (drive.side != Side::Center) (play.*drive.dim)(false);  // which hides the jump
        (play.*(isPayLine(play.ATARI_LINE_PTN_MJ) ? drive.aimAtLine : drive.aimAtMiss))();
    }
    // Control comes back here after each finished move, so when the count has reached the last
    // phase end, the last cell has also come to rest.
    if (spin.phase() == kPhaseCount) return false;
    (play.*drive.move)(spin.stepSeconds[spin.phase()]);
    return true;
}

void move(PlovikPlay& play, Side side, float seconds, Method control) {
    play.reel(side).moveOneCell(seconds, call(&play, control));
    // Counted as soon as the move begins, so the control method called at its end already finds
    // the number of the next step.
    ++play.spin(side).step;
}

void stopCenter(PlovikPlay& play) {
    // Leaves the centre reel's Spin running, as the revival will end it later.
    if (play.ATARI_LINE_PTN_MJ == Line::Revival) return play.startRevival();
    if (play.ATARI_FLG_MJ) {
        play.CHANGE_SUPER_REACH_BG_FADE(true, 0, 0.2f);
        play.CHANGE_SUPER_REACH_BG_FADE(false, 0.8f, 0.3f);
    }
    play.REEL_CTR_END();
}

void sendFirstSchool(PlovikPlay& play) {
    const int fish = drawSymbol();
    trace("PlovikPlay::REEL_CTRL_CTR() REEL_CTR_END CALL fish_no=[%d] 魚群(1) ", fish);
    play.START_Effect_GYOGUN_P01(FishColors::Plain, fish);
    play.CHANGE_SUPER_REACH_BG_FADE(true, 0, 0.3f);
}

// The second school gives a probability-up hit away.
void sendSecondSchool(PlovikPlay& play) {
    const bool isProbabilityUp = play.ATARI_FLG_MJ && play.NOW_KAKUHEN_ATARI_FLG;
    // The colours differ for a probability-up hit alone; an ordinary hit looks like a miss.
    play.START_Effect_GYOGUN_P01(isProbabilityUp ? FishColors::Motley : FishColors::Plain, drawSymbol());
    if (isProbabilityUp) play.PlayRealKYUINSoundNo(randomBetween(3, 5));
    play.CHANGE_SUPER_REACH_BG_FADE(false, 2, 0.3f);
}

}  // namespace

void PlovikPlay::REEL_LFT_START() { start(*this, Side::Left, &PlovikPlay::REEL_CTRL_LFT); }
void PlovikPlay::REEL_RIG_START() { start(*this, Side::Right, &PlovikPlay::REEL_CTRL_RIG); }

void PlovikPlay::REEL_CTR_START() {
    // Read before start(), which sets this very flag.
    const bool mayShowFish = !REEL_CTR_RUN_FLG && NOW_REACH_TYPE != Presentation::Hibiscus;
    // One value in 7 brings the fish on a hit, one in 20 otherwise. The 0 for a barred show never
    // equals kFishDrawn.
    GYOGUN_DRAW_NO = mayShowFish ? randomBelow(ATARI_FLG_MJ ? 7 : 20) : 0;
    start(*this, Side::Center, &PlovikPlay::REEL_CTRL_CTR);
}

void PlovikPlay::REEL_CTRL_LFT() {
    if (!isHalted(*this, __func__) && !step(*this, kLeftDrive)) REEL_LFT_END();
}

void PlovikPlay::REEL_CTRL_RIG() {
    if (!isHalted(*this, __func__) && !step(*this, kRightDrive)) REEL_RIG_END();
}

void PlovikPlay::REEL_CTRL_CTR() {
    if (isHalted(*this, __func__)) return;
    // Must stand before step(), which raises the count and would make the test miss the first step
    // of the phase.
    if (spin(Side::Center).isEntering(kFireOrbsGonePhase)) DEL_HINOTAMA_CTR();
    if (!step(*this, kCenterDrive)) return stopCenter(*this);

    if (!LONG_REACH_FLG || GYOGUN_DRAW_NO != kFishDrawn) return;
    // step() has already counted the move just begun, so this is true with four steps of the phase
    // still to start. The second school follows ten steps later.
    if (REEL_CTR_STEP == REEL_PHASE_END_CTR[kFishPhase] - 4) sendFirstSchool(*this);
    if (REEL_CTR_STEP == REEL_PHASE_END_CTR[kFishPhase] + 6) sendSecondSchool(*this);
}

void PlovikPlay::REEL_MOV_LFT_N1(float seconds) { move(*this, Side::Left, seconds, &PlovikPlay::REEL_CTRL_LFT); }
void PlovikPlay::REEL_MOV_CTR_N1(float seconds) { move(*this, Side::Center, seconds, &PlovikPlay::REEL_CTRL_CTR); }
void PlovikPlay::REEL_MOV_RIG_N1(float seconds) { move(*this, Side::Right, seconds, &PlovikPlay::REEL_CTRL_RIG); }

}  // namespace plovik
