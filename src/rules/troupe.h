#pragma once

#include <array>

namespace plovik {

inline constexpr int kDancers = 6;
inline constexpr int kDancerVariants = 6;

// From the front of the stage to its back: one dancer, then two, then three.
template <class T>
using PerDancer = std::array<T, kDancers>;

enum class DancerKind { Frog = 1, Rabbit = 2 };

// Frogs know dances 1 and 2, rabbits 3 and 4.
constexpr DancerKind kindThatDances(int dance) { return dance <= 2 ? DancerKind::Frog : DancerKind::Rabbit; }

// The picture variants of a bonus's dancers: mostly one for all, now and then each its own.
PerDancer<int> drawDancerVariants();
// Their dances, which also say who is a frog and who a rabbit.
PerDancer<int> drawDances();

}  // namespace plovik
