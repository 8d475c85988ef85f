// What the pictures of all windows share.
#pragma once

#include "cabinet/finish.h"
#include "figures/figure.h"

namespace art::cabinet {

inline constexpr Size kWindowSize{640, 768};

// Adds STEM_1 to STEM_4, or STEM_01 to STEM_04 with two `digits`.
void addInEachLanguage(Pictures& pictures, const std::string& stem, Size size,
                       const std::function<void(cairo_t*, Language)>& draw, int digits = 1);

// A black lacquer plaque with pointed ends and gold letters.
void drawPlaque(cairo_t* cr, Rect box, const Phrase& words, Language language);
// The plaque at the top of a window.
void drawHeading(cairo_t* cr, const Phrase& words, Language language);
// A sheet of paper with a gold edge.
void drawSheet(cairo_t* cr, Rect box);
// Dark text for that paper, wrapped into the box.
void drawProse(cairo_t* cr, const Phrase& words, Language language, Rect box, double size, Align align = Align::Centre);
// A gilded full moon, for a figure to stand before.
void drawMoon(cairo_t* cr, Point centre, double radius);
// A figure with a pale rim, on its shadow.
void drawMascot(cairo_t* cr, Figure figure, const std::function<void(const Anchors&)>& held = {});

}  // namespace art::cabinet
