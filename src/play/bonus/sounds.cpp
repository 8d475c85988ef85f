/*
 * Gives the events of the play scene their sounds. One-shot sounds pass through isLeaving, which
 * silences them once the scene is being left, and then go to playSound. Loops also keep the id of
 * the running sound in a field of the scene, where 0 means that none runs. Stopping a loop skips
 * the guard, so it still works while the scene is left.
 */
#include <array>

#include "app/services/audio_manager.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// Takes the field itself by reference: clearing it makes a second stop do nothing, and keeps an
// old id from being stopped later.
void stopLoop(int& id) {
    if (id != 0) AudioManager::getInstance()->stopSe(id);
    id = 0;
}

// The id is all that can stop a loop, so the old loop ends before a new one takes it over. With effects off
// nothing starts, and a loop that plays keeps its id.
void restartLoop(const PlovikPlay& play, int& id, std::string_view name) {
    if (!play.sound_on_flg) return;
    stopLoop(id);
    // This id has to be stored, as stopLoop has no other way to reach the sound.
    id = play.playSound(name, 1, /*loops=*/true);
}

void playOrLogMuted(const PlovikPlay& play, const char* method, std::string_view name, float share = 1) {
    if (play.isLeaving(method)) return;
    // Only logs the muted state; the call goes on to playSound either way.
    if (!play.sound_on_flg) trace("PlovikPlay::%s SOFF-------------------------", method);
    play.playSound(name, share);
}

// Numbers outside -2 to 3 get the default sound. PlayKYUINSound relies on this for its 4.
const char* hitSound(int number) {
    switch (number) {
        case -2: return "NEO_KYUIN02";
        case -1: return "NEO_KYUIN01";
        case 0: return "se_title_impact_10";
        case 1: return "se_title_metal_03";
        case 2: return "se_title_metal_04";
        case 3: return "nc107741";
        default: return "se_title_metal_05";
    }
}

}  // namespace

// Callers pass __func__, so the log names the sound that was dropped. It writes a line only when
// the scene is being left.
bool PlovikPlay::isLeaving(const char* method) const {
    if (POPSCENE_NOW_FLG) trace("PlovikPlay::%s() すでにポップしているのでリターン-------------------------", method);
    return POPSCENE_NOW_FLG;
}

void PlovikPlay::playEffect(const char* method, std::string_view name, float share) const {
    if (!isLeaving(method)) playSound(name, share);
}

// ---- Controls

void PlovikPlay::PlayBTNPushSound() {
    // The qualified name reaches the base class; without it the method would call itself without
    // end.
    if (!isLeaving(__func__)) GameScene::PlayBTNPushSound();
}

void PlovikPlay::PlayAutoHandleSound() { playEffect(__func__, "magic04", 0.5f); }
void PlovikPlay::PlayAutoHandleOFFSound() { playEffect(__func__, "heal01", 0.5f); }
void PlovikPlay::PlayPochiBTNSound() { playOrLogMuted(*this, __func__, "button26", 0.1f); }
void PlovikPlay::PlayOseBtnPochiSound() { playEffect(__func__, "Onmtp-Click02-2"); }

// ---- Reels and presentations

void PlovikPlay::PlayReelStopSound() { playEffect(__func__, "drum-japanese2"); }
void PlovikPlay::Play_PUCHUN() { playEffect(__func__, format("PUCHUN_%d", randomBetween(3, 6))); }
void PlovikPlay::PlayKYUINSoundNo(int number) { playEffect(__func__, hitSound(number)); }
void PlovikPlay::PlayHIBIS_GATTAI_Sound() { playEffect(__func__, "magic-ice3"); }
void PlovikPlay::PlayGattaiBACKSound1() { playEffect(__func__, "drum-japanese2"); }

void PlovikPlay::PlayRealKYUINSoundNo(int number) {
    // The number is padded to two digits, so 3 gives NEO_KYUIN03. Numbers outside 1 to 5, such as
    // 0 or 6, fall back to NEO_KYUIN01.
    playEffect(__func__, format("NEO_KYUIN%02d", number >= 1 && number <= 5 ? number : 1));
}

void PlovikPlay::PlayKIRARINSound(int pattern) {
    trace("PlovikPlay::PlayKIRARINSound S_PTN=[%d]-------------------------", pattern);
    const bool leaving = isLeaving(__func__);
    if (pattern == 0) return PlaySHAKINNSound();  // which guards itself, and has its own line while the scene is left
    // Pattern 1 has a sound of its own; every other pattern except 0 shares the second.
    if (!leaving) playSound(pattern == 1 ? "nc85188" : "nc85189", 0.8f);
}

void PlovikPlay::PlaySHAKINNSound() {
    constexpr std::array kNames{"qigong1", "union2", "union3", "hassin", "union1"};
    // The range comes from the size of the list, so a name can be added or removed without
    // touching the draw.
    playEffect(__func__, kNames[randomBelow(kNames.size())]);
}

