/*
 * Runs the three reels again after a hit has been shown, until a timer asks them to stop on a
 * promoted number. Each reel keeps itself going: a move of one cell ends in a call of the method
 * that begins the next. RE_ROTATION_STOP sets the flag that leads each chain to its own END
 * method. The centre reel's END also ends the effects and the spin as a whole.
 */
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// The sparkle sounds that announce a change of speed.
constexpr int kSpeedUpSparkle = 1, kSlowDownSparkle = 2;

// What follows a move is chosen as it begins, so a reel makes one more move after the stop was asked for.
void loop(PlovikPlay& play, Side side, PlovikPlay::Method again, PlovikPlay::Method end) {
    // MUGEN_MV_TIME is read anew for each cell, so a change of speed takes hold with the next move
    // and not in the middle of one.
    play.stepEndlessly(side, play.MUGEN_MV_TIME, play.RE_ROTATION_STOP_FLG ? end : again);
}

void setSpeed(PlovikPlay& play, const char* caller, float secondsPerCell, std::optional<int> sparkle = {}) {
    trace("PlovikPlay::%s()", caller);
    // Seconds per cell, so smaller is faster: 0.1 makes ten cells a second, 0.8 little more than
    // one.
    play.MUGEN_MV_TIME = secondsPerCell;
    if (sparkle) play.PlayKIRARINSound(*sparkle);
}

void armStop(PlovikPlay& play) {
    const bool hasHibiscus = play.NOW_REACH_TYPE == Presentation::Hibiscus;
    const float seconds = randomSeconds(hasHibiscus ? 8 : 1, 1500);
    // Booked 0.6 seconds ahead of the stop, so it needs a draw longer than that.
    if (hasHibiscus) play.after(seconds - 0.6f, &PlovikPlay::END_HIBISCUS);
    play.afterUnlessEnded(seconds, &PlovikPlay::RE_ROTATION_STOP);
    play.CHANGE_SUPER_REACH_BG_FADE(true, 0, 0.2f);
    play.CHANGE_SUPER_REACH_BG_FADE(false, seconds + 0.5f, 0.3f);
}

}  // namespace

void PlovikPlay::stepEndlessly(Side side, float seconds, Method next) {
    // The flag is read when the move is over. Once the game has ended the chain breaks off there,
    // with the strip on a whole cell.
    reel(side).moveOneCell(seconds, call([this, next] {
                               if (!GAME_END_FLG_MJ) (this->*next)();
                           }));
}

void PlovikPlay::RE_ROTATION_KAKUHEN_ATARI() {
    trace("PlovikPlay::RE_ROTATION_KAKUHEN_ATARI() <<<");
    // Must be cleared before the loops below start, or a flag left from the last re-spin would
    // send them to their END methods after one cell. The speed has to be set before them as well.
    RE_ROTATION_STOP_FLG = false;
    MUGEN_MV_TIME_FAST();
    PAI_FUTOUMEI_ALL();
    PAI_HISHAGE_ALL_START_NEO();
    REEL_CTRL_CTR_MUGEN_FELMO();
    REEL_CTRL_LFT_MUGEN_FELMO();
    REEL_CTRL_RIG_MUGEN_FELMO();

    drawFireBallLook();
    Start_Fire_Ball_EFFECT_ALL_KIGUU();
    PlayKIRARINSound(kSpeedUpSparkle);
    CHG_KAERU_NORMAL();
    armStop(*this);

    // The reels are already turning here, and the number and line are settled before the table is
    // worked out.
    ATARI_NUMBER_PTN_MJ = promotedNumber(ATARI_NUMBER_PTN_MJ);
    ATARI_LINE_PTN_MJ = drawLine();
    CALC_REEL_NO_TBL_ATARI_DEME();
}

void PlovikPlay::RE_ROTATION_STOP() {
    trace("PlovikPlay::RE_ROTATION_STOP() <<<");
    RE_ROTATION_STOP_FLG = true;
    CHG_KAERU_BIKKURI();
}

void PlovikPlay::REEL_CTRL_LFT_MUGEN_FELMO() {
    loop(*this, Side::Left, &PlovikPlay::REEL_CTRL_LFT_MUGEN_FELMO, &PlovikPlay::REEL_CTRL_LFT_MUGEN_FELMO_END);
}

void PlovikPlay::REEL_CTRL_CTR_MUGEN_FELMO() {
    loop(*this, Side::Center, &PlovikPlay::REEL_CTRL_CTR_MUGEN_FELMO, &PlovikPlay::REEL_CTRL_CTR_MUGEN_FELMO_END);
}

void PlovikPlay::REEL_CTRL_RIG_MUGEN_FELMO() {
    loop(*this, Side::Right, &PlovikPlay::REEL_CTRL_RIG_MUGEN_FELMO, &PlovikPlay::REEL_CTRL_RIG_MUGEN_FELMO_END);
}

void PlovikPlay::REEL_CTRL_LFT_MUGEN_FELMO_END() {
    trace("PlovikPlay::REEL_CTRL_LFT_MUGEN_FELMO_END ");
    SET_DEME_LFT(LAST_DEME.left.middle);
    LFT_REEL_STOP_YOIN();
}

void PlovikPlay::REEL_CTRL_RIG_MUGEN_FELMO_END() {
    SET_DEME_RIG(LAST_DEME.right.middle);
    RIG_REEL_STOP_YOIN();
}

void PlovikPlay::REEL_CTRL_CTR_MUGEN_FELMO_END() {
    // The strip is placed first, since the bounce in REEL_CTR_END_REACHE_3 has to start from the
    // final position.
    SET_DEME_CTR(LAST_DEME.center.middle);
    PAI_HISHAGE_ALL_STOP_NEO();
    PAI_HANTOUMEI_ALL_ATARI();
    LAMP_CHIKA_STOP();
    End_Fire_EFFECT_ALL();
    REEL_CTR_END_REACHE_3();
}

void PlovikPlay::MUGEN_MV_TIME_FAST() { setSpeed(*this, __func__, 0.1f); }
void PlovikPlay::MUGEN_MV_TIME_FAST1() { setSpeed(*this, __func__, 0.1f, kSpeedUpSparkle); }
void PlovikPlay::MUGEN_MV_TIME_FAST2() { setSpeed(*this, __func__, 0.06f, kSpeedUpSparkle); }
void PlovikPlay::MUGEN_MV_TIME_SLOW() { setSpeed(*this, __func__, 0.8f); }
void PlovikPlay::MUGEN_MV_TIME_SLOW1() { setSpeed(*this, __func__, 0.24f, kSlowDownSparkle); }
void PlovikPlay::MUGEN_MV_TIME_SLOW2() { setSpeed(*this, __func__, 0.3f, kSlowDownSparkle); }

}  // namespace plovik
