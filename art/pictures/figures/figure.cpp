/*
 * Draws a whole animal on a cairo context in layers, and reports where its hands, head and other
 * places ended up on the canvas. drawFigure solves the skeleton once, derives the anchors from it,
 * and runs passes that each set up their own transform, pen and FigurePainter. The back pass
 * paints from the tail up to the face; then the caller's callback draws what is held; then the
 * front pass adds raised arms and closes paws over the object. With a rim, the whole figure is
 * first painted once more underneath. The painter leaves the skeleton and figure untouched, so all
 * passes agree on every position.
 */
#include "figures/figure.h"

#include <algorithm>
#include <cmath>

#include "figures/wardrobe.h"

namespace art {
namespace {

constexpr Color kTalon = rgb(0xf7b52c);

// Small figures get a heavier line for their size, so that it does not vanish.
double inkWidthFor(double height) { return std::clamp(1.45 * std::pow(250 / height, 0.3), 1.1, 2.1); }

// Lives for a single pass and mostly holds references, so the pen, figure and skeleton must
// outlast it.
class FigurePainter {
public:
    // Members are initialised in the order of their declaration, so `anatomy_` must stay declared
    // before `coat_`, which is copied from it.
    FigurePainter(const Pen& pen, const Figure& figure, const Skeleton& skeleton)
        : pen_(pen),
          figure_(figure),
          skeleton_(skeleton),
          anatomy_(skeleton.anatomy),
          wardrobe_(pen, figure, skeleton),
          coat_(anatomy_.coat) {
        // Changes the private copy only. Limbs and paws without a colour of their own follow the
        // new fur; those with one keep it.
        coat_.fur = figure.fur.value_or(coat_.fur);
    }

    // Everything that lies under what the figure holds.
    void drawBack() const {
        const Pose& pose = skeleton_.pose;
        wardrobe_.drawBehind();
        if (anatomy_.tail) {
            // The tail takes up part of the lean and is lifted by the wind: a lean of 10 in a wind
            // of 1 gives 4 - 25 = -21 degrees.
            pen_.placed(skeleton_.onBody({-13, 0}), pose.lean * 0.4 - 25 * pose.wind, 1,
                        [&] { anatomy_.tail(pen_, coat_, pose.wind); });
        }
        // An arm marked inFront is left to drawFront, so that it ends up above the held object.
        if (!pose.farArm.inFront) drawArm(skeleton_.farArm);
        drawLeg(skeleton_.farLeg, false);
        // The near leg grows out from under the belly, unless its knee is raised across it.
        const bool kneeUp = pose.nearLeg.upper + pose.lean > 45;
        // The knee counts as raised when thigh and lean together pass 45 degrees: 40 + 10 does, 40
        // + 5 does not. The body is told, because it joins its outline only to a leg that already
        // lies beneath it.
        if (!kneeUp) drawLeg(skeleton_.nearLeg, false);
        drawBody(kneeUp);
        wardrobe_.drawTrousers();
        // Such a leg lies under a coat's hem, but its trousers must not hide its foot.
        if (kneeUp) {
            drawLeg(skeleton_.nearLeg, true);
            wardrobe_.drawTrouserLeg(skeleton_.nearLeg);
        }
        wardrobe_.drawOnBody();
        if (!pose.nearArm.inFront) drawArm(skeleton_.nearArm);
        wardrobe_.drawCollar();
        pen_.placed(skeleton_.head, pose.head, skeleton_.headScale, [&] {
            // The frog's eyes stand on top of its head, so its band passes behind them.
            const bool eyesOnTop = anatomy_.face.muzzle == Muzzle::Wide;
            if (eyesOnTop) wardrobe_.drawHeadband();
            const Pen pen = pen_.thinned(1 / std::sqrt(figure_.headSize));
            anatomy_.head(pen, coat_, pose.wind);
            if (!eyesOnTop) wardrobe_.drawHeadband();
            drawFace(pen, anatomy_.face, figure_.mood);
        });
    }

    // An arm in front is painted whole, which already covers the object. One from the back pass
    // only gets its paw repainted, and only when something is held.
    void drawFront(bool holding) const {
        const auto finish = [&](const Bones& arm, const Limb& limb) {
            if (limb.inFront) return drawArm(arm);
            if (holding && isInTheOpen(arm.end)) drawGrip(arm);
        };
        // Far before near, so the near arm wins where they cross.
        finish(skeleton_.farArm, skeleton_.pose.farArm);
        finish(skeleton_.nearArm, skeleton_.pose.nearArm);
    }

private:
    // Colours fall back in a chain: paws to limbs, limbs to fur.
    Color limbColor() const { return coat_.limbs.value_or(coat_.fur); }
    Color pawColor() const { return coat_.paws.value_or(limbColor()); }

