// Things that the reel animals carry. Each is drawn in hundredths of a figure's height, upright, gripped at the origin.
#pragma once

#include "figures/pen.h"

namespace art::keepsake {

void peach(const Pen& pen);
void lotusLeaf(const Pen& pen);
void fish(const Pen& pen);
void writingBrush(const Pen& pen);
void mapleSprig(const Pen& pen);
void riceBall(const Pen& pen);
void dumplings(const Pen& pen);
void bamboo(const Pen& pen);
void gourd(const Pen& pen);

void roundFan(const Pen& pen, Color color);
void foldingFan(const Pen& pen, Color color);
void lantern(const Pen& pen, Color color);

}  // namespace art::keepsake
