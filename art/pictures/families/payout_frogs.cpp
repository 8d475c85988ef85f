// The two frogs that spit out a bonus: the frog man, and the huge toad of the candy rush.
#include <array>

#include "figures/anatomy.h"
#include "kit/kit.h"

namespace art {
namespace {

// Draws both frogs as stacks of pictures that share a size and a coordinate system, so that a
// layer fits over the one below without an offset. The man comes in two poses with separate sweat.
// The toad is split into a body without eyes or mouth, four faces, four sweats to match and a pair
// of closed lids. Both are fixed by the mouth: the man is moved until his mouth meets kManMouth,
// and the toad's own units are counted from kToadMouth. drawSpray serves the sweat of both.
constexpr Size kManSize{284, 320};
constexpr Point kManMouth{165, 77};  // the balls start here

void drawFrogMan(cairo_t* cr, bool surprised) {
    constexpr Pose kAtEase{0, -5, -8, {-62, 35}, {45, 145, 0.9}, {-30, -4}, {36, 0}};
    constexpr Pose kStartled{4, -10, -10, {-75, -150, 1.05}, {68, 155, 0.92}, {-30, -4}, {62, -5, 1, -25}};
    Figure man{.pose = surprised ? kStartled : kAtEase,
               .mood = surprised ? Mood::Surprised : Mood::Smile,
               .outfit = Outfit::Happi,
               .cloth = rgb(0x2b5fc0),
               .trim = kVermilion,
               .headband = kVermilion,
               .height = 334,
               .rim = {3, kWhite},
               .headSize = 0.555};
    // The mouth's place depends on the pose and the proportions, so this must come after they are
    // set. Subtracting it puts the mouth on the same spot in both poses.
    man.at = kManMouth - anchorsOf(man).mouth;
    drawFigure(cr, man);
}

// Drops that fly off a head, fanned between two directions.
void drawSpray(const Pen& pen, Point from, double distance, double firstDegrees, double lastDegrees, int count,
               double size) {
    for (int i = 0; i < count; ++i) {
        // Drops sit in the middle of equal slices of the fan. Between -38 and -2 degrees a single
        // drop flies at -20, and two fly at -29 and -11.
        const double degrees = std::lerp(firstDegrees, lastDegrees, (i + 0.5) / count);
        // Odd drops are one and a half sizes farther out, which breaks up the arc: with size 7.5,
        // 84 becomes 95.25.
        drawDrop(pen, polar(from, distance + i % 2 * size * 1.5, degrees), size, degrees - 90);
    }
}

// Draws nothing but drops, and the count is for one side: a value of 2 gives four drops in the
// picture. The head's place is fixed, so the same sweat serves both poses.
void drawFrogManSweat(cairo_t* cr, int drops) {
    const Pen pen(cr, Rendering::Color, 2);
    constexpr Point kHead{154, 62};
    drawSpray(pen, kHead, 84, -38, -2, drops, 7.5);
    drawSpray(pen, kHead, 100, 178, 210, drops, 7.5);
}

// The toad is drawn in units of its own, about its mouth, where the balls start. It keeps within 55 of them to the
// right: beyond that, on a phone's screen, lie the round text and the hit mark.
constexpr Size kToadSize{640, 402};
// A toad point is scaled by 3.4 and added to this one: (10, -10) lands at (373, 103).
constexpr Point kToadMouth{339, 137};
constexpr double kToadUnit = 3.4;
constexpr Color kHide = rgb(0x93a83a), kWart = rgb(0x66792c), kBelly = rgb(0xfbe9b0);
constexpr FaceLayout kToadFace{
    .nearEye = {-23.4, -19}, .farEye = {19.6, -19.5}, .eyeSize = 5.6, .iris = rgb(0xd2561c), .eyeball = 9};
// The sockets, used for the bulges of the body and for the lids. They lie 0.6 to the left of the
// eyes in kToadFace, so move both together.
constexpr std::array kToadEyes{Point{-24, -19}, Point{19, -19.5}};

// One row describes a face picture and the sweat picture of the same number.
struct ToadFace {
    Mood mood;
    double smile;  // how far the corners of the mouth are raised
    double gape;   // half the width of the opening
    int drops;
};
// By picture number. As the rush runs out the game shows 3, 1, 2 and last 0.
constexpr std::array<ToadFace, 4> kToadFaces{
    {{Mood::Dizzy, -7, 13, 4}, {Mood::Smile, 3, 20, 2}, {Mood::Sad, -3, 15, 3}, {Mood::Laugh, 6, 28, 1}}};

Draw onToad(std::function<void(const Pen&)> draw) {
    return [draw = std::move(draw)](cairo_t* cr) {
        const Saved saved(cr, kToadMouth, kToadUnit);
        draw(Pen(cr, Rendering::Color, 1.15));
    };
}

void drawWarts(const Pen& pen, const std::vector<Point>& places) {
    for (size_t i = 0; i < places.size(); ++i) {
        // Sizes repeat as 1.6, 2.3 and 3.0, so a wart's place in the list decides how large it is.
        const double radius = 1.6 + static_cast<double>(i % 3) * 0.7;
        pen.wash(oval(places[i], radius * 1.15, radius), kWart);
        pen.wash(oval(places[i] + Point{0.3, -0.5}, radius * 0.7, radius * 0.55), kHide.lighter(0.25));
    }
}

// The toad's limbs are written for its right side; `side` is 1 or -1.
Point onSide(Point point, double side) { return {point.x * side - 5, point.y}; }

// Mirrors a whole list about x = -5, the toad's middle line, rather than about the mouth: x = 47
// becomes 42 on one side and -52 on the other.
std::vector<Point> onSide(const std::vector<Point>& points, double side) {
    return warped(points, [=](Point point) { return onSide(point, side); });
}

// Adds to the caller's shape instead of painting, so that toes and foot are filled together and no
// outline runs between them.
void addToes(Shape& foot, Point heel, const std::vector<Point>& tips, double side) {
    for (const Point tip : tips) {
        foot.push_back(tube(openCurve(onSide({heel, tip}, side)), {4.2, 2}));
        foot.push_back(oval(onSide(tip, side), 3.1, 2.8));
    }
}

void drawHaunch(const Pen& pen, double side) {
    pen.paint({closedCurve(onSide({{34, 28}, {47, 17}, {57, 25}, {57, 43}, {50, 58}, {32, 56}}, side))}, kHide,
              {.shade = 4, .markings = [&] {
                   drawWarts(pen, onSide({{52, 25}, {54, 33}, {53, 43}}, side));
               }});
    Shape foot;
    // The foot is a shape of its own, painted after the haunch so that it lies in front.
    addToes(foot, {44, 57}, {{56, 53}, {56, 60}, {50, 63}}, side);
    pen.paint(foot, kHide, {.shade = 1.5});
}

void drawForeleg(const Pen& pen, double side) {
    Shape leg{tube(openCurve(onSide({{39, 18}, {42, 35}, {33, 53}}, side)), {7.5, 7, 4.5})};
    // Here the toes join the leg's shape, so leg and foot share one outline.
    addToes(leg, {33, 53}, {{19, 56}, {28, 61}, {41, 60.5}}, side);
    pen.paint(leg, kHide, {.root = onSide({35, 12}, side), .rootRadius = 10, .markings = [&] {
                               drawWarts(pen, onSide({{43, 28}, {41, 38}}, side));
                           }});
}

// A champion's twisted rope, with a jewel of sugar candy.
void drawRope(const Pen& pen) {
    // Twists are painted from the ends inwards, so that those nearer the middle overlap their
    // neighbours. The outermost is 39.6 units from the centre and hangs at y = 13.7, against 25 in
    // the middle, which makes the rope sag.
    for (int twist = 6; twist >= 0; --twist) {
        for (const double side : {-1.0, 1.0}) {
            const double x = twist * 6.6;
            const Point at{x * side - 3, 25 - x * x * 0.0072};
            pen.thinned(0.75).paint({oval(at, 5.4, 3.1, -side * (x * 0.75 + 32))}, twist % 2 == 0 ? kVermilion : kWhite,
                                    {.shade = 1.2});
        }
    }
    constexpr Point kJewel{-3, 31};
    Shape candy{oval(kJewel, 6.5, 6.5)};
    // Eight knobs, 45 degrees apart, join the round body in one shape and are outlined with it.
    for (int degrees = 0; degrees < 360; degrees += 45) candy.push_back(oval(polar(kJewel, 6.4, degrees), 2.3, 2.3));
    pen.thinned(0.8).paint(candy, rgb(0xff8fb8), {.shade = 2});
    pen.wash(oval(kJewel + Point{2, -2.5}, 2.4, 1.5, 30), kWhite.alpha(0.8));
}

void drawToadBody(const Pen& pen) {
    // The order sets the depth: haunches behind the body, then the body, then forelegs and rope in
    // front.
    for (const double side : {-1.0, 1.0}) drawHaunch(pen, side);
    Shape body{closedCurve({{-3, -22},
                            {27, -17},
                            {42, -1},
                            {43, 14},
                            {47, 38},
                            {30, 59},
                            {-5, 63},
                            {-40, 59},
                            {-57, 38},
                            {-52, 14},
                            {-50, -1},
                            {-34, -17}})};
    // The bulges belong to the body's shape, so a single outline runs around head and eyes.
    for (const Point eye : kToadEyes) body.push_back(oval(eye, 13, 12.5));
    pen.paint(body, kHide,
              {.shade = 4.5, .markings = [&] {
                   // The belly reaches down to 68, past the body's lowest point at 63, so no strip
                   // of hide is left beneath it.
                   pen.wash(closedCurve({{-2, 0},
                                         {30, 0},
                                         {37, 10},
                                         {31, 22},
                                         {36, 46},
                                         {-3, 68},
                                         {-45, 46},
                                         {-39, 22},
                                         {-43, 10},
                                         {-35, 0}}),
                            kBelly);
                   for (const Point gloss : {Point{-20, -29}, {23, -29.5}})
                       pen.wash(oval(gloss, 4, 1.1, 18), kHide.lighter(0.45));
                   for (const double y : {43.0, 50.0}) pen.line({{-26, y}, {-3, y + 4}, {20, y}}, 0.8, rgb(0xd2ad62));
                   drawWarts(pen, {{-43, -5}, {-3, -17}, {-46, 3}, {36, -6}, {4, -15}, {-39, -9}, {-8, -14}});
               }});
    for (const double side : {-1.0, 1.0}) drawForeleg(pen, side);
    drawRope(pen);
    for (const double x : {-5.0, 3.0}) pen.wash(oval({x, -9.5}, 0.9, 1.2), kFigureInk);
}

void drawToadFace(const Pen& pen, const ToadFace& face) {
    drawEyes(pen.thinned(1.3), kToadFace, face.mood);
    for (const double x : {-37.0, 33.0}) pen.wash(oval({x, 4}, 5.5, 3.2), rgb(0xff9c8c, 0.9));
    // Gives the point of the mouth line at x. With a smile of 6 the middle lies at y = -0.7 and
    // the corner, at 34, near -6.7, which is higher since y grows downwards. A negative smile
    // turns the corners down.
    const auto lip = [&](double x) { return Point{x - 1, -2.5 + face.smile * (0.3 - x * x / 1150)}; };
    const double gape = face.gape;
    // The ends of the opening are listed twice to pull the curve into tight corners there. They
    // come from lip, so the opening stays on the mouth line whatever the smile.
    pen.paint({closedCurve({lip(-gape),
                            lip(-gape),
                            lip(0) + Point{0, -2},
                            lip(gape),
                            lip(gape),
                            {gape * 0.6, 8},
                            {0, 11.5},
                            {-gape * 0.65, 8}})},
              rgb(0x7c1d2e), {.shade = 0, .markings = [&] {
                                  pen.wash(oval({0, 11}, gape * 0.55, 5.5), rgb(0xf5808c));
                              }});
    for (const double side : {-1.0, 1.0}) {
        const Point corner = lip(side * 34);
        // Carries the mouth line from the opening to the corner at 34, by way of a point between
        // them so that it follows the bend. This needs a gape below 34; the widest in the table is
        // 28.
        pen.line({lip(side * gape), lip(side * (gape + 34) / 2), corner}, 1.4, kFigureInk, {1, 0.6});
        pen.line({corner + Point{-side, -2.5}, corner + Point{side * 0.6, 0}, corner + Point{0, 2.5}}, 1.1);
    }
}

void drawToadSweat(const Pen& pen, int drops) {
    const Pen fine = pen.thinned(0.6);
    drawSpray(fine, {20, -4}, 32, -50, 15, drops, 3.2);
    drawSpray(fine, {-28, -4}, 32, 165, 230, drops, 3.2);
}

void drawToadLids(const Pen& pen) {
    for (const Point eye : kToadEyes) {
        // A radius of 9.8 covers an eyeball of 9 even though its centre is 0.6 off, so the lids
        // can be laid over a face with open eyes.
        pen.wash(oval(eye, 9.8, 9.8), kHide);
        pen.line({eye + Point{-8.5, 0}, eye + Point{0, 4.5}, eye + Point{8.5, 0}}, 1.8);
    }
}

void addPayoutFrogs(Pictures& pictures) {
    pictures.add("KYOTAI_KAERU_C1", kManSize, [](cairo_t* cr) { drawFrogMan(cr, false); });
    pictures.add("KYOTAI_KAERU1", kManSize, [](cairo_t* cr) { drawFrogMan(cr, true); });
    pictures.add("KYOTAI_KAERU_C2", kManSize, [](cairo_t* cr) { drawFrogManSweat(cr, 1); });
    pictures.add("KYOTAI_KAERU2", kManSize, [](cairo_t* cr) { drawFrogManSweat(cr, 2); });

    pictures.add("MONSTER_FROG_BASE", kToadSize, onToad(drawToadBody));
    pictures.add("MONSTER_FROG_EYE", kToadSize, onToad(drawToadLids));
    for (int number = 0; const ToadFace& face : kToadFaces) {
        pictures.add("MONSTER_FROG_" + padded(number), kToadSize,
                     onToad([face](const Pen& pen) { drawToadFace(pen, face); }));
        pictures.add("MONSTER_ASE_" + padded(number), kToadSize,
                     onToad([face](const Pen& pen) { drawToadSweat(pen, face.drops); }));
        ++number;
    }
}

const Family kPayoutFrogs("payout_frogs", addPayoutFrogs);

}  // namespace
}  // namespace art