    bool isInTheOpen(Point point) const {
        const Point fromHead = point - skeleton_.head, fromBelly = point - skeleton_.onBody({0, -12});
        // A paw near the head or belly may be hidden behind them, and repainting it would bring it
        // wrongly to the front. Both distances must be exceeded: with a girth of 1, a paw 20 units
        // from the belly point gets no grip, however far it is from the head.
        return std::hypot(fromHead.x, fromHead.y) > 27 && std::hypot(fromBelly.x, fromBelly.y) > 21 * anatomy_.girth;
    }

    void drawBody(bool kneeUp) const {
        const Curve body = skeleton_.bodyShape(
            {{-8, -35}, {-13, -24}, {-16.5, -8}, {-13.5, 4}, {0, 9}, {14, 4}, {17.5, -9}, {13.5, -24}, {8, -35}});
        // The body joins the near leg only if the leg is already painted, shares the fur colour
        // and wears no trousers. Otherwise the root radius is 0 and the body keeps its full
        // outline.
        const bool mergesWithLeg = !kneeUp && !coat_.limbs && !wardrobe_.hasTrousers();
        pen_.paint(
            {body}, coat_.fur,
            {.shade = 3.4,
             .root = skeleton_.nearLeg.spine(0.22).back(),
             .rootRadius = mergesWithLeg ? 6.0 : 0.0,
             .markings = [&] {
                 pen_.wash(skeleton_.bodyShape({{4, -30}, {12, -20}, {14.5, -6}, {4, 5.5}, {-7.5, -6}, {-4.5, -20}}),
                           coat_.pale);
                 if (anatomy_.paws == Paws::Feathered) drawBreastFeathers();
                 if (anatomy_.paws == Paws::Soft) drawChestFur();
                 if (figure_.species == Species::Panda)
                     pen_.wash(skeleton_.bodyShape({{-18, -19}, {2, -21}, {18, -19}, {0, -42}}), limbColor());
                 // The shadow under the head comes last, over belly and chest marks. It is placed
                 // by the head, so it moves with the head's tilt.
                 pen_.wash(oval(skeleton_.onHead({-1, 5.5}), 19 * skeleton_.headScale, 17.5 * skeleton_.headScale),
                           rgb(0x4a2450, 0.16));
             }});
    }

    void drawChestFur() const {
        const Color color = coat_.pale.mix(kFigureInk, 0.35);
        pen_.line(skeleton_.bodyLine({{-0.5, -19}, {1.5, -15.5}, {3, -17.5}}), 0.55, color);
        pen_.line(skeleton_.bodyLine({{3, -17.5}, {5.5, -14.5}, {8, -19}}), 0.55, color);
    }

    void drawBreastFeathers() const {
        // Rows of two, three and two, staggered like scales. Each feather is a shallow V in the
        // fur colour on the pale breast.
        for (const Point at : {Point{1, -17}, {8, -17}, {-2, -10}, {4.5, -10}, {11, -10}, {1, -3}, {8, -3}}) {
            pen_.line(skeleton_.bodyLine({at + Point{-1.8, 0}, at + Point{0, 2}, at + Point{1.8, 0}}), 0.8, coat_.fur);
        }
    }

    // Thin digits that end in round pads, fanned about a direction.
    static void addDigits(Shape& shape, Point from, double degrees, double fan, double length, double pad) {
        // With a direction of 0, a fan of 50 and a length of 7, the tips lie at {7, 0} and {4.5,
        // ±5.4}. The curves are appended to the caller's shape, to be painted together with the
        // limb.
        for (const double spread : {-fan, 0.0, fan}) {
            const Point tip = from + turned({length, 0}, degrees + spread);
            shape.push_back(tube(openCurve({from, tip}), {1.7, 0.85}));
            shape.push_back(oval(tip, pad, pad));
        }
    }

