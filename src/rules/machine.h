#pragma once

#include <algorithm>
#include <array>

namespace plovik {

// Play modes. They index the per-mode members and number the stored keys.
inline constexpr int kRedMode = 0;   // starts in the probability-up state, with an allowance of spins
inline constexpr int kBlueMode = 1;  // starts in the normal state and closes at noon
inline constexpr int kGoldMode = 2;  // starts in the probability-up state and lasts the day

template <class T>
using PerMode = std::array<T, 7>;

// A game has three hidden settings, each from 1 to this. The higher, the kinder the machine.
inline constexpr int kSettingLevels = 5;

template <class T>
using PerSetting = std::array<T, kSettingLevels>;

// An unknown setting counts as the lowest.
template <class T>
constexpr T forSetting(const PerSetting<T>& table, int setting) {
    return setting >= 1 && setting <= kSettingLevels ? table[setting - 1] : table.front();
}

// The odds in force. The numbers are stored.
enum class Odds { ProbabilityUp = 0, NormalA = 1, NormalB = 2 };

// The colour of a held-spin lamp, from the least promising to the most. The numbers are stored.
enum class LampColor { None = 0, Blue, Green, Red, Purple, Gold, Rainbow, Zebra, Tiger };

// How a spin is shown. From Slide on, the reels first stop on a miss and then revive. The numbers are stored.
enum class Presentation { None = 0, Direct, Slide, StepUp, FullRotation, Freeze, Hibiscus, Goddess, Reverse };

// Why the ball balance changes.
enum class Booking { EntryCost = 1, Payout = 2, ProbabilityUpEntryCost = 3, SampleOnly = 4 };

// A balance beyond this, either way, is a system error.
inline constexpr int kMaxBalance = 999'999;
constexpr bool isPossibleBalance(int balls) { return balls >= -kMaxBalance && balls <= kMaxBalance; }

// No game counts this far. Stored numbers are cut to it, so that no sum of them can overflow.
inline constexpr int kMaxCount = 99'999'999;
constexpr int boundedCount(int stored) { return std::clamp(stored, 0, kMaxCount); }
constexpr int boundedBalance(int stored) { return std::clamp(stored, -kMaxCount, kMaxCount); }

}  // namespace plovik
