// The machine's body from top to bottom: lamp, top bar, lower panel and foot; and its graph and notice ribbon.
#include "cabinet/finish.h"
#include "cabinet/patterns.h"

namespace art::cabinet {
namespace {

// Paints the cabinet's fixed parts as layers that are registered by name in addMachine. The lamp
// is split into a dark housing and transparent overlays of lit lenses, both made by drawLens, so
// that light can be laid over the housing. The top bar and lower panel take a colour and are
// registered once for each of three modes. The graph's paper, frame and projector beam share the
// size in kGraph, so they have to change together.
constexpr Size kLampSize{640, 140};
// The rest of the lamp's picture hangs over the top bar's counters and stays clear.
constexpr Rect kLampHousing{0, 0, 640, 100};
constexpr int kLensCount = kRainbow.size();

// The lenses fan out like the leaves of a folding fan.
void lensPath(cairo_t* cr, int lens) {
    // A position counts lenses from the left and becomes an offset from -1 to 1. The top edge
    // spans x 16 to 624 and sags from y 11 in the middle to 24 at the ends; the bottom edge is
    // straight and narrower, x 42 to 598, which gives the fan its slant.
    const auto edge = [](double position, bool top) {
        const double offset = position / kLensCount * 2 - 1;
        return top ? Point{320 + offset * 304, 11 + 13 * offset * offset} : Point{320 + offset * 278, 83};
    };
    // Each lens gives up 0.045 of its width on either side, leaving 0.09 between neighbours for
    // the gold rims.
    constexpr double kGap = 0.045;
    const double from = lens + kGap, to = lens + 1 - kGap;
    spline(cr, {edge(from, true), edge(lens + 0.5, true), edge(to, true)});
    lineTo(cr, edge(to, false));
    lineTo(cr, edge(from, false));
    cairo_close_path(cr);
}

void drawLens(cairo_t* cr, int lens, bool lit) {
    const Color color = lit ? kRainbow[lens] : kRainbow[lens].darker(0.42);
    // Lens 3 sits in the middle, with bulbs 83 apart: lens 0 at x 71 and lens 6 at 569. This
    // spacing suits seven lenses and, unlike lensPath, doesn't follow kLensCount.
    const Point bulb{320 + (lens - 3) * 83.0, 51};
    lensPath(cr, lens);
    inside(cr, [&](cairo_t* glass) {
        cover(glass, radial(bulb, 58,
                            {{0, color.lighter(lit ? 0.95 : 0.16)},
                             {0.5, color.lighter(lit ? 0.3 : 0)},
                             {1, color.darker(lit ? 0 : 0.5)}}));
        drawHempLeaves(glass, boxAround(bulb, 110, 110), 32, kWhite.alpha(lit ? 0.6 : 0.22));
        drawGloss(glass, {0, 8, 640, 76}, 0, 0.7);
    });
    // The rim is stroked after the glass, outside its clip, so that its full width shows.
    lensPath(cr, lens);
    stroke(cr, vertical(8, 86, goldStops()), 3.5);
    if (!lit) return;
    sparkle(cr, bulb, 26);
    fill(cr, kWhite);
}

void drawLitLenses(cairo_t* cr, int first, int last) {
    rectangle(cr, kLampHousing);
    // The clip comes before the glow, which would otherwise spill below y 100 into the part that
    // must stay clear. It stays in force on this context after the function returns.
    cairo_clip(cr);
    for (int lens = first; lens <= last; ++lens) {
        withGlow(cr, kRainbow[lens].lighter(0.3), 14, [&](cairo_t* layer) { drawLens(layer, lens, true); });
    }
}

void drawDarkLamp(cairo_t* cr) {
    rectangle(cr, kLampHousing);
    inside(cr, [](cairo_t* housing) {
        cover(housing, lacquer(kLampHousing, kBlackLacquer));
        drawLinkedRings(housing, kLampHousing, 10, kGold.alpha(0.3));
        for (int lens = 0; lens < kLensCount; ++lens) drawLens(housing, lens, false);
        // The rails come after the lenses to cover the housing's top and bottom edges.
        drawRail(housing, {0, 0, 640, 4});
        drawRail(housing, {0, 90, 640, 10}, chromeStops());
    });
}

void drawTopBar(cairo_t* cr, Color color) {
    constexpr Rect kBar{0, 0, 640, 120}, kWindow{75, 6, 490, 109};
    cover(cr, lacquer(kBar, color));
    drawHempLeaves(cr, kBar, 26, kPaleGold.alpha(0.3));
    drawGloss(cr, kBar, 0, 0.5);
    drawRail(cr, {0, 0, 640, 4});
    drawRail(cr, {0, 115, 640, 5});
    // The gold shape is 3 larger than the window on each side, and the glass painted over it
    // leaves a 3 wide frame. The radii 12 and 9 differ by the same 3, so the corners stay evenly
    // thick.
    roundedRect(cr, kWindow.inset(-3), 12);
    fillAndStroke(cr, vertical(0, 120, goldStops()), kDeepBrown, 1.2);
    roundedRect(cr, kWindow, 9);
    inside(cr, [&](cairo_t* glass) {
        // Smoked glass: the counters draw their unlit segments in grey, which it keeps faint beside the lit ones.
        cover(glass, vertical(0, 120, {{0, rgb(0x2a2a30)}, {1, rgb(0x34343c).mix(color, 0.07)}}));
        path(glass, "M150 0 L330 0 L270 120 L90 120 Z M345 0 L375 0 L315 120 L285 120 Z");
        fill(glass, vertical(0, 120, {{0, kWhite.alpha(0.07)}, {1, kWhite.alpha(0)}}));
    });
}

void drawLowerPanel(cairo_t* cr, Color color) {
    constexpr Rect kPanel{0, 0, 600, 304};
    // The panel is shown flatter than it is drawn; stretching the ornament keeps it round on screen.
    constexpr double kStretch = 1.4;
    cover(cr, lacquer(kPanel, color.darker(0.12)));
    // From here to the end of the function heights are in squashed units: the face is about 217
    // high instead of 304, and the 7 high rail comes out at 9.8.
    cairo_scale(cr, 1, kStretch);
    const Rect face{0, 0, kPanel.w, kPanel.h / kStretch};
    const Point centre = face.at(0.5, 0.43);
    glowSpot(cr, centre, 260, color.lighter(0.35).alpha(0.7));
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column <= 43; ++column) {
            // Odd rows shift by half the column spacing of 14, which staggers the dots. They start
            // at x -1 and run past the right edge, so no bare margin shows.
            const Point dot{column * 14 - 1 + row % 2 * 7.0, row * 12.0};
            // Dots grow with distance from the glow's centre, from 0.9 there to about 3.5 in the
            // bottom corners, so the panel darkens outwards.
            circle(cr, dot, 0.9 + length(dot - centre) / 125);
        }
    }
    fill(cr, color.darker(0.6).alpha(0.5));
    for (double side : {-1, 1}) {
        // With the origin on the middle line, a scale of -1 mirrors the ornament: the blossom at
        // 246 appears at x 54 and at 546. The shadow has no sideways offset, so both halves match.
        const Saved mirrored(cr, {face.w / 2, 0});
        cairo_scale(cr, side, 1);
        withShadow(cr, {.radius = 3, .offset = {0, 2}}, [](cairo_t* layer) {
            drawMist(layer, {118, 142, 170, 32}, vertical(142, 174, {{0, kPaleGold}, {1, kGold}}));
            drawMist(layer, {176, 34, 140, 30}, kPaleGold.alpha(0.5));
            drawBlossom(layer, {246, 112}, 25, kBlossom, 10);
            drawBlossom(layer, {207, 137}, 16, kWhite.mix(kBlossom, 0.4), 40);
            drawBlossom(layer, {274, 152}, 13, kBlossom, 25);
        });
    }
    cover(cr, vertical(8, 36, {{0, kBlack.alpha(0.5)}, {1, kClear}}));
    drawRail(cr, {0, 0, 600, 7}, chromeStops());
    drawRail(cr, {0, 8, 600, 3});
}