    Shape handOf(const Bones& arm) const {
        const double degrees = arm.endDegrees(), size = 4.7 * std::sqrt(anatomy_.limbGirth);
        Shape hand;
        switch (anatomy_.paws) {
            case Paws::Padded: addDigits(hand, arm.end, degrees, 50, 7, 1.75); break;
            case Paws::Feathered:
                // Each feather starts from a point 4 units behind the hand and goes 5 out along
                // its own direction, so the three overlap at the wrist and spread at the tips.
                for (const double spread : {-28.0, 0.0, 28.0})
                    hand.push_back(oval(arm.end + turned({-4, 0}, degrees) + turned({5, 0}, degrees + spread), 6, 2.5,
                                        degrees + spread));
                break;
            case Paws::Soft: hand.push_back(oval(arm.end, size * 1.1, size, degrees)); break;
        }
        return hand;
    }

    void drawToeLines(Point tip, double degrees) const {
        if (anatomy_.paws != Paws::Soft) return;
        for (const double side : {-1.5, 1.5})
            pen_.line({tip + turned({0, side}, degrees), tip + turned({-3, side * 0.9}, degrees)}, 0.6, kFigureInk,
                      {1, 0.2});
    }

    void paintHand(const Bones& arm, Shape shape, Point root, double rootRadius) const {
        const double degrees = arm.endDegrees();
        // `shape` is a copy, so adding the hand does not touch the caller's list. An empty one, as
        // drawGrip passes, paints the paw alone.
        for (const Curve& curve : handOf(arm)) shape.push_back(curve);
        pen_.paint(shape, limbColor(),
                   {.shade = 1.7, .root = root, .rootRadius = rootRadius, .markings = [&] {
                        if (coat_.paws) pen_.wash(oval(arm.end + turned({1.5, 0}, degrees), 6, 7, degrees), pawColor());
                    }});
        // 5.2 is just past the front edge of a soft paw (4.7 * 1.1 = 5.17), and the lines run back
        // from there. They must follow the paint or it would cover them.
        drawToeLines(arm.end + turned({5.2 * std::sqrt(anatomy_.limbGirth), 0}, degrees), degrees);
    }

    void drawArm(const Bones& arm) const {
        const double girth = anatomy_.limbGirth;
        const bool wing = anatomy_.paws == Paws::Feathered;
        paintHand(arm, {tube(arm.spine(), {4.9 * girth, (wing ? 6.6 : 4.1) * girth, (wing ? 4.5 : 3.2) * girth})},
                  arm.root, 5 * girth);
        // The sleeve goes over the arm, so it must follow. drawGrip leaves it out, as it repaints
        // only the paw.
        wardrobe_.drawSleeve(arm);
    }

    // The paw once more, closed over what it holds.
    void drawGrip(const Bones& arm) const { paintHand(arm, {}, arm.end + turned({-5, 0}, arm.endDegrees()), 3); }

    void drawLeg(const Bones& leg, bool overBody) const {
        const double girth = anatomy_.limbGirth;
        // A foot planted far behind the hips turns outward.
        const double way = leg.tip == 0 && leg.end.x < leg.root.x - 5 ? -1 : 1;
        // Places a point relative to the ankle. When the foot is turned outward, x flips: {10, 1}
        // lands 10 to the left, and the toes point along 180 degrees.
        const auto onFoot = [&](double x, double y) { return leg.end + turned({x * way, y}, leg.tip); };
        const double toeDegrees = way > 0 ? leg.tip : 180, length = anatomy_.footLength;
        if (anatomy_.paws == Paws::Feathered) {
            Shape talon{tube(leg.spine(), {2.2, 2})};
            addDigits(talon, onFoot(0, 1.5), toeDegrees, 30, 7, 1.4);
            pen_.paint(talon, kTalon, {.shade = 1});
            // The feathered thigh follows the bare shank and covers its upper end.
            pen_.paint({tube(leg.spine(0.45), {8, 5})}, coat_.fur,
                       {.root = leg.root, .rootRadius = overBody ? 8.5 : 0.0});
        } else {
            Shape shape{tube(leg.spine(), {8.2 * std::sqrt(girth), 5.6 * girth, 3.8 * girth})};
            if (anatomy_.paws == Paws::Padded) {
                // Subtracting 4 degrees times `way` lifts the toes slightly on either side: -4
                // when they point right, 184 when they point left.
                addDigits(shape, onFoot(0, 1), toeDegrees - 4 * way, 26, 11, 1.75);
            } else {
                shape.push_back(closedCurve({onFoot(-4, 1), onFoot(0, -3.5), onFoot(length - 3, -3.2),
                                             onFoot(length, 1), onFoot(length - 3, 4.2), onFoot(-1, 4.2)}));
            }
            // The leg fuses with the body only when it is drawn over it and has no limb colour of
            // its own.
            pen_.paint(shape, limbColor(),
                       {.shade = 2,
                        .root = leg.root + Point{1, -2},
                        .rootRadius = overBody && !coat_.limbs ? 8.5 : 0.0,
                        .markings = [&] {
                            if (coat_.paws) pen_.wash(oval(onFoot(3, 1.5), 10, 6, leg.tip), pawColor());
                        }});
            drawToeLines(onFoot(length, 1), toeDegrees);
        }
    }

