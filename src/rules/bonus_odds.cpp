#include "rules/bonus_odds.h"

#include "rules/chance.h"

namespace plovik {
namespace {

// By candy mode.
constexpr std::array kRushSpins{0, 0, 3, 4, 6, 8, 10, 15, 20};

// All tickets of the candy draw, blanks included.
constexpr PerSetting<int> kCandyTickets{2560, 1920, 1280, 1024, 896};

// Out of ten, in the order of the odds.
constexpr PerSetting<std::array<int, 3>> kRouletteTickets{{{2, 5, 3}, {3, 5, 2}, {3, 6, 1}, {4, 5, 1}, {5, 4, 1}}};

}  // namespace

int drawCandyMode(int settingC) {
    constexpr int kWinningTickets = 127;
    const int blanks = forSetting(kCandyTickets, settingC) - kWinningTickets;
    return drawFrom<int>({{8, 1}, {7, 2}, {6, 4}, {5, 8}, {4, 16}, {3, 32}, {2, 64}, {kNoCandyRush, blanks}});
}

int candyRushSpins(int candyMode) {
    return candyMode >= 0 && candyMode < std::ssize(kRushSpins) ? kRushSpins[candyMode] : 0;
}

Odds drawOddsAfterNormalHit(int settingB) {
    const auto [up, normalA, normalB] = forSetting(kRouletteTickets, settingB);
    return drawFrom<Odds>({{Odds::ProbabilityUp, up}, {Odds::NormalA, normalA}, {Odds::NormalB, normalB}});
}

}  // namespace plovik
