/*
 * Presents the result once the light has come to rest: a pause, the end of the music, a sound, and
 * then two texts on the wheel. Sounds, waits and pictures follow ROULET_STOP_TYPE, the drawn
 * result, and not the position of the light. Each stage schedules the next, and the last text to
 * vanish starts ROU_EXIT_ANIMATION.
 */
#include "common/motion.h"
#include "play/bonus/roulette.h"
#include "rules/chance.h"

namespace plovik {

using namespace roulette;

namespace {

struct ResultText {
    const char* words;
    const char* odds;
    float firstScale, lastScale;  // good news lands and swells away; other news shrinks away
};

// By Odds.
constexpr std::array<ResultText, 3> kResultTexts{{
    {"ROULETTE_BIG_TXT_MOJI_KAKUHEN_%d.png", "ROULETTE_BIG_TXT_MOJI_KAKUHEN_SUJI_%d.png", 4, 2},
    {"ROULETTE_BIG_TXT_MOJI_TUJO_A_%d.png", "ROULETTE_BIG_TXT_MOJI_TUJO_A_SUJI_%d.png", 1, 0.1f},
    {"ROULETTE_BIG_TXT_MOJI_TUJO_B_%d.png", "ROULETTE_BIG_TXT_MOJI_TUJO_B_SUJI_%d.png", 1, 0.1f},
}};

constexpr float kChangeSeconds = 0.3f, kStaySeconds = 2.5f;

// Fade and scaling are two actions side by side with the same waits, so they have to be changed
// together. Each text takes 0.3 + 2.5 + 0.3 = 3.1 seconds after its wait. `then` hangs on the
// scaling and runs when that is over.
void showText(Sprite& text, const std::string& picture, const ResultText& look, float waitSeconds, Action then = {}) {
    text.setPicture(picture);
    text.setScale(look.firstScale);
    text.run(sequence(fadeAfter(waitSeconds, kChangeSeconds, kOpaque),
                      fadeAfter(kStaySeconds, kChangeSeconds, kTransparent)));
    text.run(sequence(delay(waitSeconds), scaleTo(kChangeSeconds, 1), delay(kStaySeconds),
                      scaleTo(kChangeSeconds, look.lastScale), std::move(then)));
}

void showTextsNext(PlovikPlay& play, const char* caller) {
    trace("PlovikPlay::%s() !!", caller);
    play.after(0, &PlovikPlay::ROU_TXT_ANIMATION);
}

}  // namespace

// The pause leaves the player in doubt whether the light will move once more.
void PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END_REAL() {
    trace("PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END_REAL() !!");
    afterUnlessEnded(randomSeconds(1.2f, 1100), &PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END_REAL_AFTER);
}

void PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END_REAL_AFTER() {
    trace("PlovikPlay::ROU_ROOP_COUNT_DOWN_C_END_REAL() !!");
    BGM_STOP();
    // A probability-up result brings its sound and its texts together after 0.7 seconds. The
    // others play their sound after 0.5 seconds and hold the texts back until 2.5.
    if (ROULET_STOP_TYPE == Odds::ProbabilityUp) {
        PlayRealKYUINSoundNo(3);
        ROU_RFRAME_BLINK_START();
        after(0.7f, &PlovikPlay::PlayRULET_STOP_1_Sound);
        after(0.7f, &PlovikPlay::ROU_ROOP_END_ENSHUTSU_1);
    } else {
        PlayGattaiBACKSound1();
        after(0.5f, ROULET_STOP_TYPE == Odds::NormalA ? &PlovikPlay::PlayRULET_STOP_2_Sound
                                                      : &PlovikPlay::PlayRULET_STOP_3_Sound);
        after(2.5f, &PlovikPlay::ROU_ROOP_END_ENSHUTSU_2);
    }
}

void PlovikPlay::ROU_ROOP_END_ENSHUTSU_1() { showTextsNext(*this, __func__); }
void PlovikPlay::ROU_ROOP_END_ENSHUTSU_2() { showTextsNext(*this, __func__); }

void PlovikPlay::ROU_TXT_ANIMATION() {
    Sprite* words = partOf(*this, kResultWords, "ROU_TXT_1_SP", __func__);
    // Both texts must be found before either is touched, so one never appears without the other.
    Sprite* odds = words ? partOf(*this, kResultOdds, "ROU_TXT_2_SP", __func__) : nullptr;
    if (!odds) return;
    // The burst becomes a sibling of the texts on the wheel, which is why its centre is given in
    // the wheel's own 640 by 640 space.
    if (ROULET_STOP_TYPE == Odds::ProbabilityUp) Effect_BIKKURI_STAR(kSize.center(), kStarBurstZ, *words->parent());
    const auto& look = kResultTexts[static_cast<int>(ROULET_STOP_TYPE)];
    showText(*words, localPicture(look.words), look, 0);
    // The odds start as the words have finished fading in, and so end last, 3.4 seconds after the
    // start. That is why the exit hangs on them and not on the words.
    showText(*odds, localPicture(look.odds), look, kChangeSeconds, call(this, &PlovikPlay::ROU_EXIT_ANIMATION));
}

void PlovikPlay::PlayRULET_STOP_1_Sound() { playEffect(__func__, "nc78737"); }
void PlovikPlay::PlayRULET_STOP_2_Sound() { playEffect(__func__, "nc158187"); }
void PlovikPlay::PlayRULET_STOP_3_Sound() { playEffect(__func__, "nc78786"); }
void PlovikPlay::PlayMonsterFrogSound() { playEffect(__func__, "nc120316_LVL4"); }

}  // namespace plovik