void PlovikPlay::PlayHimikoVoice(int number) {
    // Every number other than 1 gives the laugh.
    playEffect(__func__, number == 1 ? "game-healer-win1" : "line-girl1-line-girl1-ufufu1");
}

// ---- Capsule

void PlovikPlay::PlayCatchCapsuleSound() { playEffect(__func__, "Motion-Swish02-1"); }
void PlovikPlay::PlayJumpCapsuleSound() { playEffect(__func__, "Motion-Pop26-1"); }
void PlovikPlay::PlayANIMAL_INSound() { playEffect(__func__, "decision20"); }
void PlovikPlay::PlayCAPSULESound() { playEffect(__func__, "nc79063"); }

// ---- Loops

// The end of the game stops the sparkle; a presentation that runs on must not start it again behind the result.
void PlovikPlay::PlayKIRARIN1_LOOP_START() {
    // A start while the sparkle already plays begins it afresh, as restartLoop ends the old one
    // first.
    if (!isLeaving(__func__) && !GAME_END_FLG_MJ) restartLoop(*this, KIRARIN1_SE_ID, "shine4");
}

void PlovikPlay::PlayKIRARIN1_LOOP_STOP() { stopLoop(KIRARIN1_SE_ID); }
// Does more than reset the id: a sparkle that still runs is stopped before its id is cleared, or
// nothing could stop it afterwards.
void PlovikPlay::PlayKIRARIN1_INIT_ID() { stopLoop(KIRARIN1_SE_ID); }

// Unlike the sparkle, this loop does not look at GAME_END_FLG_MJ and can start after the end of
// the game.
void PlovikPlay::PlayBIRIBIRI_LOOP_START() {
    if (isLeaving(__func__)) return;
    trace("PlovikPlay::PlayBIRIBIRI_LOOP_START() -----------------");
    restartLoop(*this, BIRIBIRI_SE_ID, "electricity1");
}

void PlovikPlay::PlayBIRIBIRI_LOOP_STOP() {
    trace("PlovikPlay::PlayBIRIBIRI_LOOP_STOP() -----------------");
    stopLoop(BIRIBIRI_SE_ID);
}

// ---- Not played by this machine

void PlovikPlay::PlayGattai1Sound() { playEffect(__func__, "robot-footstep1"); }
void PlovikPlay::PlayGattai2Sound() { playEffect(__func__, "robot-footstep2"); }
void PlovikPlay::PlayGattai3Sound() { playEffect(__func__, "union2"); }
void PlovikPlay::PlayGattaiBACKSound2() { playEffect(__func__, "Onmtp-Flash06-1"); }
void PlovikPlay::PlayGattaiMONSTERVOICESound() { playEffect(__func__, "nc135149"); }
void PlovikPlay::PlayOnegaiSound() { playEffect(__func__, "onegaishimasu_01"); }
void PlovikPlay::PlayArigatouSound() { playEffect(__func__, "arigatougozaimasu_06"); }
void PlovikPlay::PlayWadaiko1Sound() { playEffect(__func__, "drum-japanese1"); }
void PlovikPlay::PlayWadaiko2Sound() { playEffect(__func__, "drum-japanese2"); }
void PlovikPlay::PlayReelStartSound() { playEffect(__func__, "qigong1"); }
void PlovikPlay::PlayPochiBTN_NOT_Sound() { playEffect(__func__, "qigong1"); }
void PlovikPlay::PlayOPENMODESound() { playEffect(__func__, "Shortbridge02-2"); }
void PlovikPlay::PlaySysBTNSound() { playOrLogMuted(*this, __func__, "butotn6", 0.3f); }
void PlovikPlay::PlayTICKETUSESound() { playOrLogMuted(*this, __func__, "hyoushigi1"); }

void PlovikPlay::PlayGattaiMONSTERVOICESoundandVib() {
    // The sound guards itself, but the vibration does not pass through playEffect, so the check
    // here covers both.
    if (isLeaving(__func__)) return;
    PlayGattaiMONSTERVOICESound();
    VIB_GO();
}

// Draws from five sounds, but 3 does not play its entry in hitSound: it is replaced by one of two
// sirens. With even draws each other sound comes 3 times in 15, NEO_KYUIN03 twice and NEO_KYUIN04
// once.
void PlovikPlay::PlayKYUINSound() {
    constexpr int kSiren = 3;
    const int number = randomBelow(5);
    if (number != kSiren) return playEffect(__func__, hitSound(number));
    playEffect(__func__, oneIn(3) ? "NEO_KYUIN04" : "NEO_KYUIN03");
}

void PlovikPlay::InitSimpleAudioSound() {
    trace("PlovikPlay::InitSimpleAudioSound() button26.mp3 保留ランプサウンド-------------------------");
    // The sound of PlayPochiBTNSound, loaded before its first use.
    AudioManager::getInstance()->preloadSe("button26.mp3");
    AudioManager::getInstance()->setSeVolume(SE_GAIN);
}

}  // namespace plovik
