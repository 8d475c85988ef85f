/*
 * Dresses a figure in layers that are drawn by separate calls, so that body, limbs and head can be
 * painted between them. The outfit picks what each call draws, and calls that do not concern it
 * return without drawing. Garment points are written for an upright body of average girth and pass
 * through the skeleton's onBody, which makes the cloth lean and bend with the pose; sleeves and
 * legs follow the bones instead. Details go in as markings of the garment, which clips them to its
 * outline.
 */
#include "figures/wardrobe.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr Color kLinen = rgb(0xfffaf0);
constexpr Color kGoldThread = rgb(0xf2c548);
constexpr Color kNavy = rgb(0x27335c);

// Used when the figure names no trim of its own. Outfits without a case here get gold, which the
// cape shows as its clasp.
Color usualTrim(Outfit outfit) {
    if (outfit == Outfit::Suit) return rgb(0xd9381e);
    return outfit == Outfit::Happi || outfit == Outfit::Shirt ? kNavy : kGoldThread;
}

}  // namespace

Wardrobe::Wardrobe(const Pen& pen, const Figure& figure, const Skeleton& skeleton)
    : pen_(pen),
      figure_(figure),
      skeleton_(skeleton),
      cloth_(figure.cloth),
      trim_(figure.trim.value_or(usualTrim(figure.outfit))) {}

void Wardrobe::drawBehind() const {
    const double wind = skeleton_.pose.wind;
    const Point nape = skeleton_.onBody({0, -31});
    if (figure_.outfit == Outfit::Cape) {
        // The cape swings backward with the wind, but at least as far as the body leans, so that
        // it stays behind the back. Run gives 2 + 62 * 0.9 = 57.8 degrees; in Fly the lean wins
        // with 78 over 64.
        pen_.placed(nape, std::max(2 + 62 * wind, skeleton_.pose.lean + 2), 1, [&] {
            // The points given twice are the two lower corners. Apart from its nape the cape does
            // not follow the body's bend.
            const Curve cape = closedCurve({{-11, -1},
                                            {-26, 17},
                                            {-36, 42},
                                            {-36, 42},
                                            {-20, 43},
                                            {-5, 48},
                                            {12, 44},
                                            {33, 43},
                                            {33, 43},
                                            {26, 17},
                                            {11, -1}});
            pen_.paint({cape}, cloth_, {.shade = 4});
            pen_.line({{-17, 14}, {-23, 27}, {-26, 39}}, 0.6);
        });
    }
    if (figure_.outfit == Outfit::Scarf) {
        // Two tails hang backward and down at different angles, and wind lifts both by up to 30
        // degrees. In Run they stand at -11 and 15.
        for (const double degrees : {-38.0, -12.0}) {
            pen_.placed(skeleton_.onBody({-9, -29}), degrees + 30 * wind, 1, [&] {
                pen_.paint({closedCurve({{0, 0}, {-10, -3}, {-22, 0}, {-22, 0}, {-11, 5}})}, cloth_, {.shade = 1.5});
            });
        }
    }
}

// The hem is a height on the upright body, where larger values lie lower. The cloth hangs 3 lower
// in the middle than at the sides, and anything that follows the hem has to allow for this.
Curve Wardrobe::jacket(double hem) const {
    return skeleton_.bodyShape({{-8, -35},
                                {-14.5, -24},
                                {-18, -9},
                                {-19.5, hem},
                                {-19.5, hem},
                                {0, hem + 3},
                                {19.5, hem},
                                {19.5, hem},
                                {18.7, -9},
                                {15, -24},
                                {8, -35}});
}

// The line is bent with the body first and the tube built around it afterwards, so the stripe
// keeps its width in every pose. The tube takes half widths.
void Wardrobe::stripe(const std::vector<Point>& through, double width, Color color) const {
    pen_.thinned(0.6).paint({tube(openCurve(skeleton_.bodyLine(through)), {width / 2, width / 2})}, color,
                            {.shade = 0});
}

// The height is that of the sash's middle: -8 with a width of 3.6 runs from -9.8 to -6.2. Both
// edges dip by 2 in the centre, as a band does around a round belly.
void Wardrobe::drawSash(double height, double width, Color color) const {
    const double top = height - width / 2, bottom = height + width / 2;
    pen_.thinned(0.8).paint({skeleton_.bodyShape({{-18, top},
                                                  {-18, top},
                                                  {1, top + 2},
                                                  {18.6, top},
                                                  {18.6, top},
                                                  {19, bottom},
                                                  {19, bottom},
                                                  {1, bottom + 2},
                                                  {-18.6, bottom},
                                                  {-18.6, bottom}})},
                            color, {.shade = 1.3});
}

