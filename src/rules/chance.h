#pragma once

#include <cstddef>

namespace plovik {

// The game's one source of chance: the system's generator, reduced with a remainder.

// One of 0 .. count - 1.
int randomBelow(int count);
// One of low .. high.
int randomBetween(int low, int high);
// True once in `odds` times.
bool oneIn(int odds);
// `baseSeconds` plus 1 to `spreadMs` milliseconds.
float randomSeconds(float baseSeconds, int spreadMs);

template <class T>
struct Share {
    T value;
    int weight;
};

// One of the values, each as often as its weight says.
template <class T, std::size_t N>
T drawFrom(const Share<T> (&shares)[N]) {
    int total = 0;
    for (const auto& share : shares) total += share.weight;
    int ticket = randomBelow(total);
    const Share<T>* share = shares;
    for (; ticket >= share->weight; ++share) ticket -= share->weight;
    return share->value;
}

}  // namespace plovik
