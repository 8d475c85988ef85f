/*
 * Holds the look of each species: a table of colours, proportions and face measurements, with
 * pointers to the functions that paint the head and the tail. anatomyOf hands out a table entry,
 * and the painters take their main colours from the Coat passed to them. They keep no state, but
 * their calls run from back to front, so the order matters: ears come before the skull that covers
 * their roots, and noses and whiskers come last. Eyes and mouths are placed by the entry's
 * FaceLayout, so a change to a head's outline or markings may need a matching change in the table.
 */
#include "figures/anatomy.h"

#include <array>

namespace art {
namespace {

constexpr Color kPink = rgb(0xf7a3b4);
constexpr Color kCream = rgb(0xfff6e0);
constexpr Color kGloss = rgb(0xffffff, 0.4);
constexpr Color kTabby = rgb(0xdd7f1e);
constexpr Color kSoot = rgb(0x4b5268);
constexpr Color kUmber = rgb(0x65402c);
constexpr Color kSkin = rgb(0xffd9b5);
// Paired features are drawn for the far side and mirrored about the middle of the face, which is turned a little.
constexpr double kFaceMiddle = 3.75;

// Each x becomes 2 * axis - x, so with an axis of 3.75 a point at 13 lands at -5.5. The points are
// taken by value, which leaves the caller's list as it was. Reflection reverses the direction of
// the outline, and closedCurve turns it clockwise again.
Curve mirrored(std::vector<Point> points, double axis) {
    for (Point& point : points) point.x = 2 * axis - point.x;
    return closedCurve(points);
}

// The given side comes first and its mirror image second. With the default axis of 0 the two lie
// evenly about the centre of the head, which suits ears; features of the turned face need
// kFaceMiddle instead.
Shape pair(const std::vector<Point>& points, double axis = 0) { return {closedCurve(points), mirrored(points, axis)}; }

void washPair(const Pen& pen, const std::vector<Point>& points, Color color, double axis = 0) {
    for (const Curve& curve : pair(points, axis)) pen.wash(curve, color);
}

// The points are in units of `size`, so a size of 2.1 gives a nose about 4.2 wide. The gloss is
// washed second because it has to lie on top of the colour.
void nose(const Pen& pen, Point at, double size, Color color) {
    pen.placed(at, 0, size, [&] {
        pen.wash(closedCurve({{-1, -0.45}, {0, -0.72}, {1, -0.45}, {0.55, 0.35}, {0, 0.7}, {-0.55, 0.35}}), color);
        pen.wash(oval({0.2, -0.35}, 0.38, 0.17), kGloss);
    });
}

// The two sides are written out rather than mirrored, because the head is turned: the near
// whiskers reach 14 and 12 across, the far ones only 11 and 10.
void whiskers(const Pen& pen) {
    pen.line({{-16, 7}, {-23, 5.5}, {-30, 6}}, 0.55);
    pen.line({{-16, 10}, {-22, 10.5}, {-28, 13}}, 0.55);
    pen.line({{21, 7}, {26, 5}, {32, 5}}, 0.55);
    pen.line({{21, 10}, {26, 10}, {31, 12}}, 0.55);
}

// Shared by the rabbit and the panda, so moving a point here changes both heads.
Curve roundSkull() {
    return closedCurve({{-23.5, 5}, {-18.5, -11}, {0, -18.5}, {18.5, -11}, {24, 5}, {17, 15.5}, {1, 19}, {-16, 15.5}});
}

// A skull whose cheeks end in two points of fur, `tuft` from the middle.
Curve tuftedSkull(double tuft) {
    // A tuft of 27 puts the upper tips at x = 27 and -27, the notches beneath them at 22 and the
    // lower tips at 25. Only these points follow `tuft`; the crown and the chin stay where they
    // are.
    const double notch = tuft - 5, low = tuft - 2;
    return closedCurve({{0, -18},      {17, -12},     {22.5, -1}, {tuft, 5},  {tuft, 5},   {notch, 7.5}, {notch, 7.5},
                        {low, 11},     {low, 11},     {15, 16},   {2, 19},    {-14, 16},   {-low, 11},   {-low, 11},
                        {-notch, 7.5}, {-notch, 7.5}, {-tuft, 5}, {-tuft, 5}, {-22.5, -1}, {-17, -12}});
}

// The inner wash is 0.64 by 0.7 of the radius and sits slightly right of and below the centre, so
// more of the outer fur shows along the top of the ear.
void roundEar(const Pen& pen, Point at, double radius, Color outside, Color inside) {
    pen.paint({oval(at, radius, radius * 1.05)}, outside,
              {.shade = 1.5, .markings = [&] {
                   pen.wash(oval(at + Point{0.5, radius * 0.12}, radius * 0.64, radius * 0.7), inside);
               }});
}

void monkeyHead(const Pen& pen, const Coat& coat, double wind) {
    roundEar(pen, {-24, 2}, 8, coat.fur, kSkin);
    roundEar(pen, {24, 1}, 7, coat.fur, kSkin);
    // Only the three tips of the quiff take the sway, while its roots and the dips between the
    // tips stay put. At a wind of 1 the tips move from x = -8, 3 and 10 to -12, -1 and 6.
    const double sway = -4 * wind;
    const Curve quiff = closedCurve({{-8, -15},
                                     {-8 + sway, -23},
                                     {-8 + sway, -23},
                                     {-3, -20},
                                     {-3, -20},
                                     {3 + sway, -27},
                                     {3 + sway, -27},
                                     {4, -20.5},
                                     {4, -20.5},
                                     {10 + sway, -22.5},
                                     {10 + sway, -22.5},
                                     {9, -14}});
    // The skull and the quiff go into one paint call as a single shape, so the hair belongs to the
    // head instead of lying on it as a separate piece.
    pen.paint({oval({0, 0}, 22.5, 19), quiff}, coat.fur, {.sheen = true, .markings = [&] {
                                                              // The doubled point at {4, -7.5} makes the hairline
                                                              // dip to a sharp peak above the nose, and the two
                                                              // other doubled points nick the sides of the face.
                                                              // The patch is centred near x = 4 because the face
                                                              // is turned.
                                                              pen.wash(closedCurve({{4, -7.5},
                                                                                    {4, -7.5},
                                                                                    {12, -12},
                                                                                    {20, -5},
                                                                                    {19.5, 4},
                                                                                    {19.5, 4},
                                                                                    {20, 11},
                                                                                    {4, 19},
                                                                                    {-13, 12},
                                                                                    {-12.5, 5},
                                                                                    {-12.5, 5},
                                                                                    {-14.5, -4},
                                                                                    {-6, -12}}),
                                                                       kSkin);
                                                          }});
    nose(pen, {4.5, 5.5}, 1.7, rgb(0xb5573c));
}

void frogHead(const Pen& pen, const Coat& coat, double) {
    const Curve skull =
        closedCurve({{-26, 5}, {-20, -8}, {1, -13.5}, {22, -8}, {28, 4}, {20, 15.5}, {1, 19}, {-18, 16}});
    // The two ovals are the bulges that carry the eyes. Their centres lie close to the frog's eyes
    // in the table, {-9.6, -12} and {16.4, -12}, and their radii of about 10 leave a rim of fur
    // around an eyeball of 7.6. Move the bulges and the eyes together.
    pen.paint(
        {skull, oval({-10.5, -12.5}, 10.5, 11), oval({16, -12.5}, 9.5, 10.6)}, coat.fur,
        {.sheen = true, .markings = [&] {
             pen.wash(closedCurve({{-28, 10}, {-14, 6}, {4, 7.4}, {20, 5}, {30, 7}, {20, 22}, {-18, 22}}), coat.pale);
             const Color spot = coat.fur.mix(rgb(0x14543c), 0.4);
             pen.wash(oval({-22, -1}, 2.4, 1.9, -40), spot);
             pen.wash(oval({2.5, -10}, 1.9, 1.4), spot);
             pen.wash(oval({-18, -3.4}, 1.1, 1), spot);
         }});

    // Two nostrils stand in for the call to nose that the furry heads make. Their middle, x =
    // 4.75, is right of the head's centre, in line with the turned face.
    for (const double x : {2.0, 7.5}) pen.wash(oval({x, -0.5}, 0.75, 0.95), kFigureInk);
}

void catHead(const Pen& pen, const Coat& coat, double) {
    // The ears reach down to y = -5, well below the crown at -18, so the skull painted afterwards
    // hides their lower ends and those of the pink washes.
    pen.paint(pair({{5, -16}, {13, -24}, {20.5, -28}, {20.5, -28}, {23, -18}, {20, -5}}), coat.fur);
    washPair(pen, {{10, -15}, {19, -23.5}, {19, -23.5}, {19.5, -9}}, kPink);
    pen.paint(
        {tuftedSkull(27)}, coat.fur,
        {.sheen = true, .markings = [&] {
             pen.wash(closedCurve({{4, 1}, {4, 1}, {11, 6.5}, {19, 12}, {4, 22}, {-13, 13}, {-4, 6.5}}), coat.pale);
             // The ends lean towards x = 4, where x * 0.8 + 0.8 gives x back: the stripe at -3
             // ends at -1.6 and the one at 9 ends at 8. The middle stripe runs down to -7, the
             // others to -10. Comparing with 3 is exact, since the loop runs over literal values.
             for (const double x : {-3.0, 3.0, 9.0})
                 pen.line({{x * 1.1, -19}, {x, -14}, {x * 0.8 + 0.8, x == 3 ? -7.0 : -10.0}}, 2.2, kTabby, {1, 0.1});
             pen.line({{-24, -3}, {-19, -2}, {-15, 0}}, 2, kTabby, {1, 0.1});
         }});
    nose(pen, {4.5, 6}, 2.1, rgb(0xe8607a));
    whiskers(pen);
}

void owlHead(const Pen& pen, const Coat& coat, double) {
    // Unlike the cat's ears, the owl's tufts are part of the head's own shape: the skull is
    // appended to the pair and all three curves are painted at once.
    Shape head =
        pair({{6, -16}, {17, -20}, {25, -27}, {25, -27}, {24, -19}, {24, -19}, {28, -19}, {28, -19}, {21, -6}});
    head.push_back(closedCurve({{-25, 4}, {-20, -12}, {0, -18}, {20, -12}, {25.5, 4}, {18, 17}, {0, 20}, {-18, 17}}));
    pen.paint(head, coat.fur, {.sheen = true, .markings = [&] {
                                   const Color ring = coat.fur.mix(coat.pale, 0.45);
                                   // The larger discs must be washed first. The pale ones that
                                   // follow are about 2.2 smaller in radius and leave the ring
                                   // colour showing as a band around each eye.
                                   for (const double x : {-7.0, 13.5}) pen.wash(oval({x, 1.5}, 13, 14), ring);
                                   for (const double x : {-6.5, 13.0}) pen.wash(oval({x, 1.5}, 10.8, 11.8), coat.pale);
                                   for (const double x : {-2.0, 3.0, 8.0})
                                       pen.line({{x - 1.6, -15}, {x, -13}, {x + 1.6, -15}}, 0.8, ring);
                               }});
}

void foxHead(const Pen& pen, const Coat& coat, double) {
    // Within the markings the dark tips come after the pale insides, so that they stay on top
    // where the two meet.
    pen.paint(pair({{3, -15}, {10, -27}, {20, -36}, {20, -36}, {24, -22}, {20, -5}}), coat.fur, {.markings = [&] {
                  washPair(pen, {{9, -14}, {18, -28}, {18, -28}, {19.5, -10}}, coat.pale);
                  for (const double x : {-21.0, 21.0}) pen.wash(oval({x, -37}, 11, 8), kUmber);
              }});
    pen.paint(
        {tuftedSkull(30)}, coat.fur,
        {.sheen = true, .markings = [&] {
             // The pale fur is drawn past the skull at the sides and the chin, to y = 22 where the
             // skull ends at 19. Only its upper edge, the wavy line from cheek to cheek, is meant
             // as a visible border.
             pen.wash(
                 closedCurve({{-32, 3}, {-17, 2}, {-5, 6.5}, {5, 4.5}, {13, 6}, {22, 2}, {33, 3}, {20, 22}, {-20, 22}}),
                 coat.pale);
             for (const double x : {-4.0, 12.0}) pen.wash(oval({x, -9.5}, 2.6, 1.6), coat.pale);
         }});
    nose(pen, {5.5, 6}, 2.7, kFigureInk);
}

void mouseHead(const Pen& pen, const Coat& coat, double wind) {
    // The far ear is the smaller one, for depth, and is painted first. At a wind of 1 it moves
    // left by 3 and the near ear by 2, while both sizes stay the same.
    roundEar(pen, {17 - 3 * wind, -17}, 12.5, coat.fur, kPink);
    roundEar(pen, {-19 - 2 * wind, -15}, 14, coat.fur, kPink);
    pen.paint(
        {closedCurve({{-21.5, 6}, {-16, -10}, {0, -16.5}, {16, -10}, {23.5, 6}, {16, 15.5}, {2, 18.5}, {-14, 16}})},
        coat.fur, {.sheen = true, .markings = [&] {
                       pen.wash(oval({5, 14}, 14, 10), coat.pale);
                   }});
    nose(pen, {5, 5.8}, 2.6, rgb(0xe8607a));
    whiskers(pen);
}

void rabbitHead(const Pen& pen, const Coat& coat, double wind) {
    // `root` is where the ear joins the head, `degrees` its lean and `curl` the sideways shift of
    // its tip. The middle of the spine bends the other way by a tenth of the curl, which gives the
    // ear a slight S shape.
    const auto ear = [&](Point root, double degrees, double curl) {
        pen.placed(root, degrees, 1, [&] {
            const Curve spine = openCurve({{0, 2}, {curl * -0.1, -16}, {curl, -31}});
            pen.paint({tube(spine, {3.8, 6, 6.8, 5.6, 2.2})}, coat.fur,
                      {.shade = 1.6, .markings = [&] {
                           // The pink strip follows the same bend but runs only from y = -3 to
                           // -27, inside an ear that ends at -31, so fur remains around it.
                           pen.wash(tube(openCurve({{0.4, -3}, {0.4 - curl * 0.1, -16}, {curl * 0.8, -27}}),
                                         {0.8, 3, 3.3, 0.9}),
                                    kPink);
                       }});
        });
    };
    // At a wind of 1 the far ear goes from 14 degrees to -41 and its curl from 6 to -6, while the
    // near ear goes from -12 to -62. The far ear is drawn first, and the skull afterwards covers
    // both roots.
    ear({9, -14}, 14 - 55 * wind, 6 - 12 * wind);
    ear({-8, -14}, -12 - 50 * wind, -3 - 3 * wind);
    pen.paint(
        {roundSkull(),
         closedCurve({{-20, 1}, {-26.5, 7}, {-26.5, 7}, {-23, 8.5}, {-23, 8.5}, {-24.5, 12}, {-24.5, 12}, {-14, 15}})},
        coat.fur);
    nose(pen, {4.5, 6}, 2.1, rgb(0xe8607a));
}

void pandaHead(const Pen& pen, const Coat& coat, double) {
    for (const Point at : {Point{-17.5, -15}, Point{17.5, -15.5}}) roundEar(pen, at, 8, kSoot, rgb(0x596079));
    pen.paint({roundSkull()}, coat.fur);
    // The patches surround the default eye positions, {-6.5, 0} and {14, 0}, and lean in opposite
    // directions. Since the eyes lie on them, the panda's entry sets darkMask; drop one and the
    // other has to go too.
    pen.wash(oval({-7.6, 1}, 6.6, 8.2, 28), kSoot);
    pen.wash(oval({15, 1}, 6, 8, -28), kSoot);
    nose(pen, {4.3, 6.5}, 2.9, kFigureInk);
}

void tanukiHead(const Pen& pen, const Coat& coat, double) {
    pen.paint(pair({{7, -16}, {13, -24}, {20, -25}, {23, -18}, {20, -7}}), kUmber);
    washPair(pen, {{12, -15}, {17.5, -21}, {19.5, -12}}, coat.pale);
    pen.paint({tuftedSkull(28)}, coat.fur,
              {.sheen = true, .markings = [&] {
                   // kFaceMiddle is halfway between the default eyes, as (-6.5 + 14) / 2 = 3.75,
                   // so the mirrored patches fall around both of them. The dark pair is washed
                   // over the larger pale pair and leaves it as a rim; the muzzle then covers the
                   // lower inner corners.
                   washPair(pen, {{6, -4}, {13, -10}, {24, -3}, {30, 12}, {8, 8}}, coat.pale, kFaceMiddle);
                   washPair(pen, {{7.5, 0}, {13.5, -7}, {22, -1}, {26, 12}, {13, 10}}, kUmber, kFaceMiddle);
                   pen.wash(oval({4.3, 12.5}, 10.5, 9), coat.pale);
               }});
    nose(pen, {4.5, 6}, 2.9, kFigureInk);
    const Curve leaf = closedCurve({{3, -17}, {3, -17}, {1, -24}, {-8, -28}, {-8, -28}, {-6, -19.5}});
    pen.paint({leaf}, rgb(0x7fb84a), {.shade = 1.2});
    // The line starts at {5, -15}, beyond the base of the leaf, so it serves as the stalk as well
    // as the midrib.
    pen.line({{5, -15}, {-1, -20.5}, {-5.5, -25}}, 0.7);
}

// The spine begins at x = 4, on the body's side of the root, so that no gap opens where tail and
// body meet. The tails leave the wind unused and take it only to match PartPainter.
void monkeyTail(const Pen& pen, const Coat& coat, double) {
    pen.paint({tube(openCurve({{4, 0}, {-12, 2}, {-23, -7}, {-22, -20}, {-14, -20}, {-14, -13}}), {2.5, 2.2, 2.5})},
              coat.fur, {.shade = 1.2});
}

void catTail(const Pen& pen, const Coat& coat, double) {
    pen.paint({tube(openCurve({{4, 0}, {-11, 0}, {-18, -11}, {-23, -23}}), {3, 3.4, 4})}, coat.fur,
              {.shade = 1.5, .markings = [&] {
                   pen.wash(oval({-24, -24}, 7, 6), coat.pale);
                   // A taper of {1, 1} keeps the stripes at full width to both ends, as bands
                   // across the tail rather than pointed marks.
                   pen.line({{-24, -11}, {-12, -14}}, 2.2, kTabby, {1, 1});
                   pen.line({{-20, -2}, {-10, -8}}, 2.2, kTabby, {1, 1});
               }});
}

void owlTail(const Pen& pen, const Coat& coat, double) {
    // Each feather's centre is turned about the root by the same angle as the feather itself, so
    // the three fan out from one point. Painting dereferences coat.limbs, so the coat must set
    // that colour, as the owl's entry does.
    for (const double degrees : {12.0, -12.0, -36.0})
        pen.paint({oval(turned({-7, 0}, degrees), 11, 3.6, degrees)}, *coat.limbs, {.shade = 1.2});
}

void foxTail(const Pen& pen, const Coat& coat, double) {
    const Curve plume =
        closedCurve({{4, 2}, {-12, 5}, {-26, -4}, {-28, -20}, {-27, -34}, {-27, -34}, {-14, -26}, {-7, -12}, {3, -4}});
    pen.paint({plume}, coat.fur, {.markings = [&] {
                  // Between two doubled points the curve runs straight, which gives the pale tip
                  // its jagged lower border.
                  pen.wash(closedCurve({{-33, -12},
                                        {-33, -12},
                                        {-25, -18},
                                        {-25, -18},
                                        {-21, -14},
                                        {-21, -14},
                                        {-18, -21},
                                        {-18, -21},
                                        {-10, -19},
                                        {-10, -19},
                                        {-24, -40}}),
                           coat.pale);
              }});
}

void mouseTail(const Pen& pen, const Coat&, double) {
    pen.paint({tube(openCurve({{4, 0}, {-12, 3}, {-21, -5}, {-20, -16}, {-27, -23}}), {1.8, 1.3, 0.6})}, kPink,
              {.shade = 0});
}

void rabbitTail(const Pen& pen, const Coat& coat, double) {
    Shape puff{oval({-6, -1}, 4.5, 4.5)};
    // Six small ovals at 60 degree steps, 3.8 from the centre, give the round tail a scalloped
    // edge that reaches 6.8 out. They overlap the middle oval, so no holes are left.
    for (int degrees = 0; degrees < 360; degrees += 60)
        puff.push_back(oval(Point{-6, -1} + turned({3.8, 0}, degrees), 3, 3));
    pen.paint(puff, coat.fur, {.shade = 1.6});
}

void pandaTail(const Pen& pen, const Coat&, double) { pen.paint({oval({-4, 0}, 5, 4.5)}, kSoot); }

void tanukiTail(const Pen& pen, const Coat& coat, double) {
    // Four radii fall at the start, one third, two thirds and the end, so the tail is thickest, at
    // 8.5, two thirds of the way along.
    pen.paint({tube(openCurve({{3, 1}, {-11, -1}, {-20, -15}}), {4, 7.5, 8.5, 5})}, coat.fur, {.markings = [&] {
                  pen.wash(oval({-22, -19}, 12, 8, -25), kUmber);
                  pen.line({{-24, 0}, {-15, -3}, {-7, -11}}, 3, kUmber, {1, 1});
              }});
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const Anatomy& anatomyOf(Species species) {
    // Entries are found by position and must follow the order of the Species enumerators. Fields
    // left out keep the defaults from the header: the frog names no tail, so its pointer is null
    // and must be tested before a call. In a coat, {} leaves the limbs unset so that a paw colour
    // can follow. An entry missing at the end would compile, but with a null head as well.
    static const std::array<Anatomy, kSpeciesCount> kAnatomies{{
        {.coat = {rgb(0xc8552f), kSkin, {}, kSkin},
         .head = monkeyHead,
         .tail = monkeyTail,
         .face = {.nearEye = {-4.5, -1},
                  .farEye = {12.5, -1},
                  .eyeSize = 3.8,
                  .mouthWidth = 7.5,
                  .muzzle = Muzzle::Plain,
                  .brow = -12},
         .girth = 0.92,
         .limbGirth = 0.88},
        {.coat = {rgb(0x6cbf4b), rgb(0xf4f6c6)},
         .head = frogHead,
         .face = {.nearEye = {-9.6, -12},
                  .farEye = {16.4, -12},
                  .eyeSize = 5.1,
                  .iris = rgb(0xc98a1c),
                  .mouth = {4, 5.5},
                  .mouthWidth = 16,
                  .muzzle = Muzzle::Wide,
                  .eyeball = 7.6,
                  .brow = -15},
         .paws = Paws::Padded,
         .girth = 0.98,
         .limbGirth = 0.8,
         .legLength = 26},
        {.coat = {rgb(0xfac748), kCream, {}, kCream},
         .head = catHead,
         .tail = catTail,
         .face = {.iris = rgb(0x4f9f4a)},
         .girth = 0.95},
        {.coat = {rgb(0x4d7fd0), rgb(0xf1f6ff), rgb(0x3a63b0)},
         .head = owlHead,
         .tail = owlTail,
         .face = {.nearEye = {-6, 0.5},
                  .farEye = {13.5, 0.5},
                  .eyeSize = 5.2,
                  .iris = rgb(0xf0a81e),
                  .mouth = {4, 8},
                  .muzzle = Muzzle::Beak,
                  .brow = -12.5},
         .paws = Paws::Feathered,
         .girth = 1.2,
         .legLength = 19},
        {.coat = {rgb(0xf58a2a), kCream, {}, kUmber},
         .head = foxHead,
         .tail = foxTail,
         .face = {.nearEye = {-6.5, -1}, .farEye = {14.5, -1}, .eyeSize = 3.8, .mouth = {5.5, 10}},
         .girth = 0.9,
         .limbGirth = 0.92,
         .legLength = 24},
        {.coat = {rgb(0xa6a2dc), rgb(0xf3efff), {}, rgb(0xfbc6cf)},
         .head = mouseHead,
         .tail = mouseTail,
         .face = {.nearEye = {-5, 0}, .farEye = {13.5, 0}, .iris = rgb(0x6a55a8), .brow = -9.5},
         .girth = 0.95,
         .limbGirth = 0.85,
         .legLength = 21},
        {.coat = {rgb(0xfff8f2), rgb(0xffe4e2)},
         .head = rabbitHead,
         .tail = rabbitTail,
         .face = {.eyeSize = 4.3, .iris = rgb(0xd93a55)},
         .girth = 0.95,
         .footLength = 13},
        {.coat = {rgb(0xf5f9fc), rgb(0xffffff), kSoot},
         .head = pandaHead,
         .tail = pandaTail,
         .face = {.eyeSize = 3.3, .iris = rgb(0x3f8fb0), .mouth = {4.3, 10.5}, .darkMask = true},
         .girth = 1.22,
         .limbGirth = 1.22,
         .legLength = 21},
        {.coat = {rgb(0xb98049), rgb(0xfbe9c4), rgb(0x855535)},
         .head = tanukiHead,
         .tail = tanukiTail,
         .face = {.eyeSize = 3.5, .darkMask = true},
         .girth = 1.25,
         .limbGirth = 1.05,
         .legLength = 21},
    }};
    return kAnatomies[static_cast<size_t>(species)];
}

}  // namespace art
