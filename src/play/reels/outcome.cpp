#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

void drawHit(PlovikPlay& play, bool showsOddNumber) {
    play.KYUIN_TYPE = play.ATARI_LINE_PTN_MJ = drawLine();
    play.REAL_ATARI_NO = play.ATARI_NUMBER_PTN_MJ = drawHitNumber(showsOddNumber);
    play.CALC_REEL_NO_TBL_ATARI_DEME();
}

// Turns a hit into a reach that misses. At most three neighbouring positions of the centre reel complete a line.
void spoilCenter(PlovikPlay& play) {
    play.SET_CTR_12(drawSymbol());
    while (play.CHECK_ATARI_DEME()) play.SET_CTR_12(PlovikPlay::GET_1CEL_UE_CTR(play.REEL_NO_TBL.center.top));
}

}  // namespace

void PlovikPlay::INIT_DEME_DAISANGEN() {
    LAST_DEME = {{9, 1, 2}, {3, 2, 1}, {4, 3, 2}};
    SET_LAST_DEME();
    PIN_MAN_SOU_TYPE_BF = 0;
}

void PlovikPlay::REEL_CTRL_INIT_FELMO() {
    DOLL_BOX_COLOR_TYPE = {};
    STOP_ATARI_LINE_PTN = Line::Miss;
}

void PlovikPlay::SET_REEL_NO_TBL_ATARI() { drawHit(*this, NOW_KAKUHEN_ATARI_FLG); }

void PlovikPlay::SET_REEL_NO_TBL_STOP_ATARI() {
    // The other revivals end in a re-spin, which promotes an even number.
    const bool keepsItsNumber = NOW_REACH_TYPE == Presentation::Slide || NOW_REACH_TYPE == Presentation::Goddess;
    drawHit(*this, NOW_KAKUHEN_ATARI_FLG && keepsItsNumber);
    spoilCenter(*this);
    STOP_ATARI_LINE_PTN = ATARI_LINE_PTN_MJ;
    ATARI_LINE_PTN_MJ = Line::Revival;
}

void PlovikPlay::SET_REEL_NO_TBL_HAZURE_REACH() {
    SET_REEL_NO_TBL_ATARI();
    spoilCenter(*this);
    ATARI_LINE_PTN_MJ = Line::Miss;
    LAST_DEME = REEL_NO_TBL;
}

void PlovikPlay::SET_REEL_NO_TBL_HAZURE() {
    const Line line = drawLine();
    REEL_NO_TBL = lineGrid(line, drawSymbol());
    ATARI_LINE_PTN_MJ = Line::Miss;
    ATARI_NUMBER_PTN_MJ = kNoHitNumber;
    CHANGE_CTR_RIG();
    // No two neighbouring positions of the right reel both make a reach.
    if (CHECK_REACH_DEME()) CHANGE_RIG_1KOMA();
    LAST_DEME = REEL_NO_TBL;
}

void PlovikPlay::CALC_REEL_NO_TBL_ATARI_DEME() {
    LAST_DEME = REEL_NO_TBL = lineGrid(ATARI_LINE_PTN_MJ, ATARI_NUMBER_PTN_MJ);
}

void PlovikPlay::SET_CTR_12(int top) { REEL_NO_TBL.center = columnWith(Side::Center, Row::Top, top); }

int PlovikPlay::GET_1CEL_UE_CTR(int top) { return wrapSymbol(top - 1); }

void PlovikPlay::CHANGE_CTR_RIG() {
    REEL_NO_TBL.center = raised(Side::Center, REEL_NO_TBL.center, randomBetween(1, kSymbolCount - 1));
    REEL_NO_TBL.right = raised(Side::Right, REEL_NO_TBL.right, randomBetween(1, kSymbolCount - 1));
}

void PlovikPlay::CHANGE_RIG_1KOMA() { REEL_NO_TBL.right = raised(Side::Right, REEL_NO_TBL.right, 1); }

bool PlovikPlay::CHECK_ATARI_DEME() const { return hasHit(REEL_NO_TBL); }
bool PlovikPlay::CHECK_REACH_DEME() const { return hasReach(REEL_NO_TBL); }

// 1 for a reach on the upper row, 2 on the lower row, 3 on the other three lines at once; 0 for none.
int PlovikPlay::GET_REACH_PTN() const {
    if (isReach(REEL_NO_TBL, Line::Upper)) return 1;
    if (isReach(REEL_NO_TBL, Line::Lower)) return 2;
    const bool isTriple =
        isReach(REEL_NO_TBL, Line::Middle) && isReach(REEL_NO_TBL, Line::Rising) && isReach(REEL_NO_TBL, Line::Falling);
    return isTriple ? 3 : 0;
}

void PlovikPlay::SET_LAST_DEME() {
    const auto keep = [](const Column& column, int& top, int& middle, int& bottom) {
        top = column.top;
        middle = column.middle;
        bottom = column.bottom;
    };
    keep(LAST_DEME.left, SYS_DATA_BF_DEME_LFT0, SYS_DATA_BF_DEME_LFT1, SYS_DATA_BF_DEME_LFT2);
    keep(LAST_DEME.center, SYS_DATA_BF_DEME_CTR0, SYS_DATA_BF_DEME_CTR1, SYS_DATA_BF_DEME_CTR2);
    keep(LAST_DEME.right, SYS_DATA_BF_DEME_RIG0, SYS_DATA_BF_DEME_RIG1, SYS_DATA_BF_DEME_RIG2);
}

}  // namespace plovik