void drawSpeaker(cairo_t* cr, Point centre) {
    circle(cr, centre, 34);
    fill(cr, radial(centre, 34, centre - Point{8, 12}, {{0, rgb(0x666c78)}, {1, rgb(0x1a1c22)}}));
    for (int ring = 1; ring <= 4; ++ring) {
        // Ring n holds 6n pores, 60/n degrees apart, at radius 7n, which keeps the spacing nearly
        // equal: 6, 12, 18 and 24 pores. They gather in one path for the single fill below.
        for (int pore = 0; pore < ring * 6; ++pore) circle(cr, polar(centre, ring * 7, pore * 60.0 / ring), 2.1);
    }
    fill(cr, kBlack);
    drawRing(cr, centre, 33, 41, goldStops());
}

void drawFoot(cairo_t* cr) {
    constexpr Rect kFoot{0, 0, 640, 116}, kNamePlate{212, 36, 216, 60};
    // One paint serves both the foot and the ground of its waves, so the two match.
    const Paint ground = lacquer(kFoot, rgb(0x24161c));
    cover(cr, ground);
    drawWaves(cr, {0, 34, 640, 82}, 26, ground, kGold.alpha(0.42));
    drawGloss(cr, {0, 12, 640, 70}, 0, 0.45);
    drawRail(cr, {0, 0, 640, 9}, chromeStops());
    drawRail(cr, {0, 10, 640, 4});
    drawRail(cr, {0, 112, 640, 4});
    for (double x : {70, 570}) withShadow(cr, {}, [&](cairo_t* layer) { drawSpeaker(layer, {x, 63}); });
    drawPlate(cr, kNamePlate, kRedLacquer.darker(0.25), 14);
    drawText(cr, "PLOVIK", kNamePlate.inset(22, 12), goldStyle());
}

