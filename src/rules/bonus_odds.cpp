#include "rules/bonus_odds.h"

#include <algorithm>

#include "rules/chance.h"

namespace plovik {
namespace {

struct CandyRush {
    int mode;
    int tickets;
    int spins;
};
constexpr CandyRush kCandyRushes[]{{8, 1, 20}, {7, 2, 15}, {6, 4, 10}, {5, 8, 8}, {4, 16, 6}, {3, 32, 4}, {2, 64, 3}};

template <class T>
using PerSetting = std::array<T, 5>;

// All tickets of the candy draw, blanks included.
constexpr PerSetting<int> kCandyTickets{2560, 1920, 1280, 1024, 896};

// Tickets out of ten; the rest give the worst odds.
struct RouletteTickets {
    int probabilityUp;
    int normalA;
};
constexpr int kRouletteTicketCount = 10;
constexpr PerSetting<RouletteTickets> kRouletteTickets{{{2, 5}, {3, 5}, {3, 6}, {4, 5}, {5, 4}}};

// An unknown setting counts as the lowest.
template <class T>
const T& forSetting(const PerSetting<T>& table, int setting) {
    return setting >= 1 && setting <= std::ssize(table) ? table[setting - 1] : table.front();
}

}  // namespace

int drawCandyMode(int settingC) {
    int ticket = randomBelow(forSetting(kCandyTickets, settingC));
    for (const CandyRush& rush : kCandyRushes) {
        if (ticket < rush.tickets) return rush.mode;
        ticket -= rush.tickets;
    }
    return kNoCandyRush;
}

int candyRushSpins(int candyMode) {
    const auto* rush = std::ranges::find(kCandyRushes, candyMode, &CandyRush::mode);
    return rush != std::end(kCandyRushes) ? rush->spins : 0;
}

Odds drawOddsAfterNormalHit(int settingB) {
    const auto [probabilityUp, normalA] = forSetting(kRouletteTickets, settingB);
    const int ticket = randomBelow(kRouletteTicketCount);
    if (ticket < probabilityUp) return Odds::ProbabilityUp;
    return ticket < probabilityUp + normalA ? Odds::NormalA : Odds::NormalB;
}

}  // namespace plovik
