#pragma once

// How a game has gone so far, as a parlour's counter shows it.
namespace plovik {

// Spins to 250 balls. Entries can be free in the probability-up state: spins that no ball has paid for yet give an
// infinite rate, which is what the counter shows.
constexpr float spinRate(int spins, int ballsUsed) {
    constexpr float kBalls = 250;
    if (spins == 0) return 0;
    return kBalls / (static_cast<float>(ballsUsed) / static_cast<float>(spins));
}

// Whole spins to a hit; before the first hit, all of them.
constexpr int spinsPerHit(int spins, int hits) { return hits > 0 ? spins / hits : spins; }

}  // namespace plovik