constexpr Rect kGraph{0, 0, 640, 420};
constexpr Color kBeam = rgb(0x5ce4ff);

void drawGraphPaper(cairo_t* cr) {
    // Two stops at 0.5 make a hard change from green to red at y 210, right where the bright
    // middle line is drawn.
    cover(cr,
          vertical(0, kGraph.h, {{0, rgb(0x04200f)}, {0.5, rgb(0x0b4424)}, {0.5, rgb(0x4c0f18)}, {1, rgb(0x22050a)}}));
    for (double x = 40; x < kGraph.w; x += 40) line(cr, {x, 0}, {x, kGraph.h});
    for (double y = 42; y < kGraph.h; y += 42) line(cr, {0, y}, {kGraph.w, y});
    stroke(cr, kWhite.alpha(0.1), 2);
    line(cr, kGraph.at(0, 0.5), kGraph.at(1, 0.5));
    stroke(cr, kWhite.alpha(0.6), 3);
}

void drawGraphFrame(cairo_t* cr) {
    withGlow(cr, kBeam, 9, [](cairo_t* layer) {
        // The stroke is 6 wide on a path inset by 3, so its outer edge meets the picture's edge
        // and the glow shows only inwards.
        roundedRect(layer, kGraph.inset(3), 6);
        stroke(layer, kBeam.lighter(0.6), 6);
    });
}

// The beam runs from the small graph in the top bar down to the enlarged one, behind which it dims the reels.
void drawProjectorBeam(cairo_t* cr) {
    constexpr double kSource = 266, kEnd = 745;
    blurred(cr, 3, [](cairo_t* layer) {
        const Paint light =
            vertical(kSource, kEnd, {{0, kBeam.lighter(0.6).alpha(0.6)}, {0.3, kBeam.alpha(0.3)}, {1, kBeam.alpha(0)}});
        path(layer, "M248 266 L392 266 L640 325 L640 745 L0 745 L0 325 Z");
        fill(layer, light);
        // Each ray lands 30 times as far from the middle as it starts. The outermost start at x
        // 254 and 386, inside the beam's mouth of 248 to 392, and stay just within its slanting
        // sides down to y 325.
        for (int ray = -6; ray <= 6; ++ray) line(layer, {320 + ray * 11.0, kSource}, {320 + ray * 330.0, kEnd});
        stroke(layer, light, 3);
    });
    // The rectangle starts at 745 - 420 = 325, the height at which the beam has widened to the
    // full picture.
    rectangle(cr, {0, kEnd - kGraph.h, kGraph.w, kGraph.h});
    fill(cr, rgb(0x02060c));
}

