/*
 * Gives names to the sounds of the play scene and picks the clip behind each name. Some effects
 * check POPSCENE_NOW_FLG here and stay silent while the scene is being left; others pass their own
 * name on to a shared player. The touch voice is guarded by NOW_SPEAK_FLG, which is set at the
 * touch and cleared by a timer. The volume levels are read from storage into members, from which
 * the rest of the audio state is then set.
 */
#include "app/services/audio_manager.h"
#include "common/stored_keys.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// These players say nothing when they skip their sound for a scene that is being left.
void playUnlessLeaving(const PlovikPlay& play, std::string_view name) {
    if (!play.POPSCENE_NOW_FLG) play.playSound(name);
}

}  // namespace

// ---- Effects

void PlovikPlay::SoundShuriNuke() { playUnlessLeaving(*this, "iainuki1"); }
// The number is padded to two digits: a draw of 4 plays se_title_metal_04_s.
void PlovikPlay::SoundShuriken() { playUnlessLeaving(*this, format("se_title_metal_%02d_s", randomBetween(3, 5))); }
void PlovikPlay::SoundGlassFukugen() { playUnlessLeaving(*this, "horror02"); }
void PlovikPlay::SoundGlassBroken1() { playUnlessLeaving(*this, "glass-break2"); }

void PlovikPlay::PlayKatakaSound01() { playUnlessLeaving(*this, "katana-slash5"); }
void PlovikPlay::PlayKatakaSound02() { playUnlessLeaving(*this, "preparing-to-use-a-sword-1"); }
void PlovikPlay::PlayKatakaSound03() { playUnlessLeaving(*this, "sword-gesture1"); }
void PlovikPlay::PlayKatakaSound04() { playUnlessLeaving(*this, "sword-clash2"); }
void PlovikPlay::PlayKatakaSound05() { playUnlessLeaving(*this, "sword-clash3"); }
void PlovikPlay::PlayKatakaSound06() { playUnlessLeaving(*this, "sword-swinging-1"); }

void PlovikPlay::PlaySUZUSound() { playEffect(__func__, "nc129678"); }
void PlovikPlay::PlayThunderSound() { playEffect(__func__, "magic-electron1"); }
void PlovikPlay::PlaySE_SENSU_1() { playSound("nc52293"); }  // even while the scene is being left

void PlovikPlay::PlaySunaArashi_03S() { playEffect(__func__, "sunaarasi_03SM"); }
void PlovikPlay::PlaySunaArashi_05S() { playEffect(__func__, "sunaarasi_05SM"); }
void PlovikPlay::PlaySunaArashi_1S() { playEffect(__func__, "sunaarasi_1SM"); }
void PlovikPlay::PlaySunaArashi_TVOFF() { playEffect(__func__, "tv_off"); }

// ---- Music

void PlovikPlay::FANFARE_3_SE_START() {
    // Asks about leaving first, under this method's name, so that the fanfare is not started in a
    // scene on its way out.
    if (!isLeaving(__func__)) playFanfare(__func__, "446.ogg");
}

void PlovikPlay::FANFARE_4_SE_START() {
    if (!isLeaving(__func__)) playFanfare(__func__, "iyou.ogg");
}

void PlovikPlay::RUSH_END_BGM_START() { playCue(__func__, "nc133266"); }

// ---- A voice that answers a touch, one clip at a time

void PlovikPlay::OPPY_BTN_TOUCHI_DOWN(Button&) {
    constexpr float kClipSeconds = 1.5f;
    if (setting_lang_type != kJapanese) return trace("PlovikPlay::%s() the language is not Japanese", __func__);
    if (NOW_SPEAK_FLG) return;
    // Set before the clip starts, so touches in the next 1.5 s return early. The time is fixed and
    // does not follow the length of the clip drawn.
    NOW_SPEAK_FLG = true;
    RANDOM_VOICE_IYAN();
    after(kClipSeconds, &PlovikPlay::NOW_SPEAK_FLG_OFF);
}

void PlovikPlay::RANDOM_VOICE_IYAN() {
    constexpr float kFullVolume = 1;
    const int number = randomBelow(DATA_CATALOG.GET_VOICE_NUM());
    const std::string& clip = DATA_CATALOG.GET_File_NAME_VOICE(number);
    // With sound off, a clip is still drawn and logged but not played, and the caller's 1.5 s lock
    // applies just the same.
    if (sound_on_flg) AudioManager::getInstance()->playSe(clip, /*loop=*/false, kFullVolume);
    trace("PlovikPlay::%s() voice [%d] is [%s]", __func__, number, clip.c_str());
}

void PlovikPlay::NOW_SPEAK_FLG_OFF() {
    trace("PlovikPlay::%s()", __func__);
    NOW_SPEAK_FLG = false;
}

// ---- Settings

// The two on flags follow from the levels.
void PlovikPlay::SET_AUDIO_SETTING() {
    BGM_VOLUME_LVL = keys::kMusicLevel.read();
    SE_VOLUME_LVL = keys::kEffectLevel.read();
    // Comes after both reads, so that it works from the new levels and not the earlier ones.
    SET_AUDIO_REAL_DATA();
}

}  // namespace plovik
