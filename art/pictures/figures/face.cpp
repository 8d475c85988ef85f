// Eyes, brows and mouths: one set of expressions for every species.
#include <array>

#include "figures/anatomy.h"

namespace art {
namespace {

enum class Eye { Open, Arched, Shut, Staring, Fierce, Drooping, Lidded, Squeezed, Spiral, Heart };
enum class Mouth { Smile, Open, Wide, Round, Frown, Smirk, Teeth, Wavy };
enum class Extra { None, Tear, Sweat };

// Both drawEyes and drawFace pick a row by the mood's numeric value, so a new mood needs its row
// at the same position. A row missing at the end still compiles: it is zero-filled, which gives
// open eyes, a smile and no extra.
struct Expression {
    Eye nearEye, farEye;
    Mouth mouth;
    Extra extra = Extra::None;
};

// In the order of Mood.
constexpr std::array<Expression, kMoodCount> kExpressions{{
    {Eye::Open, Eye::Open, Mouth::Smile},
    {Eye::Open, Eye::Open, Mouth::Open},
    {Eye::Arched, Eye::Arched, Mouth::Wide},
    {Eye::Open, Eye::Squeezed, Mouth::Open},
    {Eye::Staring, Eye::Staring, Mouth::Round},
    {Eye::Fierce, Eye::Fierce, Mouth::Teeth},
    {Eye::Fierce, Eye::Fierce, Mouth::Smirk},
    {Eye::Drooping, Eye::Drooping, Mouth::Frown, Extra::Tear},
    {Eye::Shut, Eye::Shut, Mouth::Round},
    {Eye::Lidded, Eye::Lidded, Mouth::Smirk},
    {Eye::Drooping, Eye::Drooping, Mouth::Wavy, Extra::Sweat},
    {Eye::Squeezed, Eye::Squeezed, Mouth::Teeth, Extra::Sweat},
    {Eye::Spiral, Eye::Spiral, Mouth::Wavy},
    {Eye::Heart, Eye::Heart, Mouth::Wide},
    {Eye::Shut, Eye::Shut, Mouth::Smile},
}};

constexpr Color kEyeball = rgb(0xfdf6c9);
constexpr Color kThroat = rgb(0x8e2433);
constexpr Color kTongue = rgb(0xf5808c);
constexpr Color kBlush = rgb(0xff6a7a, 0.42);
constexpr Color kSolidBlush = rgb(0xffa5a0, 0.92);
constexpr Taper kBlunt{0.5, 0.5};

// One eye, drawn in units of its radius with x pointing away from the nose.
class EyePainter {
public:
    // The pen and face are kept by reference and must outlive the painter. `outward` is both a
    // sign and a horizontal scale: -1 mirrors an eye, and 0.94 leaves it unmirrored but 6%
    // narrower.
    EyePainter(const Pen& pen, const FaceLayout& face, Point centre, double outward)
        : pen_(pen), face_(face), centre_(centre), outward_(outward) {}

    void draw(Eye eye) const {
        const bool closed = eye == Eye::Arched || eye == Eye::Shut || eye == Eye::Squeezed;
        // A closed lid is a bare stroke, so the pale eyeball is painted only under eyes that stay
        // at least partly open, and only for faces that have one.
        if (face_.eyeball > 0 && !closed) eyeball();
        switch (eye) {
            case Eye::Open: return ball();
            case Eye::Arched: return stroke({{-1.05, 0.45}, {0, -0.55}, {1.1, 0.5}});
            case Eye::Shut: return stroke({{-1.05, 0}, {0, 0.65}, {1.15, -0.05}});
            case Eye::Staring: return staring();
            // The arguments are lid heights at the nose and at the temple, with y growing
            // downward. From -0.3 to -1.15 the lid falls toward the nose and looks angry; Drooping
            // swaps the slope and looks sad.
            case Eye::Fierce: return lidded(-0.3, -1.15);
            case Eye::Drooping: return lidded(-1.25, -0.45);
            case Eye::Lidded: return lidded(-0.25, -0.3);
            case Eye::Squeezed:
                // The two strokes share the point {-0.9, 0.15}, so they meet in a wedge that
                // points at the nose.
                stroke({{1, -0.8}, {0, -0.4}, {-0.9, 0.15}});
                return stroke({{-0.9, 0.15}, {0.1, 0.3}, {1, 0.7}});
            case Eye::Spiral: return spiral();
            case Eye::Heart: return heart();
        }
    }

private:
    // With an eye size of 4 and outward -1, the local point {1.1, 0.5} lands 4.4 left of the
    // centre and 2 below it.
    Point at(Point local) const { return centre_ + Point{local.x * outward_, local.y} * face_.eyeSize; }