void drawNoticeRibbon(cairo_t* cr) {
    constexpr Rect kRibbon{0, 4, 750, 152};
    rectangle(cr, kRibbon);
    inside(cr, [&](cairo_t* ribbon) {
        cover(ribbon,
              linear({0, 0}, {750, 0},
                     {{0, kIndigo.darker(0.3)}, {0.3, rgb(0x0a0c1e)}, {0.7, rgb(0x0a0c1e)}, {1, kIndigo.darker(0.3)}}));
        drawLinkedRings(ribbon, kRibbon, 19, kGold.alpha(0.1));
    });
    // Each rail straddles an edge of the ribbon: y 2 to 9 over the edge at 4, and 151 to 158 over
    // the one at 156.
    for (double y : {2, 151}) drawRail(cr, {0, y, 750, 7});
}

void addMachine(Pictures& pictures) {
    pictures.add("NIJI_WIDE_LAMP_OFF", kLampSize, drawDarkLamp);
    pictures.add("NIJI_WIDE_LAMP_ON", kLampSize, [](cairo_t* cr) { drawLitLenses(cr, 0, kLensCount - 1); });
    for (int lens = 0; lens < kLensCount; ++lens) {
        pictures.add("NIJI_SIX_LAMP_" + padded(lens + 1), kLampSize,
                     [=](cairo_t* cr) { drawLitLenses(cr, lens, lens); });
    }
    struct Mode {
        std::string bar, panel;
        Color color;
    };
    // The lambdas capture mode by value. The list dies with the loop, so a captured reference
    // would dangle if a picture were drawn later.
    for (const Mode& mode : {Mode{"RED_FELMO2", "RED", kRedLacquer},
                             {"BLUE_FELMO", "BLUE", kBlueLacquer},
                             {"YELLOW_FELMO", "YELLOW", kGoldLacquer}}) {
        pictures.add("TOP_BASE_" + mode.bar, {640, 120}, [=](cairo_t* cr) { drawTopBar(cr, mode.color); });
        pictures.add("TOP_BASE_" + mode.bar + "_OFF", {640, 120}, [=](cairo_t* cr) {
            drawTopBar(cr, mode.color);
            cover(cr, kBlack.alpha(0.68));
        });
        pictures.add("600x304_DOTE_" + mode.panel, {600, 304}, [=](cairo_t* cr) { drawLowerPanel(cr, mode.color); });
    }
    pictures.add("FOOTER_PACHI9", {640, 116}, drawFoot);
    pictures.add("VUK_PNL_TOP_KAGE", {640, 520}, [](cairo_t* cr) {
        // Only the top 70 rows are shaded; below them the last, clear stop carries on.
        cover(cr, vertical(0, 70, {{0, kBlack.alpha(0.5)}, {0.3, kBlack.alpha(0.16)}, {1, kClear}}));
    });
    pictures.add("BASE_SLUMP_GRAPH_GREEN_RED3", {640, 420}, drawGraphPaper);
    pictures.add("BASE_SLUMP_GRAPH_FRAME", {640, 420}, drawGraphFrame);
    pictures.add("HORO_GRAPH", {640, 745}, drawProjectorBeam);
    pictures.add("MESSAGE_FRAME2", {750, 160}, drawNoticeRibbon);
}

const Family kMachine("machine", addMachine);

}  // namespace
}  // namespace art::cabinet