    const Pen& pen_;
    const Figure& figure_;
    const Skeleton& skeleton_;
    const Anatomy& anatomy_;
    Wardrobe wardrobe_;
    Coat coat_;
};

Anchors anchorsOf(const Skeleton& skeleton) {
    const FaceLayout& face = skeleton.anatomy.face;
    const auto onHead = [&](Point point) { return skeleton.toCanvas(skeleton.onHead(point)); };
    const auto onBody = [&](Point point) { return skeleton.toCanvas(skeleton.onBody(point)); };
    // Taken from the vertical scale, because the horizontal one is negative on a mirrored figure
    // and would make widths negative. The head's tilt changes sign for the same reason.
    const double headUnit = skeleton.headScale * skeleton.scale.y;
    return {.nearHand = skeleton.toCanvas(skeleton.nearArm.end),
            .farHand = skeleton.toCanvas(skeleton.farArm.end),
            .hands = skeleton.toCanvas((skeleton.nearArm.end + skeleton.farArm.end) * 0.5),
            .nearFoot = skeleton.toCanvas(skeleton.nearLeg.end),
            .farFoot = skeleton.toCanvas(skeleton.farLeg.end),
            .head = onHead({0, 0}),
            .headTop = onHead({1, face.muzzle == Muzzle::Wide ? -21.0 : -17.0}),
            .eyes = onHead((face.nearEye + face.farEye) * 0.5),
            .mouth = onHead(face.mouth + Point{0, 3}),
            .neck = onBody({3, -27}),
            .belly = onBody({4, -10}),
            .back = onBody({-16, -18}),
            .seat = onBody({0, 9}),
            .headWidth = 48 * headUnit,
            .eyeGap = (face.farEye.x - face.nearEye.x) * headUnit,
            .headDegrees = skeleton.scale.x < 0 ? -skeleton.pose.head : skeleton.pose.head};
}

}  // namespace

Anchors anchorsOf(const Figure& figure) { return anchorsOf(Skeleton(figure)); }

Anchors drawFigure(cairo_t* cr, const Figure& figure, const std::function<void(const Anchors&)>& held) {
    const Skeleton skeleton(figure);
    const Anchors anchors = anchorsOf(skeleton);
    // Each pass restores the context, so the callback between passes draws in the caller's own
    // canvas coordinates.
    const auto pass = [&](Rim rim, const std::function<void(const FigurePainter&)>& draw) {
        cairo_save(cr);
        // cairo_save does not cover the current path, so anything the caller left there is dropped
        // before painting.
        cairo_new_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The translation comes before the scale, so the origin is in canvas units and a negative
        // x scale mirrors the figure about it.
        cairo_translate(cr, skeleton.origin.x, skeleton.origin.y);
        cairo_scale(cr, skeleton.scale.x, skeleton.scale.y);
        // The line weight is 1.45 at a height of 250, about 1.9 at 100, and held at 2.1 for 50 and
        // 1.1 for 1000.
        const Pen pen(cr, figure.rendering, inkWidthFor(figure.height), rim);
        draw(FigurePainter(pen, figure, skeleton));
        cairo_restore(cr);
    };
    if (figure.rim.width > 0) {
        // The rim is given in canvas units but used under the scale, so it is divided out: 12 at a
        // scale of 1.5 becomes 8. Back and front are both painted, so the border also surrounds
        // raised arms.
        pass({figure.rim.width / skeleton.scale.y, figure.rim.color}, [](const FigurePainter& painter) {
            painter.drawBack();
            painter.drawFront(false);
        });
    }
    pass({}, [](const FigurePainter& painter) { painter.drawBack(); });
    if (held) held(anchors);
    // Paws close only if a callback was given; an empty one converts to false.
    pass({}, [&](const FigurePainter& painter) { painter.drawFront(static_cast<bool>(held)); });
    return anchors;
}

}  // namespace art
