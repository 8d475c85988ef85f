// The payout: ten balls a second while the handle is on. They are only scenery; what is paid is counted.

#include "engine/physics/body.h"
#include "play/plovik_play.h"
#include "play/tags.h"
#include "rules/bonus_odds.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr float PACHI_TAMA_INTERVAL = 0.1f;
constexpr float PACHI_TAMA_PIC_SIZE = 130;

constexpr int kCapsuleRound = 7;
constexpr int kFirstDarkRound = 8;  // from here on the lights go off and on by turns
constexpr int kLastRelitRound = 15;

// Each candy mode from 1 on has its own colour, except the last, which mixes them all.
constexpr std::array kCandyColors{6, 5, 2, 1, 3, 4, 0};
constexpr int kMixedCandyMode = 8;

const SpriteBatch& nextBallPicture(const PlovikPlay& play) {
    const int mode = play.KONPEITO_MODE;
    if (mode == kMixedCandyMode) return *play.KONPEI_BATCH[randomBelow(std::ssize(play.KONPEI_BATCH))];
    if (mode >= 1 && mode < kMixedCandyMode) return *play.KONPEI_BATCH[kCandyColors[mode - 1]];
    return *play.PACHI_BALL_BATCH.front();
}

// The body is smaller than the picture, so that a whole payout fits into the case.
BodyDef ballBody(bool isCandy) {
    return {.shape = Circle{0.28f * PACHI_TAMA_PIC_SIZE},
            .material = {.density = 0.5f, .restitution = 0.1f, .friction = 0.2f},
            .mass = 1,
            .moment = isCandy ? std::optional(5.0f) : std::nullopt,
            .category = 3};
}

void throwBall(PlovikPlay& play, Vec2 mouth, Vec2 impulse) {
    const float PACHI_TAMA_SIZE = 0.05f * play.VISIBLE_SIZE.width;
    const float PACHI_TAMA_SCALE = PACHI_TAMA_SIZE / PACHI_TAMA_PIC_SIZE;
    auto& ball = play.add<Sprite>({.tag = tag::kFirstBall + play.PACHI_TAMA_NO, .at = mouth, .scale = PACHI_TAMA_SCALE},
                                  nextBallPicture(play).texture());
    attachBody(ball, ballBody(play.KONPEITO_MODE != kNoCandyRush)).applyImpulse(impulse);
}

void spitBall(PlovikPlay& play) {
    if (play.NOW_KONPEI_RUSH_FLG) {
        throwBall(play, play.MONSTER_MOUTH_POS, play.MONSTER_TAMA_IMPULSE);
        play.MONSTER_BURU_BURU_MAIN();
    } else {
        throwBall(play, play.KAERU_MAN_MOUTH_POS, play.KAERU_MAN_TAMA_IMPULSE);
        play.KAERU_BURU_BURU_MAIN();
    }
}

void beginRound(PlovikPlay& play, int round) {
    play.SET_ROUND_NO(round);
    if (round >= kFirstDarkRound && round <= kLastRelitRound) play.DARK_DANCE_ON_OFF(round % 2 == 0);
    if (round == kCapsuleRound) play.SELECT_DROP_GACHA_CAPSULE();
}

}  // namespace

void PlovikPlay::ChipMunk_TamaControll() {
    startRunningBalance();
    PACHI_TAMA_NO = 0;
    const int ballsPerRound = BONUS_TAMA_SP_NUM / BONUS_TTL_ROUND;  // the last round also gets the remainder
    ROUND_TAMA_NO.resize(BONUS_TTL_ROUND);
    for (int i = 0; i < BONUS_TTL_ROUND; ++i) ROUND_TAMA_NO[i] = i * ballsPerRound;
    ++DIN_ROUND_NO;  // the opening show announces the first round
    PACHI_TAMA_A_CTRL();
}

void PlovikPlay::PACHI_TAMA_A_CTRL() {
    if (GAME_END_FLG_MJ) return;
    if (PACHI_TAMA_NO >= BONUS_TAMA_SP_NUM) {
        BONUS_MAIN_END_ENSHUTSU_PRE();
        return bookPayout();
    }
    if (!isLaunching(HANDLE_ON_FLG)) return PACHI_TAMA_B_CTRL_KARA();

    if (DIN_ROUND_NO <= BONUS_TTL_ROUND && PACHI_TAMA_NO == ROUND_TAMA_NO[DIN_ROUND_NO - 1]) {
        beginRound(*this, DIN_ROUND_NO++);
    }
    spitBall(*this);
    SYS_BONUS_COUNT_UP_SADAMA_NUM(DIN_GAME_MODE);
    PACHI_TAMA_B_CTRL();
}

void PlovikPlay::PACHI_TAMA_B_CTRL() {
    ++PACHI_TAMA_NO;
    PACHI_TAMA_B_CTRL_KARA();
}

void PlovikPlay::PACHI_TAMA_B_CTRL_KARA() {
    DOLL_BOX_FR_Sp->run(sequence(delay(PACHI_TAMA_INTERVAL), call(this, &PlovikPlay::PACHI_TAMA_A_CTRL)));
}

void PlovikPlay::PACHI_TAMA_DELETE() {
    for (int ball = 0; ball < BONUS_TAMA_SP_NUM; ++ball) removeChild(tag::kFirstBall + ball);
    DELETE_GACHA_CAPSULE_ENEMY(CapsuleKind::Character);
    DELETE_GACHA_CAPSULE_ENEMY(CapsuleKind::Tile);
    NOW_GACHA_CAPLULE_IS_OPEN_FLG = false;
}

}  // namespace plovik