// Only the centre is carried along by the body; the five petals are set around it on the canvas
// side of that step, so a bend never distorts the flower.
void Wardrobe::drawBlossom(Point at) const {
    const Point centre = skeleton_.onBody(at);
    for (int degrees = 0; degrees < 360; degrees += 72)
        pen_.wash(oval(centre + turned({1.7, 0}, degrees), 1.2, 1.2), cloth_.mix(kLinen, 0.8));
    pen_.wash(oval(centre, 0.8, 0.8), kGoldThread);
}

// Vest and Happi share this coat; the waves, the sash and its knot belong to Happi alone.
void Wardrobe::drawOpenCoat(double hem) const {
    const bool festive = figure_.outfit == Outfit::Happi;
    pen_.paint({jacket(hem)}, cloth_, {.markings = [&] {
                   // A row of waves along the hem.
                   for (double x = -18; festive && x < 20; x += 6) {
                       // The crests rise towards the sides as the hem does: with a hem of 5 the
                       // middle one lies at 7.5 and the one at -18 at about 5.
                       const Point crest = skeleton_.onBody({x, hem + 2.5 - std::abs(x) * 0.14});
                       // The smaller oval in the cloth's colour leaves a ring of linen, and the
                       // clip at the hem cuts it to an arch.
                       pen_.wash(oval(crest, 3.8, 5), kLinen);
                       pen_.wash(oval(crest, 2.1, 3), cloth_);
                   }
                   // The opening is painted in the coat's pale colour, so that the belly seems to
                   // show through. It comes after the waves to cover those in the middle, and
                   // before the two trims, which hide its edges.
                   pen_.wash(
                       skeleton_.bodyShape({{-4, -36}, {0, -16}, {0, hem + 6}, {8, hem + 6}, {8, -16}, {10, -36}}),
                       skeleton_.anatomy.coat.pale);
                   stripe({{-6, -35}, {-1.5, -18}, {-1, hem + 5}}, 3.6, trim_);
                   stripe({{10, -35}, {9, -18}, {9.5, hem + 5}}, 3.2, trim_);
               }});
    if (!festive) return;
    // Drawn after the coat is finished, not as a marking, so that the sash can cross the coat's
    // outline.
    drawSash(-8, 3.6, kGoldThread);
    pen_.thinned(0.7).paint({oval(skeleton_.onBody({4, -6}), 2.8, 2.6)}, kGoldThread, {.shade = 1});
}

void Wardrobe::drawKimono() const {
    // The skirt wraps the legs down to the shins, wherever they are.
    Shape robe{jacket(2)};
    // Both curves stop at 0.72 of the leg's curve, and the last point of each serves as the base
    // for the hem.
    const Curve near = skeleton_.nearLeg.spine(0.72), far = skeleton_.farLeg.spine(0.72);
    for (const Curve& leg : {near, far}) robe.push_back(tube(leg, {10, 8.5, 7}));
    const Point nearHem = near.back() + Point{0, 5.5}, farHem = far.back() + Point{0, 5.5};
    // This panel fills the gap between the legs from hips to hem. As part of the same shape it
    // shares one outline with the jacket and both leg tubes, so no seams show.
    robe.push_back(closedCurve({near.front(), far.front(), farHem, farHem, nearHem, nearHem}));
    pen_.paint(
        robe, cloth_, {.markings = [&] {
            // The places are fixed on the body while the skirt follows the legs, so a blossom that
            // misses the robe is clipped away.
            for (const Point at : {Point{-11, 1}, {12, 3}, {-2, 9}, {13, -21}, {-12, 13}, {11, 14}}) drawBlossom(at);
            pen_.wash(skeleton_.bodyShape({{-6, -36}, {4, -21}, {4, -21}, {11, -36}}), skeleton_.anatomy.coat.pale);
            stripe({{-7, -34}, {-2, -26}, {4, -20}}, 3, kLinen);
            // Comes second so that it crosses over the lower end of the other collar band.
            stripe({{11, -34}, {6, -23}, {-2, -13}}, 3, kLinen);
            // The fold ends two thirds of the way from the near hem to the far one: with hems at x
            // = -9 and 12 it ends at 5.
            pen_.line({skeleton_.onBody({4, -6}), skeleton_.onBody({5, 4}), (nearHem + farHem * 2) * (1.0 / 3)}, 0.7);
        }});
    // Sash and cord lie over the finished robe; the cord takes the cloth's colour to stand out
    // from the trim.
    drawSash(-11, 8, trim_);
    pen_.line(skeleton_.bodyLine({{-18, -11}, {1, -9}, {18.6, -11}}), 0.8, cloth_, {1, 1});
}

