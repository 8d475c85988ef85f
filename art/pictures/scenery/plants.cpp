/*
 * Draws trees, bamboo and grasses that grow upwards from the origin, towards negative y. The four
 * trees share drawTrunk, which paints the wood and hands back the places for foliage; pine and
 * willow cover these in their own way, while cherry and maple pass colours and a dab shape to
 * drawLeafyTree. Grasses are made of single bent blades. Shapes are random within limits, and what
 * is drawn from `random` depends on the order of the steps.
 */
#include "scenery/plants.h"

#include "figures/brush.h"

namespace art {
namespace {

constexpr Color kBark = rgb(0x7a5a40);
constexpr Color kNeedles = rgb(0x3f7358);

// Draws a crooked trunk with its boughs and returns the places where foliage grows.
std::vector<Point> drawTrunk(cairo_t* cr, Light light, Random& random) {
    // below(2) * 2 - 1 is -1 or 1, so the trunk leans either way but by at least 6.
    const double sway = random.range(6, 14) * (random.below(2) * 2 - 1);
    const Curve spine = openCurve({{0, 0}, {sway * 0.4, -20}, {sway, -42}, {-sway * 0.4, -68}, {sway * 0.3, -98}});
    std::vector<Point> crowns{spine.back()};
    for (int i = 0; i < 5; ++i) {
        // Boughs leave the spine at 42, 52, 62, 72 and 82 percent of its points. They alternate
        // right and left and shorten upwards, the fifth to 0.48 of its drawn length.
        const Point root = spine[spine.size() * (42 + i * 10) / 100];
        const double reach = (i % 2 == 0 ? 1 : -1) * random.range(38, 50) * (1 - i * 0.13);
        const Point tip = root + Point{reach, -random.range(8, 18)};
        const Point elbow = lerp(root, tip, 0.5) + Point{0, random.range(-6, 5)};
        brushStroke(cr, openCurve({root, elbow, tip}), 2.6, light.ink(), {1, 0.2});
        crowns.push_back(tip);
        // With the treetop and five bough tips, these three make nine places for foliage.
        if (i < 3) crowns.push_back(elbow + Point{0, -7});
    }
    // The trunk is painted over the boughs, which hides where they begin.
    const Curve trunk = tube(spine, {6, 4, 3.4, 2.2, 0.8});
    traceCurve(cr, trunk);
    fill(cr, light.wash(kBark));
    brushOutline(cr, trunk, 1.1, light.ink());
    // Bark marks stop at 11/20 of the spine, below most of the boughs.
    for (int i = 0; i < 12; ++i) {
        const Point at = spine[spine.size() * i / 20] + Point{random.range(-2.5, 1), 0};
        brushStroke(cr, openCurve({at, at + Point{1.4, -1.6}, at + Point{1.2, -5}}), 0.6, light.ink());
    }
    // Moss hides the foot of the trunk.
    path(cr, "M -15 6 Q -9 -3 0 -2 Q 9 -4 16 6 Q 0 9 -15 6 Z");
    fill(cr, light.wash(kMoss));
    brushStroke(cr, openCurve({{-17, 6}, {-8, -1}, {0, -2}, {8, -2}, {18, 6}}), 0.9, light.ink());
    return crowns;
}

Point scattered(Point centre, double rx, double ry, Random& random) {
    // The square root spreads points evenly over the disc. A quarter of them get a distance under
    // 0.5, and that inner disc holds a quarter of the area; without the root they would crowd the
    // centre.
    const double distance = std::sqrt(random.unit());
    const Point offset = polar({}, distance, random.range(0, 360));
    return centre + Point{offset.x * rx, offset.y * ry};
}

// A tree whose crown is a haze of colour, dabbed over with blossoms or leaves.
void drawLeafyTree(cairo_t* cr, Light light, Random& random, Color deep, Color pale,
                   void (*dab)(cairo_t*, Point, double)) {
    const std::vector<Point> crowns = drawTrunk(cr, light, random);
    // All the haze comes before the first dab, since crowns overlap and a later glow would veil
    // finished blossoms.
    for (const Point crown : crowns) glowSpot(cr, crown, 25, light.wash(deep).alpha(0.75));
    for (const Point crown : crowns) {
        for (int i = 0; i < 30; ++i) {
            const Point at = scattered(crown, 19, 11, random);
            // A fivefold shape looks the same after 72 degrees, so this range covers all its
            // turns.
            dab(cr, at, random.range(0, 72));
            fill(cr, light.wash(deep.mix(pale, random.unit())));
        }
    }
    for (int i = 0; i < 12; ++i) dab(cr, scattered({0, -18}, 55, 24, random), i * 20);
    fill(cr, light.wash(deep).alpha(0.7));
}

void drawBlade(cairo_t* cr, Point root, Point tip, double width, Color color) {
    // The bend lies 30 percent across but 62 percent up, so a blade rises steeply and then leans
    // over. From (0, 0) to (10, -30) it passes (3, -18.6).
    const Point middle{std::lerp(root.x, tip.x, 0.3), std::lerp(root.y, tip.y, 0.62)};
    brushStroke(cr, openCurve({root, middle, tip}), width, color, {0.6, 0.05});
}

}  // namespace

void drawPine(cairo_t* cr, Light light, Random& random) {
    for (const Point crown : drawTrunk(cr, light, random)) {
        for (const Point lobe : {Point{-10, 0}, Point{0, -3}, Point{10, 0}}) ellipse(cr, crown + lobe, 11, 5.5);
        fill(cr, vertical(crown.y - 9, crown.y + 6, {{0, light.wash(kNeedles)}, {1, light.wash(kMoss).alpha(0.55)}}));
        for (int i = -2; i <= 2; ++i) {
            const Point root = crown + Point{i * 7.0, std::abs(i) + random.range(-1.5, 2)};
            // Seven needles fan out up to 69 degrees either side of straight up.
            for (int needle = -3; needle <= 3; ++needle) line(cr, root, polar(root, 7, -90 + needle * 23));
            stroke(cr, light.ink().alpha(0.75), 0.38);
        }
    }
}

void drawCherry(cairo_t* cr, Light light, Random& random) {
    drawLeafyTree(cr, light, random, rgb(0xee7f9f), rgb(0xfff0f3), [](cairo_t* c, Point at, double degrees) {
        for (int petal = 0; petal < 5; ++petal) circle(c, polar(at, 1.35, degrees + petal * 72), 1);
    });
}

void drawMaple(cairo_t* cr, Light light, Random& random) {
    drawLeafyTree(cr, light, random, kVermilion, kGold,
                  [](cairo_t* c, Point at, double degrees) { star(c, at, 5, 3.3, 1.4, degrees); });
}

void drawWillow(cairo_t* cr, Light light, Random& random) {
    for (const Point crown : drawTrunk(cr, light, random)) {
        glowSpot(cr, crown + Point{0, 12}, 26, light.wash(kMoss).alpha(0.4));
        for (int i = -2; i <= 2; ++i) {
            // The extra 7 makes the twigs trail to the right, as if in a wind: their tips lie from
            // 5 left to 19 right of the crown.
            const Point tip = crown + Point{i * 6.0 + 7, random.range(26, 48)};
            const Curve twig = openCurve({crown, crown + Point{i * 3.0, -3}, crown + Point{i * 5.5, 10}, tip});
            brushStroke(cr, twig, 0.45, light.ink());
            // Eleven leaves along the lower part of the twig. Stopping before 14 keeps the index
            // inside the curve.
            for (int leaf = 3; leaf < 14; ++leaf)
                ellipse(cr, twig[twig.size() * leaf / 14], 0.65, 2.6, leaf % 2 == 0 ? 22 : -30);
            fill(cr, light.wash(kMoss.darker(0.12)));
        }
    }
}

void drawBamboo(cairo_t* cr, Light light, Random& random) {
    for (int stalk = 0; stalk < 6; ++stalk) {
        const Color tone = light.wash(kMoss.mix(kNeedles.darker(0.3), stalk / 5.0));
        const double lean = random.range(-97, -83);
        Point joint = random.within({-26, -4, 52, 6});
        for (int section = 0; section < 8; ++section) {
            // The lean grows with height. A stalk that starts 7 degrees off upright (-97) is about
            // 15 off in its last section, and one at exactly -90 stays straight.
            const Point next = polar(joint, random.range(14, 19), lean + section * (lean + 90) / 6);
            // Both ends are drawn in by 1.6, which leaves room at the joint for the dark ring
            // below.
            line(cr, joint - Point{0, 1.6}, next + Point{0, 1.6});
            stroke(cr, tone, 3.2 - section * 0.25);
            line(cr, next - Point{1.8, 0}, next + Point{1.8, 0});
            stroke(cr, light.ink(), 0.6);
            // Leaves hang to the right at 25 degrees or to the left at 155. The side is drawn even
            // for the three lowest sections, which stay bare.
            const double droop = random.chance(0.5) ? 25 : 155;
            for (int leaf = -1; section > 2 && leaf <= 1; ++leaf) {
                const Point tip = polar(next, random.range(12, 19), droop + leaf * 27);
                brushStroke(cr, openCurve({next, lerp(next, tip, 0.5) - Point{0, 1}, tip}), 2.4, tone, {0.1, 0.02});
            }
            joint = next;
        }
    }
}

void drawPampas(cairo_t* cr, Light light, Random& random) {
    for (int i = -6; i <= 6; ++i)
        drawBlade(cr, {i * 0.6, 0}, {i * 4.5, -random.range(14, 32)}, 0.8, light.ink().alpha(0.8));
    for (int i = -2; i <= 2; ++i) {
        const Point tip{i * 7.0 + 4, -random.range(34, 48)};
        drawBlade(cr, {i * 1.0, 0}, tip, 0.6, light.ink());
        for (int plume = 0; plume < 5; ++plume)
            drawBlade(cr, tip, polar(tip, 11, -62 + plume * 15), 1.2, light.wash(rgb(0xc99a4a)));
    }
}

void drawTuft(cairo_t* cr, Light light, Random& random) {
    for (int i = -2; i <= 2; ++i)
        drawBlade(cr, {i * 0.7, 0}, {i * 2.2, -random.range(3, 8)}, 0.6, light.ink().alpha(0.65));
    // About three tufts in ten go on to get flowers, three of a single colour.
    if (random.chance(0.7)) return;
    for (int i = -1; i <= 1; ++i) circle(cr, {i * 3.0, -random.range(6, 10)}, 1.1);
    fill(cr, light.wash(random.pick(std::array{kVermilion, kGold, kIndigo})));
}

}  // namespace art
