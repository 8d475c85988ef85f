/*
 * Plays the title's music and effects. The music has one track, started and stopped through the
 * two BGM methods, while each effect is a one-line call with its file and, for some, a second
 * number.
 */
#include "engine/audio/audio.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr const char* kThanks = "arigatougozaimasu_06";
constexpr int kSirenCount = 5;

}  // namespace

// Must run before StopBGM_MJ_Sound, which uses the pointer without a check.
void Plovik_Top::INIT_SIMPLE_AUDIO_DATA() { musicPlayer_ = &music(); }

// The flag only decides about the log line here; playMusic is called either way.
void Plovik_Top::PlayBGM_MJ_Sound() {
    if (!bgm_on_flg) trace("Plovik_Top::PlayBGM_MJ_Sound: the music is off");
    playMusic("3000.ogg");
}

void Plovik_Top::PlayBGM_VUK_Sound_CHIEN() { PlayBGM_MJ_Sound(); }
void Plovik_Top::StopBGM_MJ_Sound() { musicPlayer_->stop(); }

void Plovik_Top::PlaySE_START_Sound() { playSound("drum-japanese2"); }
void Plovik_Top::PlayLockSound() { playSound("enter8"); }
void Plovik_Top::PlayOnegaiSound() { playSound("onegaishimasu_01"); }
void Plovik_Top::PlayArigatouSound() { playSound(kThanks); }
void Plovik_Top::PlayThankyouSound() { playSound(kThanks, 0.5f); }
void Plovik_Top::PlayTaikoSound() { playSound("drum-japanese1", 0.5f); }
void Plovik_Top::PlayPassOpenSound() { playSound("small-bell02", 0.5f); }
void Plovik_Top::PlayThunderSound() { playSound("magic-electron1", 0.7f); }
void Plovik_Top::PlayShakinSound() { playSound("magic-ice3", 0.7f); }

void Plovik_Top::VOICE_SOUND_ARIGATOUGOZAIMASU() {
    trace("Plovik_Top::VOICE_SOUND_ARIGATOUGOZAIMASU");
    playSound(kThanks);
}

// Numbers from 1 to 5 choose their own file, so 3 plays "NEO_KYUIN03"; 0, 6 and all others fall
// back to the first.
void Plovik_Top::PlayRealKYUINSoundNo(int number) {
    playSound(format("NEO_KYUIN%02d", number >= 1 && number <= kSirenCount ? number : 1));
}

}  // namespace plovik