void Wardrobe::drawMawashi() const {
    // The front flap goes first, so that the belt covers its upper edge. The strings come last and
    // spread slightly as they fall, since their lower x is 1.15 times the upper one.
    pen_.paint({skeleton_.bodyShape({{-4, 0}, {-4, 0}, {10, 0}, {10, 0}, {7, 10}, {-1, 10}})}, cloth_);
    drawSash(-2, 6.5, cloth_);
    for (const double x : {-9.0, -3.0, 3.0, 9.0, 14.0}) stripe({{x, 3}, {x * 1.15, 12}}, 1.2, trim_);
}

void Wardrobe::drawApron() const {
    // The waist tie and the straps are drawn before the bib, which then covers their inner ends.
    stripe({{-17, -11}, {0, -10}, {17.5, -11}}, 2, cloth_);
    for (const double x : {-4.0, 10.0}) stripe({{x, -23}, {x * 1.1, -32}}, 2, cloth_);
    pen_.thinned(0.8).paint({skeleton_.bodyShape({{-5, -24},
                                                  {-5, -24},
                                                  {11, -24},
                                                  {11, -24},
                                                  {13, -14},
                                                  {17, -9},
                                                  {16, 8},
                                                  {2, 11},
                                                  {-12, 8},
                                                  {-12, -9},
                                                  {-7, -14}})},
                            cloth_);
    pen_.line(skeleton_.bodyLine({{-3, -4}, {-1, 3}, {7, 3}, {9, -4}}), 0.6);
    pen_.line(skeleton_.bodyLine({{-3.5, -4}, {9.5, -4}}), 0.6);
}

void Wardrobe::drawSuit() const {
    pen_.paint({jacket(3)}, cloth_, {.markings = [&] {
                   const Pen fine = pen_.thinned(0.55);
                   // Shirt, tie, front edge and buttons are stacked in this order inside the
                   // jacket's clip, which trims the shirt at the neck.
                   fine.paint({skeleton_.bodyShape({{-6, -36}, {4, -10}, {4, -10}, {12, -36}})}, kLinen, {.shade = 0});
                   fine.paint({skeleton_.bodyShape({{3.5, -29}, {3.5, -29}, {6, -18}, {4, -13}, {4, -13}, {1.5, -18}})},
                              trim_, {.shade = 0});
                   pen_.line(skeleton_.bodyLine({{4, -11}, {4.5, -2}, {2, 6}}), 0.7);
                   for (const double y : {-7.0, -1.5}) pen_.wash(oval(skeleton_.onBody({7, y}), 1.1, 1.1), kGoldThread);
               }});
}

void Wardrobe::drawOnBody() const {
    switch (figure_.outfit) {
        case Outfit::Vest: return drawOpenCoat(-3);
        case Outfit::Happi: return drawOpenCoat(5);
        case Outfit::Kimono: return drawKimono();
        case Outfit::Mawashi: return drawMawashi();
        case Outfit::Apron: return drawApron();
        case Outfit::Suit: return drawSuit();
        case Outfit::Shirt:
            return pen_.paint({jacket(0)}, cloth_, {.markings = [&] {
                                  pen_.line(skeleton_.bodyLine({{-20, -14}, {1, -12}, {20, -14}}), 3, kLinen, {1, 1});
                              }});
        // These have nothing over the trunk itself: drawBehind and drawCollar draw the scarf and
        // the cape.
        case Outfit::None:
        case Outfit::Scarf:
        case Outfit::Cape: return;
    }
}

