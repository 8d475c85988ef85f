#pragma once

#include <array>

#include "rules/outcome.h"

// A reel's strip and how it is spun. Its position is the number of cells by which it has run past the window.
namespace plovik {

// The last three cells repeat the first three, so the last position looks like position 0.
inline constexpr int kStripCells = 12;
inline constexpr int kVisibleCells = 3;
inline constexpr int kLastPosition = kStripCells - kVisibleCells;

constexpr int symbolOfCell(int cell) { return cell % kSymbolCount + 1; }

// The position that puts the symbol in the middle row. A number that is no symbol counts as 1.
int positionShowing(Side side, int symbol);
// The position from which `steps` more steps bring `topSymbol` into the top row.
int positionBefore(Side side, int topSymbol, int steps);
// The steps that turn one symbol of the centre or right reel into another.
int stepsBetween(int fromSymbol, int toSymbol);

// A spin runs through twelve phases: six that speed up, then, after the strip has been placed, six that slow down.
inline constexpr int kPhaseCount = 12;
inline constexpr int kPhasesBeforePlacement = 6;

template <class T>
using PerPhase = std::array<T, kPhaseCount>;

struct SpinShape {
    PerPhase<float> stepSeconds;
    PerPhase<int> steps;
};

// One step to a phase.
SpinShape shortSpin(float baseSeconds);
// The side reels of a reach.
SpinShape longSpin(float baseSeconds);
// Its centre reel, which crawls through its last cells, and through `extraSteps` more of them.
SpinShape suspenseSpin(float baseSeconds, int extraSteps);

// Up to 0.2 s either side of the usual base time.
float drawLongBaseSeconds(float usualSeconds);
// 2, 4, 6, 8 or 10.
int drawExtraSteps();

}  // namespace plovik
