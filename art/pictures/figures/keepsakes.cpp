/*
 * Draws small hand-held objects, each in its own coordinates near the origin and rising from there
 * into negative y, so the caller's pen decides place, size and tilt. Every function paints back to
 * front, and later shapes hide the joints and loose ends of earlier ones. Stems, leaves and
 * flowers come from three shared helpers, and nothing is kept between calls.
 */
#include "figures/keepsakes.h"

namespace art::keepsake {
namespace {

constexpr Color kLeaf = rgb(0x4fae4e);
constexpr Color kVein = rgb(0x2a7440);
constexpr Color kCane = rgb(0xe0b469);
constexpr Color kRice = rgb(0xfffdf6);
constexpr Color kGilt = rgb(0xffd64f);
const Finish kSlight{.shade = 1.3};

void rod(const Pen& pen, const std::vector<Point>& through, double radius, Color color) {
    // The shading grows with the thickness: a radius of 2.3 gets 1.38. Two points side by side
    // give a crossbar instead of a stick.
    pen.paint({tube(openCurve(through), {radius, radius})}, color, {.shade = radius * 0.6});
}

void leaf(const Pen& pen, Point root, double degrees, double length, double width) {
    // The leaf is modelled along the x axis from its root, then turned: -35 degrees points up and
    // to the right. The vein stops at 80% of the length, short of the tip.
    pen.placed(root, degrees, 1, [&] {
        pen.paint(
            {closedCurve({{0, 0}, {0, 0}, {length * 0.4, -width}, {length, 0}, {length, 0}, {length * 0.4, width}})},
            kLeaf, kSlight);
        pen.line({{1, 0}, {length * 0.8, 0}}, 0.6, kVein);
    });
}

void blossom(const Pen& pen, Point centre, double radius, Color color) {
    // Five petals, at -90, -18, 54, 126 and 198 degrees; 270 is excluded because it would repeat
    // the first. Each is centred at 0.58 with a half-length of 0.42, so the flower reaches exactly
    // its radius.
    for (int degrees = -90; degrees < 270; degrees += 72)
        pen.wash(oval(polar(centre, radius * 0.58, degrees), radius * 0.42, radius * 0.36, degrees), color);
    // Covers the petals' inner ends, which begin at 0.16 of the radius.
    pen.wash(oval(centre, radius * 0.26, radius * 0.26), kGilt);
}

}  // namespace

void peach(const Pen& pen) {
    pen.paint({closedCurve({{1, -26}, {1, -26}, {10, -18}, {10, -6}, {0, -2}, {-10, -6}, {-10, -18}})}, rgb(0xffc4a8),
              {.markings = [&] {
                  pen.wash(oval({4, -21}, 12, 11), rgb(0xff8496));
              }});
    pen.line({{1, -24}, {-3.5, -15}, {-2, -5}}, 0.8);
    leaf(pen, {0, -3}, -12, 14, 3);
    // 192 is the mirror image of -12, so the leaves spread evenly, the left one a little shorter.
    leaf(pen, {0, -3}, 192, 12, 3);
}

void lotusLeaf(const Pen& pen) {
    // The stem runs up to -25, behind the leaf blade, which is painted next and hides its end.
    rod(pen, {{-1, 9}, {0, -12}, {0, -25}}, 1.3, kLeaf);
    pen.placed({2, -28}, 0, 0.72, [&] {
        pen.paint(
            {closedCurve(
                {{-27, 5}, {-16, -6}, {0, -10}, {16, -6}, {25, 5}, {15, 6}, {7, 9}, {-3, 6.5}, {-13, 9}, {-19, 6}})},
            rgb(0x2f9e78), {.markings = [&] {
                // The veins fan out from one point. Each middle point lies at 62% of the final x,
                // 12.4 for 20, which bends the vein.
                for (const double x : {-22.0, -11.0, 0.0, 10.0, 20.0})
                    pen.line({{0, -9}, {x * 0.62, -3}, {x, 6}}, 0.8, rgb(0xa5e3b0));
            }});
    });
}

void fish(const Pen& pen) {
    constexpr Color kBream = rgb(0xf0604d);
    // Tail and fin come first, so that the body covers where they attach. The fish hangs head up,
    // with its tail at the origin.
    pen.paint({closedCurve({{0, -6}, {0, -6}, {8, 7}, {8, 7}, {0, 4.5}, {-8, 7}, {-8, 7}}), oval({-8, -18}, 4, 9)},
              kBream.darker(0.12), kSlight);
    pen.paint({closedCurve({{0, -1}, {8.5, -14}, {7, -28}, {0, -34}, {-8, -26}, {-7.5, -13}})}, kBream,
              {.markings = [&] {
                  pen.wash(oval({9, -17}, 6, 17), rgb(0xffdccb));
                  for (const Point at : {Point{-4, -17}, {1, -17}, {-2, -12}})
                      pen.line({at + Point{-2, 0}, at + Point{0, 1.8}, at + Point{2, 0}}, 0.6, kRice);
              }});
    pen.line({{-6, -23}, {0, -20.5}, {7, -23}}, 0.7);
    pen.wash(oval({-1, -27}, 2.6, 2.6), kRice);
    pen.wash(oval({-0.8, -27}, 1.5, 1.5), kFigureInk);
}

void writingBrush(const Pen& pen) {
    rod(pen, {{0, 12}, {0, -18}}, 2.3, kCane);
    pen.paint({closedCurve({{0, -17}, {5.5, -24}, {3, -33}, {4, -41}, {4, -41}, {-3.5, -33}, {-5.5, -23}})}, kRice,
              {.markings = [&] {
                  // The ink spot reaches down to -27, so only the tip of the tuft, which starts at
                  // -17, looks dipped.
                  pen.wash(oval({1, -37}, 9, 10), kIndigo);
              }});
    // The ring comes last to hide the joint between handle and tuft.
    rod(pen, {{-2, -17}, {2, -17}}, 1.7, kGilt);
}

void mapleSprig(const Pen& pen) {
    constexpr Point kHeart{0, -17};
    rod(pen, {{1, 6}, kHeart}, 0.8, rgb(0x9c3a22));
    Shape lobes;
    for (const double degrees : {-95.0, -48.0, 0.0, 48.0, 95.0}) {
        // Side lobes are shorter: 19 in the middle, about 16.1 at 48 degrees and 13.3 at 95. The
        // lobes are collected into one shape and painted together.
        const double reach = 19 - std::abs(degrees) * 0.06;
        lobes.push_back(
            warped(closedCurve({{0, 2}, {3.8, -reach * 0.5}, {0, -reach}, {0, -reach}, {-3.8, -reach * 0.5}}),
                   [&](Point p) { return kHeart + turned(p, degrees); }));
    }
    pen.paint(lobes, rgb(0xea3d2a), kSlight);
    // Gives veins at -185, -137, -89, -41 and 7 degrees, each within 2 degrees of its lobe's axis,
    // since a lobe with no turn points to -90.
    for (int degrees = -185; degrees < 20; degrees += 48) pen.line({kHeart, polar(kHeart, 11, degrees)}, 0.6, kGilt);
}

void riceBall(const Pen& pen) {
    pen.paint({closedCurve({{-3, -24}, {3, -24}, {12.5, -8}, {10, -2}, {-10, -2}, {-12.5, -8}})}, kRice,
              {.markings = [&] {
                  // The band runs on to y = 4, past the bottom edge at -2, so that no rice shows
                  // beneath it.
                  pen.wash(tube(openCurve({{0, -7}, {0, 4}}), {5.5, 5.5}), rgb(0x26463c));
                  pen.wash(oval({0, -17.5}, 2.3, 2.3), rgb(0xe0405a));
              }});
}

void dumplings(const Pen& pen) {
    rod(pen, {{0, 7}, {0, -39}}, 0.8, kCane);
    double y = -11;
    // The centres lie at -11, -21 and -31. A step of 10 is less than the height of 11.4, so each
    // dumpling slightly overlaps the one below.
    for (const Color color : {rgb(0x9bd06e), kRice, rgb(0xff9db5)}) {
        pen.paint({oval({0, y}, 6.2, 5.7)}, color, {.shade = 1.8});
        pen.wash(oval({2, y - 2.3}, 1.7, 1.1, 30), kWhite.alpha(0.7));
        y -= 10;
    }
}

void bamboo(const Pen& pen) {
    leaf(pen, {0, -30}, -35, 18, 2.8);
    leaf(pen, {0, -36}, -125, 18, 2.8);
    leaf(pen, {0, -36}, -70, 19, 2.8);
    // Painted after the leaves, so the cane covers their roots.
    rod(pen, {{0, 14}, {0, -36}}, 2.6, rgb(0x8fd05c));
    for (const double y : {7.0, -10.0, -24.0}) pen.line({{-3.6, y}, {0, y + 0.8}, {3.6, y}}, 1, kFigureInk, {0.7, 0.7});
}

void gourd(const Pen& pen) {
    rod(pen, {{0, -26}, {0, -31}}, 1.8, rgb(0x8a4a26));
    // The two ovals overlap between -17.5 and -15.1 and form the waist, where the cord is tied.
    pen.paint({oval({0, -8}, 10, 9.5), oval({0, -21.5}, 6.4, 6.4)}, rgb(0xf5b63a));
    pen.wash(oval({4.5, -11}, 2, 3, -30), kWhite.alpha(0.6));
    rod(pen, {{-5, -16.5}, {2, -16}, {8, -17}, {13, -11}}, 1, kVermilion);
}

void roundFan(const Pen& pen, Color color) {
    constexpr Point kCentre{0, -22};
    rod(pen, {{0, 7}, {0, -12}}, 1.4, kCane);
    pen.paint({oval(kCentre, 14.5, 14)}, color, {.markings = [&] {
                  blossom(pen, kCentre + Point{0, -1.5}, 9.5, kRice);
                  pen.wash(oval({0, -6}, 8, 5.5), kCane);
              }});
}

void foldingFan(const Pen& pen, Color color) {
    constexpr double kRadius = 28;
    // The span of 98 degrees is exactly seven pleats of 14. Keep it a multiple of the pleat, or
    // the edge will stop short of the last rib.
    constexpr int kFirstRib = -122, kLastRib = -24, kPleat = 14;
    std::vector<Point> edge{{0, 2}, {0, 2}};
    for (int degrees = kFirstRib; degrees <= kLastRib; degrees += kPleat)
        edge.insert(edge.end(), 2, polar({0, 0}, kRadius, degrees));
    pen.paint(
        {closedCurve(edge)}, kRice,
        {.shade = 0, .markings = [&] {
             pen.wash(oval({5.5, -18.5}, 6.2, 6.2), color);
             pen.wash(oval({0, 0}, 10.5, 10.5), color.darker(0.25));
             // Stops before the last rib, so there is one shadow per pleat, a quarter of the way
             // in. Dividing by 4.0 keeps the 3.5 degrees that integer division would cut to 3.
             for (int degrees = kFirstRib; degrees < kLastRib; degrees += kPleat) {
                 pen.line({{0, 0}, polar({0, 0}, kRadius, degrees + kPleat / 4.0)}, 2.4, color.alpha(0.16), {0, 1});
             }
         }});
}

void lantern(const Pen& pen, Color color) {
    rod(pen, {{0, 8}, {0, -12}}, 1.3, kCane);
    // The caps precede the paper, which overlaps their inner edges.
    for (const double y : {-9.0, -36.0}) rod(pen, {{-4.5, y}, {4.5, y}}, 2, rgb(0x453838));
    pen.paint({closedCurve({{-6, -35}, {6, -35}, {11.5, -22.5}, {6, -10}, {-6, -10}, {-11.5, -22.5}})}, color,
              {.markings = [&] {
                  pen.wash(oval({1, -23}, 8, 10), kGilt.alpha(0.4));
                  // Six hoops, from -32 to -12. They reach 12 to each side, just past the paper's
                  // widest 11.5, and lie under the blossom.
                  for (double y = -32; y < -11; y += 4)
                      pen.line({{-12, y}, {0, y + 1.2}, {12, y}}, 0.4, kFigureInk.alpha(0.35));
                  blossom(pen, {0.5, -22.5}, 6.5, kRice);
              }});
}

}  // namespace art::keepsake
