/*
 * Names the settings store entries that scenes share, each as a constant that pairs a store name
 * with the value it reads as while absent. The constants hold no state: each read() and write()
 * goes to the store under that name, so a renamed entry loses what was saved.
 */
#pragma once

#include "common/language.h"
#include "common/stored.h"

// The stored values that more than one scene knows.
namespace plovik::keys {

// Settings
inline constexpr Stored<bool> kSoundOn{"sound_on_flg", true};
inline constexpr Stored<bool> kMusicOn{"bgm_on_flg", true};
inline constexpr Stored<bool> kVibrationOn{"vib_on_flg", true};
inline constexpr Stored<int> kMusicLevel{"BGM_VOLUME_LVL", 3};
inline constexpr Stored<int> kEffectLevel{"SE_VOLUME_LVL", 3};
inline constexpr Stored<int> kLanguage{"setting_lang_type", kEnglish};
// Without a fallback here, the flag reads as off until it is written.
inline constexpr Stored<bool> kAutoHandle{"SWITCH_ON_KIBA_SW_FLG"};
inline constexpr Stored<bool> kAutoPushButton{"SWITCH_ON_SHURI_SW_FLG"};
inline constexpr Stored<bool> kAutoCapsule{"SWITCH_ON_AUTO_CAPSULE_FLG"};
inline constexpr Stored<bool> kFullAuto{"SWITCH_ON_FULL_AUTO_FLG", true};
inline constexpr Stored<bool> kHeavyEffects{"MACHINE_64BIT_FLG"};

// What the player has won
inline constexpr Stored<bool> kCollectionOpen{"ZUKAN_FUNC_OPEN_FLG", false, SetWhen::NotZero};
inline constexpr Stored<int> kBlueModeLock{"OPEN_LOCK_MODE_TSUJO", 1};
// The number becomes part of the name: kCollected(7) reads "Z_FEL_OPEN_7".
inline constexpr StoredFamily<bool> kCollected{"Z_FEL_OPEN_%d"};            // by character
inline constexpr StoredFamily<bool> kSongUnlocked{"SYS_SONG_OPEN_FLG_%d"};  // by song

}  // namespace plovik::keys
