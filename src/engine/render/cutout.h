#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"

namespace engine {

// Where a picture has something to show, in shares of the picture. Without a GPU a transparent pixel costs as much
// as any other, so only this much is drawn.
struct Outline {
    Bounds box;                  // around all of it
    std::vector<Bounds> tiles;   // the cells of a grid over the box that are not transparent
    std::vector<Bounds> strips;  // the same cells, joined where they stand side by side
    float tileShare = 0;         // how much of the box they fill
    bool isOpaque = false;       // nothing shows through the picture anywhere
};

// A picture without its transparent border.
struct Cutout {
    Outline outline;
    Bitmap pixels;       // the box, and one pixel around it for the filter to read; empty if there is nothing to show
    Transform toPixels;  // from shares of the picture
};

// Cuts out the picture at 1 / 2^level of its resolution.
Cutout cutOut(const Bitmap& picture, int level);

}  // namespace engine
