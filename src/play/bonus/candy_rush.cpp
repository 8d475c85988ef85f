/*
 * Decides whether a hit wins a candy rush and keeps the number of its spins. A mode is drawn only
 * when no spins are left; it is turned into spins, which are stored and flushed. The rush flag is
 * then derived from that number.
 */
#include "play/game_keys.h"
#include "play/plovik_play.h"
#include "rules/bonus_odds.h"

namespace plovik {

int PlovikPlay::GET_KONPEITO_MODE() const { return drawCandyMode(SYS_SETTING_C_BAKEMONO); }

void PlovikPlay::SET_KONPEITO_NUM(int candyMode) {
    SYS_KONPEI_CHANCE_NUM = candyRushSpins(candyMode);
    keys::kCandyRushSpins(DIN_GAME_MODE).write(SYS_KONPEI_CHANCE_NUM);
    USER_DEFAULT.flush();
}

// A rush that is under way is neither extended nor started anew.
void PlovikPlay::decideCandyRush() {
    if (SYS_KONPEI_CHANCE_NUM == 0) {
        KONPEITO_MODE = GET_KONPEITO_MODE();
        SET_KONPEITO_NUM(KONPEITO_MODE);
    } else {
        KONPEITO_MODE = kNoCandyRush;
        trace("PlovikPlay::BONUS_MAIN_START() コンペイ抽選しない SYS_KONPEI_CHANCE_NUM=[%d]", SYS_KONPEI_CHANCE_NUM);
    }
    if (KONPEITO_MODE != kNoCandyRush) {
        NOW_RUSH_I_NUM = ++SYS_DATA_ATARI_BAKEMONO_SET_NUM;
        trace("PlovikPlay::BONUS_MAIN_START() バケモノラッシュセット数 SYS_DATA_ATARI_BAKEMONO_SET_NUM=[%d]",
              SYS_DATA_ATARI_BAKEMONO_SET_NUM);
    }
    // Read after the draw, so it covers a rush just won as well as one still running.
    NOW_KONPEI_RUSH_FLG = SYS_KONPEI_CHANCE_NUM != 0;
}

}  // namespace plovik
