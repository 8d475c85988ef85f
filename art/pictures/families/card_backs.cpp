// The layers behind a collected character, and the music player's disc.
#include <array>

#include "cards/scene.h"
#include "kit/kit.h"

namespace art {
namespace {

// Draws the pictures that go behind a collected animal (paper, washes, foils, a border and
// lightning) and a separate disc. addCardBacks pairs picture names with drawing functions. For
// foils and lightning the picture's number alone settles the look, since colour, pattern and
// random seed are all derived from it. The card drawings share kCard as their outline and kFocus
// as the point that glows, rays and bolts spread from. Where a drawing is clipped to the card, the
// clip comes first and holds to its end.
constexpr Size kSize{cards::kCardSide, cards::kCardSide};
constexpr Rect kSheet{0, 0, kSize.width, kSize.height};
constexpr Rect kCard = kSheet.inset(3);
constexpr double kCorner = 26;
constexpr Point kFocus{320, 390};  // behind the animal

// The clip stays in force for the caller, so whatever is drawn afterwards is cut to the card too.
// The corner radius shrinks by half the inset: at inset 15 it is 26 - 7.5 = 18.5.
void clipToCard(cairo_t* cr, double inset = 0) {
    roundedRect(cr, kCard.inset(inset), kCorner - inset / 2);
    cairo_clip(cr);
}

// The ink is 15 wide and the band over it 10, so 2.5 of ink shows on either side. The inner edge
// lies 14.5 inside kCard, which is why drawLightning clips at 15.
void drawFrame(cairo_t* cr, const Paint& band) {
    roundedRect(cr, kCard.inset(7), kCorner - 5);
    stroke(cr, kInk, 15);
    roundedRect(cr, kCard.inset(7), kCorner - 5);
    stroke(cr, band, 10);
}

// The game's red title needs a calm, pale ground.
void drawTitleMist(cairo_t* cr) {
    cover(cr, vertical(0, 200, {{0, kWhite.alpha(0.8)}, {0.6, kWhite.alpha(0.65)}, {1, kWhite.alpha(0)}}));
}

void drawPaper(cairo_t* cr) {
    clipToCard(cr);
    cover(cr, radial(kFocus, 480, {{0, kPaper.lighter(0.55)}, {1, kPaper}}));
    paperGrain(cr, kCard, 1, 1.3);
}

void drawWash(cairo_t* cr, Color color) {
    clipToCard(cr);
    cover(cr, vertical(60, 640, {{0, color.lighter(0.85).alpha(0.7)}, {1, color.lighter(0.25).alpha(0.8)}}));
    circle(cr, kFocus, 235);
    fill(cr, kWhite.alpha(0.38));
    // Some of these bars run off the card, such as the one from x = 470 to 680; the clip trims
    // them.
    for (Rect mist : {Rect{-30, 205, 190, 26}, {40, 240, 150, 22}, {470, 290, 210, 26}, {520, 255, 140, 22}}) {
        roundedRect(cr, mist, mist.h / 2);
        fill(cr, color.alpha(0.25));
    }
}

void drawBorder(cairo_t* cr) {
    drawFrame(cr, kIndigo);
    roundedRect(cr, kCard.inset(20), kCorner - 14);
    stroke(cr, kGold.darker(0.1), 2);
    for (Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        star(cr, kCard.inset(20).at(corner.x, corner.y), 4, 14, 7, 45);
        fillAndStroke(cr, kGold, kInk, 1.5);
    }
}

// Calls `tile` at each point of a grid whose odd rows are shifted by half a step.
void tiled(Point step, const std::function<void(Point)>& tile) {
    // Row -1 is shifted as well, because -1 % 2 is -1, which counts as true. Rows go on below the
    // sheet for tiles that reach upwards: with a step of 26 the last one is row 26 at y = 676,
    // where a circle of radius 48 still rises to 628.
    for (int row = -1; (row - 2) * step.y < kSheet.h; ++row) {
        for (double x = row % 2 ? -step.x / 2 : 0; x < kSheet.w + step.x; x += step.x) tile({x, row * step.y});
    }
}

void drawWaves(cairo_t* cr, Color deep) {
    tiled({96, 26}, [&](Point at) {
        // The radii fall from 48 to 8, so a smaller ring must come after the larger one it lies
        // on. Rows are only 26 apart and drawn downwards, so the next row hides the lower part of
        // these circles and leaves scales.
        for (int ring = 0; ring < 6; ++ring) {
            circle(cr, at, 48 - ring * 8);
            fill(cr, ring % 2 ? deep.lighter(0.7) : deep);
        }
    });
}

void drawHempLeaves(cairo_t* cr, Color deep) {
    // kThird is the distance from a corner of an equilateral triangle to its centre, and 1.5 times
    // that is the triangle's height. For a side of 104 they are about 60 and 90, so the tiles
    // stand on the corners of a triangular grid.
    constexpr double kSide = 104, kThird = kSide / std::numbers::sqrt3;
    tiled({kSide, kThird * 1.5}, [&](Point at) {
        for (int degrees = 0; degrees < 360; degrees += 60) {
            polygon(cr, {at, polar(at, kSide, degrees), polar(at, kThird, degrees + 30)});
            // The opacity is 0, 60/170 or 120/170, so about 0, 0.35 or 0.71, and slivers on
            // opposite sides of the point match.
            fillAndStroke(cr, deep.alpha(degrees % 180 / 170.0), kWhite.alpha(0.8), 2);
        }
    });
}

void drawLinkedRings(cairo_t* cr, Color deep) {
    // Rings in one row just touch, while those in neighbouring rows overlap, and the translucent
    // fill is deeper where they do.
    tiled({100, 50}, [&](Point at) {
        circle(cr, at, 50);
        fillAndStroke(cr, deep.alpha(0.42), kWhite.alpha(0.85), 3);
    });
}

void drawSunburst(cairo_t* cr, Color deep) {
    // The 24 rays, with gaps as wide as themselves, form one path for a single fill. A reach of
    // 560 passes the card's farthest corners, about 504 from kFocus.
    for (int degrees = 0; degrees < 360; degrees += 15) sector(cr, kFocus, 0, 560, degrees, degrees + 7.5);
    fill(cr, deep);
}

void drawPrisms(cairo_t* cr, Color deep) {
    tiled({128, 64}, [&](Point at) {
        for (int facet = 0; facet < 4; ++facet) {
            polygon(cr, {at, polar(at, 64, facet * 90), polar(at, 64, facet * 90 + 90)});
            // Facets go clockwise from the lower right one, so the upper left is palest and the
            // diamond seems lit from there.
            fill(cr, deep.alpha(std::array{1.0, 0.55, 0.05, 0.35}[facet]));
        }
    });
}

void drawTortoiseshell(cairo_t* cr, Color deep) {
    constexpr double kRadius = 50;
    tiled({kRadius * std::numbers::sqrt3, kRadius * 1.5}, [&](Point at) {
        // Equal outer and inner radii turn a three-pointed star into a hexagon. Drawing it 5
        // smaller than the grid's radius leaves the gaps between the plates.
        star(cr, at, 3, kRadius - 5, kRadius - 5);
        fill(cr, deep);
        star(cr, at, 3, kRadius - 17, kRadius - 17);
        stroke(cr, kWhite.alpha(0.7), 3);
        sparkle(cr, at, 17);
        fill(cr, kWhite.alpha(0.85));
    });
}

// The order is part of the picture numbers: each pattern owns a run of five, one for each metal,
// so the waves are foils 0 to 4.
constexpr std::array kFoilPatterns{drawWaves,    drawHempLeaves, drawLinkedRings,
                                   drawSunburst, drawPrisms,     drawTortoiseshell};
constexpr std::array kFoilMetals{rgb(0xeab830), rgb(0x9fb0c8), rgb(0xf08fb4), rgb(0x55c4b4), rgb(0xa08cf0)};

// The remainder picks the metal and the quotient the pattern: number 17 gives metal 2 and pattern
// 3, the sunburst. The number must stay below 30, or the pattern index runs past its array.
void drawFoil(cairo_t* cr, int number) {
    const Color metal = kFoilMetals[number % kFoilMetals.size()];
    clipToCard(cr);
    cover(cr, metal.lighter(0.7));
    kFoilPatterns[number / kFoilMetals.size()](cr, metal);

    constexpr int kBands = 12;
    Stops sheen;
    for (int band = 0; band <= kBands; ++band) {
        // The number shifts the hues, so foils of one metal differ in sheen: for number 3, band 5
        // has hue (141 + 275) % 360 = 56. Bands 1, 4, 7 and 10 are white instead.
        const Color rainbow = hsv((number * 47 + band * 55) % 360, 0.55, 1).alpha(0.25);
        sheen.push_back({1.0 * band / kBands, band % 3 == 1 ? kWhite.alpha(0.6) : rainbow});
    }
    cover(cr, linear({0, 60}, {640, 580}, sheen));
    glowSpot(cr, kFocus, 300, kWhite.alpha(0.7));
    drawTitleMist(cr);

    // Seeding with the number gives a foil the same glints whenever it is drawn. They come after
    // the title mist, which would otherwise dull them.
    Random random(number);
    for (int glint = 0; glint < 26; ++glint) {
        const Point at = random.within(kCard);
        sparkle(cr, at, random.range(6, 20));
    }
    fill(cr, kWhite);
    drawFrame(cr, linear({0, 0}, {640, 640}, goldStops()));
}

// Adds a jagged line to the path, with forks that fork less in their turn.
void traceBolt(cairo_t* cr, Random& random, Point from, double heading, int steps) {
    for (int step = 0; step < steps; ++step) {
        // The swerve changes side at each step and is measured from the bolt's own heading, so the
        // line zigzags without curling away.
        const double swerve = random.range(12, 48) * (step % 2 ? 1 : -1);
        const Point to = polar(from, random.range(22, 48), heading + swerve);
        line(cr, from, to);
        // A fork gets a third of the steps that are left, rounded down, which ends the recursion:
        // 11 steps allow a fork of 3, that one a fork of 1, and that one none.
        if (random.chance(0.25)) traceBolt(cr, random, to, heading + swerve, (steps - step) / 3);
        from = to;
    }
}

void drawLightning(cairo_t* cr, int number) {
    constexpr std::array kGlows{rgb(0xffb400), rgb(0x2f9bff), rgb(0xff4fa0), rgb(0x9a55ff), rgb(0x19c9a0)};
    const Color glow = kGlows[number % kGlows.size()];
    const int bolts = 5 + number % 4;
    clipToCard(cr, 15);
    cairo_push_group(cr);
    withGlow(cr, glow, 11, [&](cairo_t* layer) {
        Random random(number);
        // The bolts fan out from behind the animal.
        for (int bolt = 0; bolt < bolts; ++bolt) {
            // Headings run from -48 to 228 degrees by way of straight down, leaving a gap at the
            // top. With 5 bolts they are -48, 21, 90, 159 and 228, before up to 9 degrees of
            // scatter.
            const double heading = -48 + 276.0 * bolt / (bolts - 1) + random.range(-9, 9);
            traceBolt(layer, random, polar(kFocus, 70, heading), heading, 11);
        }
        cairo_set_source_rgb(layer, glow.r, glow.g, glow.b);
        cairo_set_line_width(layer, 8);
        // The path is kept so that the white core can follow the same bolts.
        cairo_stroke_preserve(layer);
        stroke(layer, kWhite, 4);
    });
    // They die away towards the title.
    cairo_pop_group_to_source(cr);
    // The group becomes the source first, and the mask then lets through nothing above y = 90 and
    // everything below 190.
    cairo_mask(cr, vertical(90, 190, {{0, kClear}, {1, kBlack}}).pattern());
}

void drawDiscLabel(cairo_t* cr, Point centre) {
    circle(cr, centre, 150);
    fillAndStroke(cr, kIndigo, kGold, 6);
    for (double side : {-100, 100}) star(cr, centre + Point{side, 0}, 5, 24, 11);
    fill(cr, kBlossom);
    drawText(cr, "Plovik", boxAround(centre - Point{0, 84}, 180, 56));
    drawText(cr, "♪ ♪ ♪", boxAround(centre + Point{0, 88}, 160, 54), {.fill = {{0, kGold}}});
    circle(cr, centre, 44);
    fillAndStroke(cr, vertical(centre.y - 44, centre.y + 44, chromeStops()), kInk, 2);
    // The hole comes last, since it has to go through all that was drawn there before.
    circle(cr, centre, 24);
    erase(cr);
}

void drawDisc(cairo_t* cr) {
    constexpr Point kCentre{300, 300};
    constexpr double kRadius = 294;
    constexpr int kSteps = 24;
    Stops shimmer;
    for (int step = 0; step <= kSteps; ++step) {
        // The steps make two equal halves, each with seven hues and then five alternating greys.
        // Step 24 has phase 0 again, so the colours meet without a seam.
        const int phase = step % (kSteps / 2);
        shimmer.push_back(
            {1.0 * step / kSteps, phase < 7 ? hsv(phase * 48, 0.55, 1) : rgb(phase % 2 ? 0xf4f6fa : 0xaab3c2)});
    }
    circle(cr, kCentre, kRadius);
    fillAndStroke(cr, conic(kCentre, kRadius + 4, shimmer), kInk, 5);
    for (double radius = 166; radius < kRadius - 6; radius += 12) circle(cr, kCentre, radius);
    stroke(cr, kWhite.alpha(0.35), 1.5);
    drawDiscLabel(cr, kCentre);
}

void addCardBacks(Pictures& pictures) {
    constexpr std::array kWashes{rgb(0xf0705a), rgb(0xf5a03c), rgb(0xf2d23c), rgb(0x7fc05a),
                                 rgb(0x45bfb0), rgb(0x5aa2ea), rgb(0x9d80dc), rgb(0xf285b0)};
    constexpr int kFoils = kFoilPatterns.size() * kFoilMetals.size(), kLightnings = 14;

    pictures.add("BBAK0_NRM1_00", kSize, drawPaper);
    pictures.add("BBAK2_FIL1_00", kSize, drawBorder);
    for (int i = 0; i < std::ssize(kWashes); ++i) {
        pictures.add("BBAK1_COL1_" + padded(i, 2), kSize, [color = kWashes[i]](cairo_t* cr) { drawWash(cr, color); });
    }
    // The lambdas hold their own copy of the number, so they can run after this method has
    // returned.
    for (int i = 0; i < kFoils; ++i) {
        pictures.add("BBAK0_SLV1_" + padded(i, 2), kSize, [i](cairo_t* cr) { drawFoil(cr, i); });
    }
    for (int i = 1; i <= kLightnings; ++i) {
        pictures.add("BBAK2_INA_" + padded(i, 2), kSize, [i](cairo_t* cr) { drawLightning(cr, i); });
    }
    pictures.add("CD_IMAGE_2_600x600", {600, 600}, drawDisc);
}

const Family kCardBacks("card_backs", addCardBacks);

}  // namespace
}  // namespace art
