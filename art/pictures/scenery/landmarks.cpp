/*
 * Draws the scenery's set pieces around the origin, with y running down, so that heights above the
 * ground are negative. Shapes are built as a path and mostly finished by inked(), which tints the
 * wash and the outline to the light; glows are laid down before the things that shine. Within a
 * piece the order of painting is the order of depth, and later parts hide the joints of earlier
 * ones. Most pieces ignore their Random but still take it, because the scenes call them through
 * one function type; drawLantern has its own signature and is called directly.
 */
#include "scenery/landmarks.h"

#include "figures/brush.h"

namespace art {
namespace {

constexpr Color kWood = rgb(0xa9783f);
constexpr Color kStraw = rgb(0xd9b56a);
constexpr Color kSlate = rgb(0x56647a);
constexpr Color kPlaster = rgb(0xfff6e0);
constexpr Color kLamplight = rgb(0xffd070);

// Washes the current path and inks its edge.
void inked(cairo_t* cr, Light light, Color color) { fillAndStroke(cr, light.wash(color), light.ink(), 0.7); }

void inkedBox(cairo_t* cr, Light light, Rect box, Color color) {
    rectangle(cr, box);
    inked(cr, light, color);
}

void drawWindow(cairo_t* cr, Light light, Rect box) {
    if (light.night) glowSpot(cr, box.centre(), box.w * 1.5, kLamplight.alpha(0.7));
    rectangle(cr, box);
    // The bars join the same path as the frame. Being bare lines they add no area to the fill, so
    // one call paints six panes and their bars.
    for (const double share : {0.33, 0.67}) line(cr, box.at(share, 0), box.at(share, 1));
    line(cr, box.at(0, 0.5), box.at(1, 0.5));
    fillAndStroke(cr, light.night ? kLamplight : kPaper, light.ink(), 0.45);
}

// A roof with upturned eaves.
void drawRoof(cairo_t* cr, Light light, Rect box, Color color) {
    moveTo(cr, box.at(0.32, 0));
    curveTo(cr, box.at(0.25, 0.5), box.at(0.12, 0.7), box.at(0, 0.62));
    // Both control points lie below the box, yet the eave sinks only to 0.25 * 0.62 + 0.75 * 1.15
    // = 1.02 of its height at the middle, while the tips stay up at 0.62.
    curveTo(cr, box.at(0.08, 1.15), box.at(0.92, 1.15), box.at(1, 0.62));
    curveTo(cr, box.at(0.88, 0.7), box.at(0.75, 0.5), box.at(0.68, 0));
    cairo_close_path(cr);
    inked(cr, light, color);
    // Eleven ribs fan out from 0.16 either side of the middle near the ridge to 0.31 near the
    // eave.
    for (int i = -5; i <= 5; ++i) line(cr, box.at(0.5 + i * 0.032, 0.15), box.at(0.5 + i * 0.062, 0.85));
    stroke(cr, light.ink().alpha(0.5), 0.35);
}

}  // namespace

void drawLantern(cairo_t* cr, Light light, Point hook, Color color) {
    const Point centre = hook + Point{0, 6};
    if (light.night) glowSpot(cr, centre, 15, kLamplight.alpha(0.55));
    // The dark fittings go first; the paper body then covers their middle and leaves the ends
    // showing.
    roundedRect(cr, boxAround(centre, 4, 11.5), 0.6);
    fill(cr, light.ink());
    ellipse(cr, centre, 4, 4.8);
    fill(cr, light.night ? radial(centre, 5, {{0, rgb(0xfff8d0)}, {1, color}}) : Paint(light.wash(color)));
    for (const double y : {-2.4, 0.0, 2.4}) line(cr, centre + Point{-3.3, y}, centre + Point{3.3, y});
    stroke(cr, color.darker(0.4).alpha(0.5), 0.3);
}

void drawRocks(cairo_t* cr, Light light, Random& random) {
    // The bases lie at y = 0, 2 and 3, so the rocks are painted from back to front.
    for (const Rect box : {Rect{-18, -27, 30, 27}, Rect{4, -13, 22, 15}, Rect{-27, -7, 15, 10}}) {
        // Peak and shoulder are kept because the two crease strokes below must start on the
        // outline's own corners.
        const Point peak = box.at(random.range(0.3, 0.55), 0);
        const Point shoulder = box.at(0.85, random.range(0.2, 0.45));
        const Curve rock = closedCurve(
            {box.at(0, 1), box.at(0, 1), box.at(0.1, 0.4), peak, peak, shoulder, shoulder, box.at(1, 1), box.at(1, 1)});
        traceCurve(cr, rock);
        fill(cr, vertical(box.y, box.bottom(), {{0, light.wash(rgb(0x6f8f80))}, {1, light.wash(rgb(0xc2ac80))}}));
        brushOutline(cr, rock, 1.1, light.ink());
        brushStroke(cr, openCurve({peak, box.at(0.55, 0.45), box.at(0.45, 0.85)}), 0.8, light.ink());
        brushStroke(cr, openCurve({shoulder, box.at(0.72, 0.6), box.at(0.72, 0.9)}), 0.6, light.ink());
    }
}

void drawPond(cairo_t* cr, Light light, Random& random) {
    const Curve shore =
        closedCurve({{-105, 2}, {-70, -14}, {-15, -17}, {40, -21}, {100, -8}, {84, 12}, {20, 19}, {-50, 17}});
    traceCurve(cr, shore);
    fill(cr, vertical(-20, 20, {{0, light.wash(rgb(0x4f8fb5))}, {1, light.wash(rgb(0xa5d2d5))}}));
    brushOutline(cr, shore, 0.8, light.ink().alpha(0.7));
    for (int i = 0; i < 22; ++i) {
        // A ripple runs 16 to the right of its start, so starts between x = -76 and 64 end at x =
        // 80 at the furthest.
        const Point at = random.within({-76, -10, 140, 22});
        brushStroke(cr, openCurve({at, at + Point{5, -1}, at + Point{10, 0.5}, at + Point{16, -0.5}}), 0.6,
                    light.night ? kLamplight.alpha(0.7) : kWhite.alpha(0.8));
    }
    for (const Point pad : {Point{-82, 3}, Point{-66, 10}, Point{70, 6}, Point{80, -5}}) {
        ellipse(cr, pad, 7, 2.4);
        inked(cr, light, kMoss);
        // Polar angle -90 points up, so 0 gives the upright petal and 45 one that leans right,
        // with its centre moved the same way as its tilt.
        for (const double degrees : {-45.0, 45.0, 0.0}) ellipse(cr, polar(pad, 2.4, degrees - 90), 1.2, 2.6, degrees);
        fillAndStroke(cr, light.wash(kBlossom), light.wash(kVermilion), 0.3);
    }
}

void drawBridge(cairo_t* cr, Light light, Random&) {
    // The deck is highest in the middle at y = -22 and comes down to about -1 at x = 58 on either
    // side. Posts, railing and beams all take their height from it.
    const auto deck = [](double x) { return -22 + x * x / 160; };
    for (const double x : {-32.0, 28.0}) inkedBox(cr, light, {x, deck(x), 4, 22}, kWood);
    for (double x = -54; x <= 54; x += 13.5) inkedBox(cr, light, {x - 1, deck(x) - 14, 2, 14}, kVermilion);
    // First the deck, then the handrail 11 above it. Both are painted after the railing posts,
    // which are 14 tall and so stand 3 clear of the rail.
    for (const auto& [lift, width] : {std::pair{0.0, 4.0}, {11.0, 1.6}}) {
        Curve beam;
        for (double x = -58; x <= 58; x += 2) beam.push_back({x, deck(x) - lift});
        traceCurve(cr, tube(beam, {width / 2, width / 2}));
        inked(cr, light, kVermilion);
    }
}

void drawShrineGate(cairo_t* cr, Light light, Random&) {
    for (const double x : {-25.0, 20.0}) {
        inkedBox(cr, light, {x, -68, 5, 68}, kVermilion);
        inkedBox(cr, light, {x - 1, -7, 7, 7}, kSlate);
    }
    inkedBox(cr, light, {-33, -56, 66, 4}, kVermilion);
    inkedBox(cr, light, {-3.5, -67, 7, 11}, kGold);
    // The lintel comes after the pillars to hide their tops at y = -68, and the dark cap after the
    // lintel to hide its upper edge.
    path(cr, "M -37 -72 Q 0 -67 37 -72 L 35 -67 Q 0 -63 -35 -67 Z");
    inked(cr, light, kVermilion);
    path(cr, "M -42 -77 Q 0 -70 42 -77 L 39 -72 Q 0 -66 -39 -72 Z");
    inked(cr, light, kSlate);
    // The hooks lie on the underside of the crossbeam, -56 + 4 = -52.
    for (const double x : {-11.0, 11.0}) drawLantern(cr, light, {x, -52}, kGold);
}

void drawPagoda(cairo_t* cr, Light light, Random&) {
    inkedBox(cr, light, {-22, -4, 44, 4}, kSlate);
    // The spire reaches down to y = -88 and is painted early, so that the top roof, which begins
    // at -91, hides its foot.
    inkedBox(cr, light, {-0.7, -112, 1.4, 24}, kGold);
    for (int ring = 0; ring < 5; ++ring) ellipse(cr, {0, -95.0 - ring * 3}, 3 - ring * 0.3, 0.8);
    inked(cr, light, kGold);
    // Storeys must go from the ground up. The second body ends at y = -25 and the first roof
    // begins at -28, so the body has to cover the ridge it stands on.
    for (int storey = 0; storey < 4; ++storey) {
        const double top = -19 - storey * 21;
        const double half = 15 - storey * 2;
        inkedBox(cr, light, {-half, top, 2 * half, 15}, kVermilion);
        drawWindow(cr, light, {-5, top + 5, 10, 8});
        drawRoof(cr, light, {-half - 17, top - 9, 2 * half + 34, 11}, kSlate);
    }
}

void drawCottage(cairo_t* cr, Light light, Random&) {
    inkedBox(cr, light, {-32, -30, 64, 30}, kPlaster);
    for (const double x : {-33.0, -2.0, 30.0}) inkedBox(cr, light, {x, -30, 3, 30}, kWood);
    drawWindow(cr, light, {-25, -22, 18, 12});
    drawWindow(cr, light, {7, -23, 17, 23});
    // The roof box ends at y = -26, below the wall tops at -30, and is painted after the walls to
    // cover them.
    drawRoof(cr, light, {-48, -60, 96, 34}, kStraw);
    inkedBox(cr, light, {-20, -63, 40, 4}, kSlate);
}

void drawStall(cairo_t* cr, Light light, Random& random) {
    const Color cloth = random.pick(std::array{kVermilion, kIndigo});
    if (light.night) glowSpot(cr, {0, -30}, 50, kLamplight.alpha(0.7));
    for (const double x : {-29.0, 27.0}) inkedBox(cr, light, {x, -50, 2, 50}, kWood);
    inkedBox(cr, light, {-30, -17, 60, 17}, cloth);
    inkedBox(cr, light, {-33, -20, 66, 3}, kWood);
    for (int i = 0; i < 8; ++i) {
        // Eight strips 9 wide span x = -36 to 36 at the hem; the factor 0.8 draws them in to 28.8
        // at the top.
        const double x = -36 + i * 9;
        polygon(cr, {{x * 0.8, -62}, {(x + 9) * 0.8, -62}, {x + 9, -49}, {x + 8, -45}, {x + 1, -45}, {x, -49}});
        inked(cr, light, i % 2 == 0 ? cloth : kPlaster);
        // The centre is one radius above the counter, -20 - 2.6, so the wares rest on it.
        circle(cr, {x * 0.7 + 3, -22.6}, 2.6);
        inked(cr, light, std::array{kBlossom, kPlaster, kMoss}[i % 3]);
    }
    drawText(cr, "祭", {-8, -15, 16, 13}, {.font = Font::Brush, .fill = {{0, kPlaster}}, .bold = 0.2});
    for (const double x : {-35.0, 35.0}) drawLantern(cr, light, {x, -45}, kVermilion);
}

void drawWrestlingRing(cairo_t* cr, Light light, Random&) {
    ellipse(cr, {}, 58, 12);
    fill(cr, light.wash(kStraw.lighter(0.3)));
    for (int i = 0; i < 26; ++i) {
        const Point on = polar({}, 1, i * 360.0 / 26);
        // The bales follow a flattened circle: half as long at the sides (3.5) as at front and
        // back (7), where neighbours lie about 14 apart and so just meet. The tilt is zero at
        // those four points and greatest, 11 degrees, between them.
        ellipse(cr, {on.x * 58, on.y * 12}, 3.5 + 3.5 * std::abs(on.y), 1.7, -on.x * on.y * 22);
        inked(cr, light, kStraw);
    }
}

void drawGreatDrum(cairo_t* cr, Light light, Random&) {
    for (const double side : {-1.0, 1.0}) {
        // Each leg starts on one side and ends on the other, so the pair crosses under the drum.
        polygon(cr, {{side * 14, 0}, {side * 10, 0}, {side * -6, -20}, {side * -2, -20}});
        inked(cr, light, kWood);
    }
    circle(cr, {0, -27}, 16);
    inked(cr, light, kVermilion.darker(0.2));
    circle(cr, {0, -27}, 12.5);
    inked(cr, light, kPlaster);
    // Radius 14.2 sets the studs on the rim, between the skin at 12.5 and the edge at 16.
    for (int i = 0; i < 16; ++i) circle(cr, polar({0, -27}, 14.2, i * 22.5), 0.6);
    fill(cr, light.ink());
    star(cr, {0, -27}, 8, 8, 4.5);
    fill(cr, light.wash(kVermilion));
}

void drawPicnic(cairo_t* cr, Light light, Random&) {
    polygon(cr, {{-44, -10}, {48, -10}, {58, 8}, {-56, 8}});
    inked(cr, light, kVermilion.lighter(0.15));
    inkedBox(cr, light, {-8, -2, 16, 4}, kWood);
    // Neighbours in a row are 4.6 apart, twice the radius, and the bottom row touches the tray at
    // y = -2. Rows go upwards so that higher dumplings overlap lower ones.
    for (const Point dumpling :
         {Point{-4.6, -4.3}, Point{0, -4.3}, Point{4.6, -4.3}, Point{-2.3, -8}, Point{2.3, -8}, Point{0, -11.7}}) {
        circle(cr, dumpling, 2.3);
        inked(cr, light, kPlaster);
    }
}

void drawBall(cairo_t* cr, Light light, Random&) {
    // Three colours over six sectors give opposite sectors the same colour.
    for (int i = 0; i < 6; ++i) {
        sector(cr, {0, -6}, 0, 6, i * 60, i * 60 + 60);
        inked(cr, light, std::array{kVermilion, kPlaster, kGold}[i % 3]);
    }
}

}  // namespace art
