// Lightning, the face in the thundercloud, and television noise.
#include "figures/brush.h"
#include "kit/kit.h"

namespace art {
namespace {

// Draws storm effects from seeded random numbers: forked lightning bolts, an angry face in a ring
// of cloud puffs, and grey noise. jagged makes the broken lines, drawBolt strokes them in layers,
// and addStorm supplies end points, colours and seeds. Since each drawing makes its Random from a
// fixed seed, the order of random draws is part of the picture: an extra draw early on reshapes
// what follows.
constexpr Size kSize{640, 640};
constexpr int kBolts = 8;

// A jagged line, made by pushing the middle of every piece aside, again and again.
Curve jagged(Point from, Point to, Random& random) {
    // Each pass doubles the pieces, so five passes turn one piece into 32 and leave 33 points. The
    // two ends never move.
    Curve points{from, to};
    for (int pass = 0; pass < 5; ++pass) {
        Curve finer{from};
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point step = points[i] - points[i - 1];
            // The middle is pushed at right angles by at most a fifth of the piece's length, so
            // the kinks get finer with each pass.
            finer.push_back(lerp(points[i - 1], points[i], 0.5) + turned(step, 90) * random.range(-0.2, 0.2));
            finer.push_back(points[i]);
        }
        points = std::move(finer);
    }
    return points;
}

void drawBolt(cairo_t* cr, Point from, Point to, double width, Color glow, int seed) {
    withGlow(cr, glow, width * 3, [&](cairo_t* c) {
        // Seeding inside the callback gives the same bolt however often the callback runs.
        Random random(seed);
        const Curve bolt = jagged(from, to, random);
        for (int fork = 1; fork <= 4; ++fork) {
            // Forks start at points 5, 10, 15 and 20 of 33. With four passes in jagged there would
            // be 17 points, and the last index would overrun.
            const Point root = bolt[fork * 5];
            const Point reach = turned(to - from, fork % 2 == 0 ? 28 : -28) * random.range(0.15, 0.3);
            polyline(c, jagged(root, root + reach, random));
            stroke(c, glow.lighter(0.6), width / 3);
        }
        // The bolt comes after its forks to cover their roots. The path is built twice because
        // stroking uses it up: a wide coloured line, then a white core half as wide.
        polyline(c, bolt);
        stroke(c, glow, width * 1.6);
        polyline(c, bolt);
        stroke(c, kWhite, width * 0.8);
    });
}

void drawCloudFace(cairo_t* cr, int frame) {
    constexpr Point kCentre{320, 290};
    constexpr Color kCloud = rgb(0x8792b8);
    const auto billow = [&](Point at, double radius) {
        circle(cr, at, radius);
        fill(cr, radial(at, radius, at - Point{10, 24}, {{0, kCloud.lighter(0.35)}, {1, kCloud.darker(0.3)}}));
    };
    for (int i = 0; i < 14; ++i) {
        // The puffs are 360 / 14, about 26, degrees apart and turn by 3 degrees a frame. The unit
        // circle is then stretched into an ellipse.
        const Point on = polar({}, 1, i * 360.0 / 14 + frame * 3);
        billow(kCentre + Point{on.x * 205, on.y * 135}, 62 + i % 3 * 11);
    }
    blurred(cr, 24, [&](cairo_t* c) {
        ellipse(c, kCentre, 205, 140);
        fill(c, kCloud);
    });
    withGlow(cr, rgb(0xffd83a), 16, [&](cairo_t* c) {
        for (const double side : {-1.0, 1.0}) {
            // One eye and brow are drawn about the face's centre and mirrored by the scale of -1;
            // the state is restored for each side.
            const Saved mirrored(c, kCentre);
            cairo_scale(c, side, 1);
            path(c, "M 28 -14 L 132 -54 C 130 6 62 20 28 -14 Z");
            fill(c, rgb(0xfff6b8));
            circle(c, {78, -18}, 12);
            fill(c, kInk);
            brushStroke(c, openCurve({{18, -30}, {80, -62}, {152, -80}}), 20, kInk);
        }
        // A zigzag mouth of seven points. The odd points drop by 2 a frame, from 76 to 92 at frame
        // 8, so the teeth lengthen.
        for (int i = -3; i <= 3; ++i) lineTo(c, kCentre + Point{i * 24.0, i % 2 == 0 ? 58.0 : 76.0 + frame * 2});
        stroke(c, kInk, 10);
    });
}

void drawNoise(cairo_t* cr, int seed) {
    Random random(seed);
    for (int y = 0; y < 320; ++y) {
        // One brightness for a whole row gives the noise its horizontal streaks.
        const double brightness = random.range(0.7, 1);
        for (int x = 0; x < 240; x += 2) {
            rectangle(cr, {1.0 * x, 1.0 * y, 2, 1});
            fill(cr, kBlack.lighter(random.unit() * brightness));
        }
    }
}

void addStorm(Pictures& pictures) {
    for (int i = 1; i <= kBolts; ++i) {
        // For i = 1 the left bolt runs from (190, 40) to (90, 600), and the right one is mirrored
        // to (450, 40) and (550, 600).
        const Point from{220.0 - i % 3 * 30, 40};
        const Point to{70.0 + i * 20, 600};
        pictures.add("THUNDER_LFT_" + padded(i, 2), kSize,
                     [=](cairo_t* cr) { drawBolt(cr, from, to, 6, rgb(0x7ab8ff), i); });
        pictures.add("THUNDER_RIG_" + padded(i, 2), kSize, [=](cairo_t* cr) {
            // Adding kBolts gives seeds 9 to 16, so no right bolt repeats the shape of a left one.
            drawBolt(cr, {640 - from.x, from.y}, {640 - to.x, to.y}, 6, rgb(0xb49aff), kBolts + i);
        });
    }
    // Frames start at 0, so there is one more face than there are bolts on a side.
    for (int i = 0; i <= kBolts; ++i)
        pictures.add("THUNDER_FACE_" + padded(i, 2), kSize, [=](cairo_t* cr) { drawCloudFace(cr, i); });
    for (int i = 1; i <= 4; ++i)
        pictures.add("EFF_SUNAARASHI_" + padded(i, 2), {240, 320}, [=](cairo_t* cr) { drawNoise(cr, i); });
    pictures.add("INAZUMA_Y_and_W_01", {640, 1136}, [](cairo_t* cr) {
        drawBolt(cr, {420, 0}, {240, 1136}, 14, rgb(0xffd820), 3);
    });
}

const Family kStorm("storm", addStorm);

}  // namespace
}  // namespace art
