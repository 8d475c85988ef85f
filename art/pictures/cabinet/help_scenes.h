// The illustrations of the help pages, made of the game's own pictures.
#pragma once

#include "kit/lettering.h"

namespace art::cabinet {

// Each is drawn from the origin, in a box of this size.
inline constexpr Rect kHelpStage{0, 0, 556, 256};

void drawHandleScene(cairo_t* cr, Language language);
void drawHeldSpinsScene(cairo_t* cr, Language language);
void drawReelsScene(cairo_t* cr, Language language);
void drawBonusScene(cairo_t* cr, Language language);
void drawOddsScene(cairo_t* cr, Language language);
void drawRushScene(cairo_t* cr, Language language);
void drawCapsuleScene(cairo_t* cr, Language language);
void drawModesScene(cairo_t* cr, Language language);
void drawGraphScene(cairo_t* cr, Language language);
void drawFarewellScene(cairo_t* cr, Language language);

}  // namespace art::cabinet