    std::vector<Point> at(std::vector<Point> points) const {
        for (Point& point : points) point = at(point);
        return points;
    }

    // Unlike the lids, the glints are not mirrored: there is one light.
    void disc(Point offset, double radiusX, double radiusY, Color color) const {
        // The offset skips `outward_`, and so do the radii: the far eye's narrowing reaches lids,
        // coil and heart, but not the discs.
        pen_.wash(oval(centre_ + offset * face_.eyeSize, radiusX * face_.eyeSize, radiusY * face_.eyeSize), color);
    }

    void stroke(const std::vector<Point>& points, double weight = 1.45) const {
        // Ink would vanish on a dark mask, hence the white.
        pen_.line(at(points), weight, face_.darkMask ? kWhite : kFigureInk, kBlunt);
    }

    void eyeball() const {
        // `eyeball` is a radius in face units, not in eye sizes. The shift of 0.07 and the width
        // of 0.93 leave the left edge at the full radius and pull the right edge in to 0.86, on
        // both eyes alike.
        const Point centre = centre_ - Point{face_.eyeball * 0.07, 0};
        pen_.wash(oval(centre, face_.eyeball * 0.93, face_.eyeball), kEyeball);
    }

    void ball() const {
        // This patch must come first: it shows as a white rim around the smaller ink disc, which
        // would otherwise merge with the mask. Iris, pupil and glints then stack on top in that
        // order.
        if (face_.darkMask) disc({-0.04, 0}, 1.22, 1.45, kWhite);
        disc({0, 0}, 0.95, 1.22, kFigureInk);
        disc({0, 0.42}, 0.7, 0.64, face_.iris);
        disc({0.03, 0}, 0.56, 0.68, kFigureInk);
        disc({0.28, -0.48}, 0.38, 0.42, kWhite);
        disc({-0.36, 0.52}, 0.16, 0.16, kWhite);
    }

    void lidded(double inner, double outer) const {
        const Point from{-1.3, inner}, to{1.3, outer};
        // The region follows the lid above, but its floor at 1.6 lies below the lowest part of the
        // ball (1.45 with the white patch), so only the lid cuts the eye.
        pen_.inside({closedCurve(at({from, from, to, to, {1.4, 1.6}, {-1.4, 1.6}}))}, [&] { ball(); });
        // Drawn after the ball to cover the cut edge. The middle sits 0.08 above the mean of the
        // ends: for Fierce, -0.725 - 0.08 = -0.805.
        stroke({from, {0, (inner + outer) / 2 - 0.08}, to}, 1.3);
    }

    void staring() const {
        disc({0, 0}, 1.3, 1.5, kFigureInk);
        // White over ink leaves a ring 0.2 wide at the sides. The small pupil, without iris or
        // glint, makes the stare.
        disc({0, 0.03}, 1.1, 1.28, kWhite);
        disc({0.08, 0}, 0.42, 0.48, kFigureInk);
    }

    void spiral() const {
        std::vector<Point> coil(18);
        // Each point turns 45 degrees and moves out by 0.065, so the last (i = 17) lies at radius
        // 1.225 after a little over two turns. As the coil passes through `at`, the two eyes wind
        // in opposite directions.
        for (int i = 0; i < std::ssize(coil); ++i) coil[i] = turned({0.12 + 0.065 * i, 0}, 45 * i);
        stroke(coil, 0.8);
    }

    void heart() const {
        // The points given twice are the notch and the tip of the heart.
        pen_.wash(closedCurve(at({{0, -0.55},
                                  {0, -0.55},
                                  {0.75, -1.15},
                                  {1.35, -0.3},
                                  {0, 1.3},
                                  {0, 1.3},
                                  {-1.35, -0.3},
                                  {-0.75, -1.15}})),
                  rgb(0xf02d5a));
        disc({0.6, -0.5}, 0.25, 0.25, kWhite);
    }

