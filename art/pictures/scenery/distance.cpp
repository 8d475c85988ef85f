/*
 * Paints the backdrop of the landscape for a requested stretch, and strings of lanterns by a
 * separate call. drawDistance works from back to front: sky, stars and fireworks or else birds,
 * far mountains, mist, near mountains, meadow. Repeated features go through along(), which seeds
 * their chance from the place they belong to and not from the stretch asked for, so two
 * neighbouring calls draw the same mountain on both sides of their border. The number and order of
 * draws from `random` are therefore part of the picture: an extra draw changes whatever follows it
 * at that place.
 */
#include "scenery/distance.h"

#include "figures/brush.h"
#include "scenery/landmarks.h"
#include "scenery/scroll_mount.h"

namespace art {
namespace {

constexpr double kHeight = 200;
constexpr double kHorizon = 128;
// The widest case is a mist band, which may start 50 from its place and run 130 further, 180 in
// all. Raise this before a feature grows past it, or its end is cut off at a border.
constexpr double kOverhang = 200;  // no feature reaches further from its place

// Calls `draw` once in every `spacing` of the stretch, with the origin there and chance that belongs to that place.
void along(cairo_t* cr, double from, double to, int spacing, const std::function<void(Random&)>& draw) {
    // Starts at the last place at or before from - 200. From 0 with a spacing of 127 that is
    // floor(-1.57) = -2, so x = -254.
    for (int i = static_cast<int>(std::floor((from - kOverhang) / spacing)); i * spacing < to + kOverhang; ++i) {
        // Spacing is part of the seed so that layers differ at the same index: place 3 gives 3154
        // for the far mountains and 3124 for the near ones.
        Random random(i * 1009 + spacing);
        const Saved placed(cr, {1.0 * i * spacing, 0});
        draw(random);
    }
}

void drawFirework(cairo_t* cr, Random& random) {
    const Point centre = random.within({0, 36, 80, 26});
    const double radius = random.range(20, 34);
    const Color color = hsv(random.range(0, 360), 0.6, 1);
    glowSpot(cr, centre, radius * 1.4, color.alpha(0.35));
    for (int i = 0; i < 48; ++i) {
        const double reach = radius * (i % 2 == 0 ? 1 : 0.62);
        const Point spark = polar(centre, reach, i * 7.5) + Point{0, 2};
        const Color tone = i % 2 == 0 ? color : rgb(0xfff0b8);
        brushStroke(cr, openCurve({polar(centre, reach * 0.3, i * 7.5), polar(centre, reach * 0.7, i * 7.5), spark}),
                    0.6, tone, {0.05, 1});
        circle(cr, spark, 0.8);
        fill(cr, tone.lighter(0.5));
    }
}

void drawBirds(cairo_t* cr, Light light, Random& random) {
    const Point leader = random.within({0, 28, 120, 24});
    for (int i = 0; i < 5; ++i) {
        const Point at = leader + Point{i * 10.0, i * 3 + random.range(-3, 3)};
        for (const double side : {-1.0, 1.0})
            brushStroke(cr, openCurve({at, at + Point{side * 1.8, -1.8}, at + Point{side * 4.5, -2}}), 0.8, light.ink(),
                        {1, 0.1});
    }
}

void drawMountain(cairo_t* cr, Light light, Random& random, double tallest, Color color) {
    const double height = tallest * random.range(0.5, 1);
    const double half = random.range(55, 95);
    const double middle = random.range(-30, 30);
    std::vector<Point> outline;
    // Fifteen points from foot to foot. The rise is 0 at both ends, which puts the feet on the
    // horizon, and at most 1.06 in the middle: a height of 100 can crest at y = 22.
    for (int i = -7; i <= 7; ++i) {
        const double rise = std::pow(1 - std::abs(i) / 7.0, 1.1) * random.range(0.88, 1.06);
        outline.push_back({middle + half * i / 7, kHorizon - height * rise});
    }
    const Curve ridge = openCurve(outline);
    // This is the colour the sky has reached at the horizon, by day and by night, so the mountain
    // dissolves into it downwards.
    const Color mist = light.night ? rgb(0x6a3f7c) : kPaper;
    polygon(cr, ridge);
    fill(cr, vertical(kHorizon - height, kHorizon - 4, {{0, light.wash(color)}, {1, mist}}));
    const Color ink = light.ink().alpha(0.45);
    // Two points at either end are left out, since an inked foot would show through the mist.
    brushStroke(cr, openCurve({outline.begin() + 2, outline.end() - 2}), 0.9, ink, {0.05, 0.05});
    // The indices count on the fifteen points above, with the summit at 7. Slant runs from 5.1 at
    // point 4 to -3.9 at point 10, so the folds on both flanks lean inwards.
    for (int i = 4; i <= 10; ++i) {
        const Point crest = outline[i];
        const double fall = (kHorizon - crest.y) * random.range(0.3, 0.55);
        const double slant = (i - 7.4) * -1.5;
        brushStroke(cr, openCurve({crest, crest + Point{slant + 2, fall / 2}, crest + Point{slant * 1.4 - 2, fall}}),
                    0.7, ink.alpha(0.6));
        for (int tree = 0; tree < i % 3; ++tree) ellipse(cr, crest + Point{tree * 2.2, tree * 0.6 - 0.6}, 0.8, 1.8);
        fill(cr, ink);
    }
}

// Stays between y = 119.5 and 132.5. It depends on the absolute x alone, so the edge continues
// across a border.
double meadowEdge(double x) { return kHorizon - 2 + 4 * std::sin(x / 61) + 2.5 * std::sin(x / 23); }

void drawMeadow(cairo_t* cr, Light light, double from, double to) {
    // The margin of 2 keeps the side edges of the shape outside the stretch, even when its length
    // is not a whole number.
    moveTo(cr, {from - 2, kHeight});
    for (double x = from - 2; x <= to + 2; ++x) lineTo(cr, {x, meadowEdge(x)});
    lineTo(cr, {to + 2, kHeight});
    fill(cr,
         light.night
             ? vertical(kHorizon, kHeight, {{0, rgb(0x39406a)}, {0.6, rgb(0x9a6a5c)}, {1, rgb(0x4a3050)}})
             : vertical(kHorizon - 8, kHeight,
                        {{0, kPaper.mix(kMoss, 0.4)}, {0.4, kPaper.mix(kGold, 0.1)}, {1, kPaper.mix(kMoss, 0.22)}}));
    along(cr, from, to, 31, [&](Random& random) {
        const Point at = random.within({0, kHorizon + 8, 30, 62});
        const double width = random.range(20, 48);
        brushStroke(cr, openCurve({at, at + Point{width * 0.4, -2.5}, at + Point{width, 0.5}}), 0.8,
                    light.ink().alpha(0.35), {0.05, 0.05});
    });
    along(cr, from, to, 17, [&](Random& random) {
        // Tufts are rooted at y = 134 or lower, which is below the lowest dip of the meadow's
        // edge.
        const Saved placed(cr, random.within({0, kHorizon + 6, 17, 64}));
        drawTuft(cr, light, random);
    });
}

}  // namespace

void drawDistance(cairo_t* cr, Light light, double from, double to) {
    if (light.night) {
        cover(cr, vertical(0, kHorizon, {{0, rgb(0x0e1240)}, {0.55, rgb(0x2c2668)}, {1, rgb(0x6a3f7c)}}));
        along(cr, from, to, 4, [&](Random& random) {
            circle(cr, random.within({0, 0, 4, 90}), 0.4);
            fill(cr, kWhite.alpha(random.range(0.3, 1)));
        });
        along(cr, from, to, 105, [&](Random& random) { drawFirework(cr, random); });
    } else {
        cover(cr, vertical(0, 70, {{0, kPaper.mix(kGold, 0.22)}, {1, kPaper}}));
        along(cr, from, to, 410, [&](Random& random) { drawBirds(cr, light, random); });
    }
    along(cr, from, to, 127,
          [&](Random& random) { drawMountain(cr, light, random, light.night ? 70 : 100, rgb(0x6683a8)); });
    along(cr, from, to, 149, [&](Random& random) {
        const Point at = random.within({0, 14, 50, 80});
        drawMistBand(cr, {at.x, at.y, random.range(80, 130), 13},
                     light.night ? kBlossom.alpha(0.12) : kGold.lighter(0.35).alpha(0.6));
    });
    along(cr, from, to, 97, [&](Random& random) { drawMountain(cr, light, random, 48, rgb(0x4f8468)); });
    drawMeadow(cr, light, from, to);
}

void drawLanternStrings(cairo_t* cr, double from, double to) {
    constexpr int kSpan = 120;
    constexpr Light kNight{true};
    // The cord hangs at y = 4 at both ends and 20 in the middle, so neighbouring strings join up.
    const auto cord = [](double x) { return Point{x, 4 + 16 * std::sin(kPi * x / kSpan)}; };
    along(cr, from, to, kSpan, [&](Random&) {
        for (int x = 0; x <= kSpan; x += 4) lineTo(cr, cord(x));
        stroke(cr, kGold.darker(0.3), 0.5);
        for (int i = 0; i < 6; ++i) drawLantern(cr, kNight, cord(10 + i * 20), i % 2 == 0 ? kVermilion : rgb(0xffa53a));
    });
}

}  // namespace art
