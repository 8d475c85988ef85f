#pragma once

namespace plovik {

enum class HandleState {
    Locked = -1,  // by a presentation, or for good by the end of the game
    Off = 0,
    Held = 1,
    Automatic = 3,
};

constexpr bool isLaunching(HandleState state) { return state == HandleState::Held || state == HandleState::Automatic; }

// Whether the push button is armed, and whether it has been pressed: each happens once for a presentation.
enum class Latch { Spent = -1, Clear = 0, Set = 1 };

// This machine drops only character capsules.
enum class CapsuleKind { Character = 1, Tile = 2 };
enum class CapsuleState { None = 0, OpensByItself = 1, WaitsForTap = 2 };

// What burns behind the symbols of a revival. The two kinds of star ball differ only in the sound that announces them.
enum class FireBallKind { FireBar = 0, StarBall = 1, OtherStarBall = 2 };

enum class HibiscusState { OpeningOrClosing = -1, None = 0, Glittering = 1 };

// How a school of fish is tinted.
enum class FishColors { Shadowy = 1, Plain = 2, Motley = 3 };

// Where an impossible number of balls turned up. The numbers are stored.
enum class SystemError { RunningBalance = 1, Settlement = 3, EntryCost = 5, Payout = 6, CountUp = 7, FinalBalance = 8 };

enum class SaveKind {
    Suspend = 1,          // leaving, or going to the background: a bonus that was won is settled first
    CollectionVisit = 2,  // the game goes on afterwards
};

}  // namespace plovik