void Wardrobe::drawSleeve(const Bones& arm) const {
    // The length is a share of the arm's curve, and the cuff is a radius before it is scaled by
    // the girth.
    struct Cut {
        double length, cuff;
        Color lining;
    } cut;
    switch (figure_.outfit) {
        case Outfit::Happi: cut = {0.6, 7, kLinen}; break;
        case Outfit::Kimono: cut = {0.76, 8.5, trim_}; break;
        case Outfit::Suit: cut = {0.8, 5, kLinen}; break;
        case Outfit::Shirt: cut = {0.42, 6, cloth_}; break;
        // The remaining outfits leave the arms bare.
        default: return;
    }
    const Curve spine = arm.spine(cut.length);
    // The lower limit keeps sleeves from shrinking with very thin limbs.
    const double girth = std::max(skeleton_.anatomy.limbGirth, 0.95);
    Curve sleeve = tube(spine, {5.4 * girth, cut.cuff * girth});
    // Press the tube's round end flat into a cuff.
    const Point cuff = spine.back(), step = cuff - spine[spine.size() - 2];
    // The unit direction in which the sleeve ends, taken from the last two points of the curve.
    const Point ahead = step * (1 / std::hypot(step.x, step.y));
    for (Point& point : sleeve) {
        const Point offset = point - cuff;
        const double beyond = offset.x * ahead.x + offset.y * ahead.y;
        // Points beyond the cuff move back by 80 percent of their excess: with a radius of 7 the
        // tip shrinks from 7 to 1.4. The distance test spares other parts of a bent sleeve that
        // also lie ahead of the cuff; the extra 0.1 allows for rounding.
        if (beyond > 0 && std::hypot(offset.x, offset.y) < cut.cuff * girth + 0.1)
            point = point - ahead * (beyond * 0.8);
    }
    // The outline fades out around the shoulder, so the sleeve seems to grow out of the jacket.
    pen_.paint({sleeve}, cloth_,
               {.shade = 2, .root = arm.root, .rootRadius = 5, .markings = [&] {
                    const Point across = turned(ahead, 90) * (cut.cuff * girth);
                    pen_.line({cuff - across, cuff + ahead * 0.6, cuff + across}, 2, cut.lining, {1, 1});
                }});
}

// A shirt goes with shorts, which end at 0.3 of the leg's curve and stay wider at the opening than
// long trousers.
Curve Wardrobe::trouserLeg(const Bones& leg) const {
    const bool shorts = figure_.outfit == Outfit::Shirt;
    return tube(leg.spine(shorts ? 0.3 : 0.66), {8.8, shorts ? 7.2 : 5.6});
}

// Seat and legs are painted as one shape to avoid outlines between them; drawTrouserLeg paints a
// single leg with an outline of its own.
void Wardrobe::drawTrousers() const {
    if (!hasTrousers()) return;
    const Curve seat = skeleton_.bodyShape({{-16.5, -6}, {-13.5, 4.5}, {0, 9.5}, {14, 4.5}, {17.5, -6}});
    pen_.paint({seat, trouserLeg(skeleton_.nearLeg), trouserLeg(skeleton_.farLeg)}, trouserColor());
}

void Wardrobe::drawTrouserLeg(const Bones& leg) const {
    if (hasTrousers()) pen_.paint({trouserLeg(leg)}, trouserColor());
}

void Wardrobe::drawCollar() const {
    if (figure_.outfit != Outfit::Scarf && figure_.outfit != Outfit::Cape) return;
    const bool scarf = figure_.outfit == Outfit::Scarf;
    // The scarf hangs to a point low on the chest. The cape's collar ends higher, and its clasp
    // sits on that point.
    const Point tip{4, scarf ? -15.0 : -24.0};
    pen_.paint({skeleton_.bodyShape({{-12, -33}, {-12, -26}, tip, tip, {13.5, -26}, {12, -33}})}, cloth_,
               {.shade = 1.6});
    if (!scarf) pen_.thinned(0.7).paint({oval(skeleton_.onBody(tip), 2.8, 2.8)}, trim_, {.shade = 1});
}

// These points are not passed through onBody or onHead, so the context must already be placed on
// the head.
void Wardrobe::drawHeadband() const {
    if (!figure_.headband) return;
    const double y = skeleton_.anatomy.face.brow;
    const Pen fine = pen_.thinned(0.8);
    const Point knot{-20.5, y + 2.5};
    // The loose ends rise at 5 and 55 degrees in still air. Full wind turns them to -20 and 30, so
    // that they stream back on either side of level.
    for (const double degrees : {5.0, 55.0}) {
        fine.placed(knot, degrees - 25 * skeleton_.pose.wind, 1, [&] {
            fine.paint({closedCurve({{0, 0}, {-6, -3}, {-13, -1}, {-13, -1}, {-7, 2.8}})}, *figure_.headband,
                       {.shade = 1.2});
        });
    }
    fine.paint({tube(openCurve({knot, {1, y - 2}, {20.5, y + 1.5}}), {2, 2.5, 2})}, *figure_.headband,
               {.shade = 1.2, .markings = [&] {
                    // The slanted stripes run past both edges of the band, and the clip cuts them
                    // flush.
                    for (double x = -16; x < 22; x += 7)
                        pen_.line({{x - 4, y + 5}, {x + 4, y - 6}}, 1.6, kLinen, {1, 1});
                }});
    // Last, to cover the place where the band and both loose ends meet.
    fine.paint({oval(knot, 2.8, 2.8)}, *figure_.headband, {.shade = 1});
}

}  // namespace art
