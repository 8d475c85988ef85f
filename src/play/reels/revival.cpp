/*
 * Lets a spin that seemed lost turn into a hit. startRevival picks the presentation; the sliding
 * ones first feign a miss, pause, and then move the centre reel cell by cell until the winning
 * number is on the line. A plain slide then ends the spin, while StepUp and Hibiscus show the hit
 * and book a re-spin. Steps booked through afterUnlessEnded are dropped if the game has ended by
 * then.
 */
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// Long enough for the player to believe what the reels show.
float drawPause() { return randomSeconds(2, 1500); }

// Every other probability-up hit gives itself away by a sound.
void hintAtProbabilityUp(PlovikPlay& play) {
    if (oneIn(2) && play.NOW_KAKUHEN_ATARI_FLG) play.PlayRealKYUINSoundNo(randomBetween(1, 5));
}

// Shows the hit of the slide as if it were the last word, until a re-spin promotes it.
void showHitBeforeRespin(PlovikPlay& play) {
    play.CTR_REEL_STOP_YOIN_SLOW();
    play.PAI_PUNYU_LFT_STOP();
    play.PAI_PUNYU_RIG_STOP();
    play.LAMP_CHIKA_STOP();
    play.PAI_HANTOUMEI_ALL_ATARI();
    play.KYUIN_PEKA();
    play.DEL_LAMP();

    // Drawn once and used for both calls, so that DISP_HIBISCUS comes at the same time as the
    // re-spin.
    const float pause = drawPause();
    play.afterUnlessEnded(pause, &PlovikPlay::RE_ROTATION_KAKUHEN_ATARI);
    if (play.NOW_REACH_TYPE == Presentation::Hibiscus) play.afterUnlessEnded(pause, &PlovikPlay::DISP_HIBISCUS);
}

void endSlide(PlovikPlay& play) {
    play.End_Fire_EFFECT_CTR();
    play.PAI_HISHAGE_CTR_STOP_NEO();
    play.CHANGE_SUPER_REACH_BG_FADE(false, 1, 0.3f);
    // These two leave the spin open, because REEL_CTR_END would pay the hit out before the re-spin
    // has promoted it. The re-spin closes it through REEL_CTR_END_REACHE_3.
    const bool respins = play.NOW_REACH_TYPE == Presentation::StepUp || play.NOW_REACH_TYPE == Presentation::Hibiscus;
    respins ? showHitBeforeRespin(play) : play.REEL_CTR_END();
}

}  // namespace

void PlovikPlay::afterUnlessEnded(float seconds, Method step) {
    after(seconds, [this, step] {
        // Checked when the time is up, not when the step is booked, so a game that ends during the
        // wait is noticed.
        if (!GAME_END_FLG_MJ) (this->*step)();
    });
}

void PlovikPlay::startRevival() {
    // Hibiscus slides as well, but goes without this hint.
    if (NOW_REACH_TYPE == Presentation::Slide || NOW_REACH_TYPE == Presentation::StepUp) hintAtProbabilityUp(*this);
    switch (NOW_REACH_TYPE) {
        case Presentation::Slide: return STOP_KARA_ATARI();
        case Presentation::StepUp: return STOP_KARA_ATARI_STEPUP_KAKUHEN();
        case Presentation::FullRotation: return STOP_KARA_ATARI_ZENKAITEN();
        case Presentation::Freeze: return STOP_KARA_ATARI_FREEZE();
        case Presentation::Hibiscus: return STOP_KARA_ATARI_HIBIS_SUPER();
        case Presentation::Goddess: return STOP_KARA_ATARI_MEGAMI_SUPER();
        case Presentation::Reverse: return STOP_KARA_ATARI_GYAKUKAITEN();
        case Presentation::None:
        case Presentation::Direct: return;
    }
}

void PlovikPlay::feignMiss() {
    // Looks like endOnMiss in a long reach, but neither stops the centre reel's Spin nor books
    // ALL_REEL_STOP_MJ. The spin is therefore still open when the slide begins.
    BGM_STOP();
    PlayReelStopSound();
    CTR_REEL_STOP_YOIN_SLOW();
    PAI_PUNYU_LFT_STOP();
    PAI_PUNYU_RIG_STOP();
    PAI_FUTOUMEI_ALL();
    LAMP_CHIKA_STOP();
}

