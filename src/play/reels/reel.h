#pragma once

#include <algorithm>
#include <array>

#include "common/engine.h"
#include "rules/strip.h"

namespace plovik {

// The reel window is turned by this much, so that the strips run sideways.
inline constexpr float kReelWindowDegrees = 90;

// The sprite that carries the strips, in its node grid. If either is missing, the log names the one.
Node* findReelWindow(Node& scene, const char* caller = __builtin_FUNCTION());

// A cell's width and height in the units of its strip.
inline constexpr float kStripCellUnits = 100;

template <class T>
using PerCell = std::array<T, kStripCells>;
using SymbolPictures = std::array<Ref<SpriteBatch>, kSymbolCount>;

// One reel's members of the play scene, seen under common names, so that the three reels share their code.
struct Reel {
    Side side;
    Ref<Sprite>& strip;
    PerCell<Ref<Sprite>>& cells;
    const PerCell<float>& heights;  // the strip's y at each position
    int& position;

    // Puts the strip there at once.
    void placeAt(int newPosition) const;
    // Runs the strip on by one cell, wrapping round unseen at its end.
    void moveOneCell(float seconds, Action then) const;
    // Lets the strip overshoot by `depth` and come back; `pace` is a factor on the time that takes.
    void bounce(float depth, float pace) const;
};

// The same for the members of its step machine.
struct Spin {
    PerPhase<float>& stepSeconds;
    PerPhase<int>& phaseSteps;
    PerPhase<int>& phaseEnds;  // the running sums of those steps
    int& placementStep;
    int& stepsAfterPlacement;
    int& step;  // steps begun
    bool& isRunning;

    // The phase of the next step; kPhaseCount after the last.
    int phase() const { return static_cast<int>(std::ranges::upper_bound(phaseEnds, step) - phaseEnds.begin()); }
    bool isEntering(int nextPhase) const { return step == phaseEnds[nextPhase - 1]; }
    void stop() const {
        isRunning = false;
        step = 0;
    }
};

}  // namespace plovik