    const Pen& pen_;
    const FaceLayout& face_;
    Point centre_;
    double outward_;
};

// The upper lip of a smile, from corner to corner.
std::vector<Point> smilingLip(const FaceLayout& face) {
    const double w = face.mouthWidth;
    // The right corner ends higher than the left, which keeps the smile slightly lopsided. A cleft
    // lip instead returns to -0.6 in the middle and forms two lobes.
    if (face.muzzle != Muzzle::Cleft) return {{-w, -1.2}, {-w / 2, 1.2}, {0, 1.9}, {w / 2, 1}, {w, -1.8}};
    return {{-w, -0.6}, {-w / 2, 1.3}, {0, -0.6}, {0, -0.6}, {w / 2, 1.3}, {w, -0.8}};
}

void drawOpening(const Pen& pen, const Curve& opening, double depth, double width) {
    // The tongue is centred near the floor of the opening, so its upper part is what rises into
    // the throat: at depth 5.6 its top is at 3.08.
    pen.paint({opening}, kThroat, {.shade = 0, .markings = [&] {
                                       pen.wash(oval({0.4, depth}, width * 0.62, depth * 0.45), kTongue);
                                   }});
}

void drawGrin(const Pen& pen, const FaceLayout& face, double depth, double share) {
    // `share` narrows the opening only. The lip stroke at the end still spans the full mouth
    // width, so with a width of 10 and a share of 0.64 the opening reaches 6.4 to each side and
    // the lip 10.
    const double w = face.mouthWidth * share;
    if (face.muzzle == Muzzle::Wide) depth *= 1.35;
    if (face.muzzle == Muzzle::Cleft) {
        // The opening hangs from the two lobes of the lip.
        const double half = w * 1.15;
        const Curve opening = closedCurve({{-half, 0.4},
                                           {-half, 0.4},
                                           {-half / 2, 1.2},
                                           {0, 0.2},
                                           {0, 0.2},
                                           {half / 2, 1.2},
                                           {half, 0.2},
                                           {half, 0.2},
                                           {half * 0.65, depth * 0.72},
                                           {0, depth * 0.95},
                                           {-half * 0.65, depth * 0.72}});
        // No lip stroke follows here, because the outline's own upper edge already traces both
        // lobes.
        return drawOpening(pen.thinned(0.8), opening, depth * 0.9, half * 1.15);
    }
    constexpr double kLip = 2.2;
    drawOpening(pen,
                closedCurve({{-w, kLip - 1},
                             {-w, kLip - 1},
                             {0, kLip},
                             {w, kLip - 1.3},
                             {w, kLip - 1.3},
                             {w * 0.6, depth * 0.8},
                             {0, depth},
                             {-w * 0.6, depth * 0.8}}),
                depth, w);
    // The lip comes last so that it runs over the upper edge of the opening.
    pen.line(smilingLip(face), 1.25, kFigureInk, kBlunt);
}

void drawBeak(const Pen& pen, Mouth mouth) {
    constexpr Color kHorn = rgb(0xf7b52c);
    // The opening reaches from -1 to 7 and the horn, painted over it, down to 4, so the lower part
    // shows as a gaping bill. Other mouths leave the beak shut.
    if (mouth == Mouth::Open || mouth == Mouth::Wide || mouth == Mouth::Round)
        drawOpening(pen, oval({0, 3}, 2.8, 4), 7, 3);
    pen.paint({closedCurve({{0, -3.5}, {3.6, -1}, {0.5, 4}, {0.5, 4}, {-3.4, -1}})}, kHorn, {.shade = 1.2});
}

void drawMouth(const Pen& pen, const FaceLayout& face, Mouth mouth) {
    if (face.muzzle == Muzzle::Beak) return drawBeak(pen, mouth);
    if (face.muzzle == Muzzle::Cleft) pen.line({{0, -2.6}, {0, 0}}, 0.7, kFigureInk, {1, 1});
    // A width of 10 gives a radius of 3.2, so the tongue of a round mouth is centred at 6.8.
    const double w = face.mouthWidth, round = 1.5 + w * 0.17;
    switch (mouth) {
        case Mouth::Smile: return pen.line(smilingLip(face), 1.35, kFigureInk, kBlunt);
        case Mouth::Open: return drawGrin(pen, face, 5.6, 0.64);
        case Mouth::Wide: return drawGrin(pen, face, 7, 0.84);
        case Mouth::Round: return drawOpening(pen, oval({0, 3.6}, round, round * 1.15), 3.6 + round, round);
        case Mouth::Frown: return pen.line({{-w * 0.75, 3.6}, {0, 0.5}, {w * 0.75, 3.4}}, 1.35, kFigureInk, kBlunt);
        case Mouth::Smirk: return pen.line({{-w * 0.75, 0.6}, {w * 0.15, 1.8}, {w, -2}}, 1.4, kFigureInk, kBlunt);
        case Mouth::Teeth:
            pen.paint({tube(openCurve({{-w * 0.6, 3.4}, {0, 2.8}, {w * 0.6, 3.2}}), {2, 1.6, 2})}, kWhite,
                      {.shade = 0});
            for (const double x : {-w * 0.3, w * 0.3}) pen.line({{x, 1}, {x, 5}}, 0.45, kFigureInk, kBlunt);
            return;
        case Mouth::Wavy:
            return pen.line({{-w * 0.85, 2.8}, {-w * 0.45, 1}, {0, 2.6}, {w * 0.45, 1}, {w * 0.85, 2.6}}, 1.3,
                            kFigureInk, kBlunt);
    }
}

}  // namespace

void drawDrop(const Pen& pen, Point at, double size, double degrees) {
    // The drop is modelled in units of its size, turned about its own origin, then scaled and
    // moved. At size 2.3 and no turn, its tip stands 4.37 above `at`. The shading is scaled by
    // hand to match.
    const auto place = [&](Point point) { return at + turned(point, degrees) * size; };
    pen.paint({warped(closedCurve({{0, -1.9}, {0, -1.9}, {0.95, 0.1}, {0, 1.1}, {-0.95, 0.1}}), place)}, rgb(0x9fe0fb),
              {.shade = size * 0.35});
    pen.wash(warped(oval({0.3, 0}, 0.2, 0.38), place), kWhite);
}

void drawEyes(const Pen& pen, const FaceLayout& face, Mood mood) {
    const Expression& expression = kExpressions[static_cast<size_t>(mood)];
    EyePainter(pen, face, face.nearEye, -1).draw(expression.nearEye);
    EyePainter(pen, face, face.farEye, 0.94).draw(expression.farEye);
}

void drawFace(const Pen& pen, const FaceLayout& face, Mood mood) {
    const Expression& expression = kExpressions[static_cast<size_t>(mood)];
    const bool wide = face.muzzle == Muzzle::Wide;
    // The wide muzzle is tested first here and below, so it wins over a dark mask. The cheeks are
    // painted before the eyes, which may overlap them.
    const double cheek = wide ? 2 : face.darkMask ? 10.6 : 8.8;
    // A thin pink would turn muddy on green or dark fur.
    const Color blush = wide || face.darkMask ? kSolidBlush : kBlush;
    pen.wash(oval({face.nearEye.x - (wide ? 8 : 5.5), cheek}, 3.8, 2.3), blush);
    pen.wash(oval({face.farEye.x + (wide ? 6 : 3.8), cheek - 0.4}, 2.8, 2.1), blush);
    drawEyes(pen, face, mood);
    // Features are inked more finely than the outline.
    constexpr double kFine = 0.75;
    // Mouth shapes are written around the origin; this moves it to the mouth's place on the face.
    pen.placed(face.mouth, 0, 1, [&] { drawMouth(pen.thinned(kFine), face, expression.mouth); });
    // The tear follows the near eye, while the sweat drop has a fixed place on the head for every
    // species.
    if (expression.extra == Extra::Tear) drawDrop(pen.thinned(0.5), face.nearEye + Point{-3.5, 8.5}, 2.3, 10);
    if (expression.extra == Extra::Sweat) drawDrop(pen.thinned(0.6), {-21, -7}, 3.2, 12);
}

}  // namespace art
