#pragma once

#include "common/stored.h"
#include "rules/machine.h"

// The stored values that several files of the play scene know. Each family is numbered by play mode.
namespace plovik::keys {

inline constexpr StoredFamily<int> kResumable{"CHUDAN_FLG_MJ_%d"};

// At the start of a game
inline constexpr StoredFamily<int> kSettingA{"SYS_SETTING_A_KAKUHEN_%d", 3};
inline constexpr StoredFamily<int> kSettingB{"SYS_SETTING_B_ROULET_%d", 3};
inline constexpr StoredFamily<int> kSettingC{"SYS_SETTING_C_BAKEMONO_%d", 3};

// At the start of a bonus
inline constexpr StoredFamily<bool> kProbabilityUp{"FELMO_KAKUHEN_CHU_STS_%d"};
inline constexpr StoredFamily<Odds> kOdds{"FELMO_KAKUHEN_CHU_3_MODE_%d"};
inline constexpr StoredFamily<int> kCandyRushSpins{"SYS_KONPEI_CHANCE_NUM_%d"};

// ---- For all modes

inline constexpr Stored<bool> kGraphWasEnlarged{"ALREADY_TAP_BIG_GRAPH_CHANGE_FLG", false, SetWhen::NotZero};
inline constexpr Stored<int> kGraphEnlargements{"TAP_NUM_GRAPH_CHG"};
// The number of the last impossible change of the balance
inline constexpr Stored<int> kSystemError{"SYSTEM_ERROR_NO"};

}  // namespace plovik::keys