void PlovikPlay::clearDisplay(float waitSeconds, float seconds) {
    FADE_OFF_LAMP(waitSeconds, seconds);
    FADE_OFF_RUSH_TXT(waitSeconds, seconds);
    FADE_OFF_KAKURITSU_LBL_NUM(waitSeconds, seconds);
}

void PlovikPlay::STOP_KARA_ATARI() {
    feignMiss();
    afterUnlessEnded(drawPause(), &PlovikPlay::STOP_KARA_ATARI_REEL_MOVE);
}

void PlovikPlay::STOP_KARA_ATARI_STEPUP_KAKUHEN() {
    trace("PlovikPlay::%s()", __func__);
    STOP_KARA_ATARI();
}

void PlovikPlay::STOP_KARA_ATARI_HIBIS_SUPER() {
    trace("PlovikPlay::%s()", __func__);
    STOP_KARA_ATARI();
}

void PlovikPlay::STOP_KARA_ATARI_ZENKAITEN() { trace("PlovikPlay::%s()", __func__); }
void PlovikPlay::STOP_KARA_ATARI_GYAKUKAITEN() { trace("PlovikPlay::%s()", __func__); }

int PlovikPlay::GET_ZURASI_NUM(int fromSymbol, int toSymbol) { return stepsBetween(fromSymbol, toSymbol); }

void PlovikPlay::STOP_KARA_ATARI_REEL_MOVE() {
    if (!isPayLine(STOP_ATARI_LINE_PTN)) trace("PlovikPlay::STOP_KARA_ATARI_REEL_MOVE ロジックエラー");
    // The distance from the symbol that now stands on the stop line to the winning number. The
    // total stays fixed to share out the time, while the rest counts down.
    SUBERI_TOTAL_NUM = GET_ZURASI_NUM(REEL_NO_TBL.at(Side::Center, STOP_ATARI_LINE_PTN), ATARI_NUMBER_PTN_MJ);
    SUBERI_REST_NUM = SUBERI_TOTAL_NUM;

    LAMP_CHIKA_CHIKA1();
    VIB_GO();
    drawFireBallLook();
    PlayKIRARINSound(static_cast<int>(FIRE_BALL_KIND));
    Start_Fire_Ball_EFFECT_CTR_KIGUU();
    CHANGE_SUPER_REACH_BG_FADE(true, 0, 0.3f);
    PAI_HANTOUMEI_LFT();
    PAI_HANTOUMEI_RIG();
    // feignMiss stopped the pulse; it comes back while the centre reel slides and is stopped again
    // when the slide is over.
    PAI_PUNYU_LFT_START();
    PAI_PUNYU_RIG_START();
    PAI_HISHAGE_CTR_START_NEO();

    // Has to be drawn before the first step, which divides it.
    SUBERI_TIME = randomSeconds(1.2f, 1400);
    REEL_CTRL_CTR_SUBERI();
}

void PlovikPlay::REEL_CTRL_CTR_SUBERI() {
    if (GAME_END_FLG_MJ) return;
    // Tested before the division below, so a distance of 0 ends the slide at once instead of
    // dividing by zero.
    if (SUBERI_REST_NUM == 0) return endSlide(*this);
    --SUBERI_REST_NUM;
    // Each cell gets an equal share: a SUBERI_TIME of 1.2 seconds over 4 cells makes 0.3 seconds a
    // cell.
    REEL_MOV_CTR_SUBERI(SUBERI_TIME / SUBERI_TOTAL_NUM);
}

void PlovikPlay::REEL_MOV_CTR_SUBERI(float seconds) {
    // The move calls REEL_CTRL_CTR_SUBERI when it is done, which closes the loop.
    reel(Side::Center).moveOneCell(seconds, call(this, &PlovikPlay::REEL_CTRL_CTR_SUBERI));
}

}  // namespace plovik
