// The cabinet's finishes: lacquer, gold, chrome and glass, and the lettering that goes on them.
#pragma once

#include "kit/kit.h"

namespace art::cabinet {

inline constexpr Color kRedLacquer = rgb(0xd0281c);
inline constexpr Color kBlueLacquer = rgb(0x2158c8);
inline constexpr Color kGoldLacquer = rgb(0xe39c10);
inline constexpr Color kGreenLacquer = rgb(0x2f9448);
inline constexpr Color kPurpleLacquer = rgb(0x7d3cb8);
inline constexpr Color kGreyLacquer = rgb(0x5c6270);
inline constexpr Color kBlackLacquer = rgb(0x1c1418);
inline constexpr Color kDeepBrown = rgb(0x3a1a08);
inline constexpr Color kPaleGold = rgb(0xffe9a6);

// The seven colours of the rainbow, red first.
inline constexpr std::array kRainbow{rgb(0xff3030), rgb(0xff8a1c), rgb(0xffdc22), rgb(0x3fd648),
                                     rgb(0x22c8f0), rgb(0x3a68ff), rgb(0xb84cf5)};
Stops rainbowStops();

// Draws inside the current path only.
void inside(cairo_t* cr, const Draw& drawing);

Paint lacquer(Rect box, Color color);
// The reflection of a window on the upper half of a glossy box.
void drawGloss(cairo_t* cr, Rect box, double radius, double strength = 1);
// A horizontal moulding of polished metal.
void drawRail(cairo_t* cr, Rect box, const Stops& metal = goldStops());
// A turned metal ring with bevelled edges.
void drawRing(cairo_t* cr, Point centre, double inner, double outer, const Stops& metal);
// A shiny dome or bead.
void drawDome(cairo_t* cr, Point centre, double radius, Color color);
// The highlights that make a disc look like a ball of glass.
void drawBallShine(cairo_t* cr, Point centre, double radius, double strength = 1);
// A lacquered plate with a gold edge, on its shadow. `outline` adds the plate's shape for a given box to the path.
using PlateOutline = std::function<void(cairo_t*, Rect)>;
void drawPlate(cairo_t* cr, Rect box, Color color, const PlateOutline& outline);
void drawPlate(cairo_t* cr, Rect box, Color color, double radius);

// Letters that run from white to cream, outlined in a dark shade of `ground`.
TextStyle labelStyle(Color ground, double size = 0);
// Gold letters outlined in dark brown.
TextStyle goldStyle(double size = 0);
// Thick letters in relief, in a gold and a dark outline `edge` wide: for numerals and announcements.
void drawShowpiece(cairo_t* cr, std::string_view text, Font font, Rect box, const Stops& face, double edge);
// The face of such letters in one colour.
Stops enamel(Color color);

}  // namespace art::cabinet
