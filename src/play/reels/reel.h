#pragma once

#include <array>

#include "common/engine.h"
#include "rules/strip.h"

namespace plovik {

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

}  // namespace plovik
