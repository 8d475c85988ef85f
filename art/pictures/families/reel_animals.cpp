// The nine animals of the reels, plain and in festival dress, and the same nine dashing across the screen as a herd.
#include <algorithm>
#include <array>

#include "figures/keepsakes.h"
#include "kit/kit.h"

namespace art {
namespace {

// Draws the nine animals as stickers, in a large symbol picture and a small running one, both
// plain and festive. A table row gives cloth, stance, mood and prop; dressed turns it into a
// figure, and drawSymbol or drawRunner adds pose and mood. drawSticker then measures the drawing,
// fits it into a box and puts two rims around it. Because of that fitting, a figure's height sets
// its proportions to props and pen lines, not its final size.
constexpr Size kSymbolSize{320, 320};
constexpr Size kRunnerSize{128, 128};
// The numeral takes the lower right, and the reels overlap above and below.
constexpr Rect kPlainBox{10, 25, 226, 270};
constexpr Rect kFestiveBox{11, 25, 250, 270};
constexpr Rect kRunnerBox{5, 5, 118, 118};
constexpr Color kPaleRim = rgb(0xfffdf4);

struct ReelAnimal {
    Color cloth;
    Stance stance;
    Mood mood;
    // Takes no colour, unlike the festive prop, which is given the animal's cloth colour.
    void (*keepsake)(const Pen&);
    Stance festiveStance;
    Mood festiveMood;
    void (*festiveProp)(const Pen&, Color);
};

// In the order of Species: odd symbols are warm, even ones cool.
constexpr std::array<ReelAnimal, kSpeciesCount> kAnimals{{
    {rgb(0xf2911e), Stance::Dance, Mood::Smile, keepsake::peach, Stance::Stomp, Mood::Laugh, keepsake::roundFan},
    {rgb(0x2b6fd0), Stance::Wave, Mood::Smile, keepsake::lotusLeaf, Stance::Dance, Mood::Wink, keepsake::foldingFan},
    {rgb(0xe8452c), Stance::Raise, Mood::Wink, keepsake::fish, Stance::Cheer, Mood::Smile, keepsake::lantern},
    {rgb(0x22b5b0), Stance::Wave, Mood::Calm, keepsake::writingBrush, Stance::Jump, Mood::Smile, keepsake::roundFan},
    {rgb(0xc92a3a), Stance::Raise, Mood::Calm, keepsake::mapleSprig, Stance::Dance, Mood::Smile, keepsake::foldingFan},
    {rgb(0x5a48c0), Stance::Dance, Mood::Smile, keepsake::riceBall, Stance::Raise, Mood::Wink, keepsake::lantern},
    {rgb(0xee2b3b), Stance::Dance, Mood::Smile, keepsake::dumplings, Stance::Dance, Mood::Smile, keepsake::foldingFan},
    {rgb(0x1fa574), Stance::Wave, Mood::Smile, keepsake::bamboo, Stance::Stomp, Mood::Smile, keepsake::roundFan},
    {rgb(0xf2701e), Stance::Raise, Mood::Smile, keepsake::gourd, Stance::Dance, Mood::Laugh, keepsake::lantern},
}};

// Where a drawing lands when it is made as large as fits into the box, against its left side.
struct Placement {
    // A point p of the drawing lands at origin + p * scale.
    Point origin;
    double scale;
};

Placement placementIn(Rect box, const Draw& drawing) {
    // The drawing is run once just to be measured. Without extents the recording surface is
    // unbounded, so nothing is cut off before its size is known.
    cairo_surface_t* record = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* recorder = cairo_create(record);
    drawing(recorder);
    cairo_destroy(recorder);
    Rect ink;
    cairo_recording_surface_ink_extents(record, &ink.x, &ink.y, &ink.w, &ink.h);
    cairo_surface_destroy(record);
    // The smaller ratio keeps both sides within the box. The drawing must leave some ink, as its
    // width and height are divisors.
    const double scale = std::min(box.w / ink.w, box.h / ink.h);
    // Matches the middle of the left edges. Ink at {-50, -200, 100, 200} in kPlainBox gets the
    // scale 1.35 and the origin (77.5, 295), so it starts at x = 10 and fills the height.
    return {box.at(0, 0.5) - ink.at(0, 0.5) * scale, scale};
}

void drawSticker(cairo_t* cr, Rect box, bool festive, double rim, const Draw& drawing) {
    const Placement placement = placementIn(box, drawing);
    const Draw placed = [&](cairo_t* layer) {
        const Saved saved(layer, placement.origin, placement.scale);
        drawing(layer);
    };
    const Paint gold = vertical(box.y, box.bottom(),
                                {{0, rgb(0xfff3a0)}, {0.35, rgb(0xffc21f)}, {0.6, rgb(0xffe670)}, {1, rgb(0xf5a415)}});
    // The rims lie outside the fitted box, so its margin has to hold them: festive ones take 8 + 2
    // = 10 of the 11 units at the left.
    withRim(cr, festive ? rgb(0x8a4d08) : kInk.alpha(0.3), rim * 0.25,
            [&](cairo_t* layer) { withRim(layer, festive ? gold : Paint(kPaleRim), rim, placed); });
}

Figure dressed(int index, bool festive) {
    const ReelAnimal& animal = kAnimals[index];
    // The index is also the Species value, so the table must keep that order.
    Figure figure{.species = static_cast<Species>(index),
                  .outfit = festive ? Outfit::Happi : Outfit::Scarf,
                  .cloth = animal.cloth,
                  .height = 230};
    // The index starts at 0, so even values are the odd, warm symbols and get the red band.
    if (festive) figure.headband = index % 2 == 0 ? kVermilion : kIndigo;
    return figure;
}

void drawSymbol(cairo_t* cr, int index, bool festive) {
    constexpr double kPropTilt = 16, kPropInk = 1.25;
    const ReelAnimal& animal = kAnimals[index];
    Figure figure = dressed(index, festive);
    // Pose and head size must be settled before the head's anchor is read below, since the prop
    // hand is placed from it. At height 230 the plain offset of 40 becomes 92 units.
    figure.pose = poseOf(festive ? animal.festiveStance : animal.stance);
    figure.mood = festive ? animal.festiveMood : animal.mood;
    // The symbols are small on screen: the face is what tells them apart.
    figure.headSize = festive ? 1.2 : 1.12;
    // The prop is held high, clear of the face and of the numeral.
    figure.farHandAt = anchorsOf(figure).head + Point{festive ? 42.0 : 40.0, 5} * (figure.height / 100);
    drawSticker(cr, festive ? kFestiveBox : kPlainBox, festive, festive ? 8 : 6.5, [&](cairo_t* layer) {
        // The prop is drawn from within the figure's drawing, at the hand's final place. It
        // therefore counts when the sticker is measured, and a larger prop makes the animal
        // smaller.
        drawFigure(layer, figure, [&](const Anchors& on) {
            const Pen pen(layer, Rendering::Color, kPropInk);
            pen.placed(on.farHand, kPropTilt, figure.height / 100,
                       [&] { festive ? animal.festiveProp(pen, animal.cloth) : animal.keepsake(pen); });
        });
    });
}

void drawRunner(cairo_t* cr, int index, bool festive) {
    Figure figure = dressed(index, festive);
    figure.pose = poseOf(Stance::Run);
    // The three moods repeat along the herd, so neighbours differ.
    figure.mood = std::array{Mood::Smile, Mood::Determined, Mood::Laugh}[index % 3];
    figure.facesLeft = true;
    figure.height = 120;
    drawSticker(cr, kRunnerBox, festive, 3, [&](cairo_t* layer) { drawFigure(layer, figure); });
}

void addReelAnimals(Pictures& pictures) {
    for (const bool festive : {false, true}) {
        for (int index = 0; index < kSpeciesCount; ++index) {
            // The first animal is 01 when plain and SP_01 when festive, in both sets of pictures.
            const std::string suffix = (festive ? "SP_" : "") + padded(index + 1, 2);
            pictures.add("REEL_FELMO_CHARA_" + suffix, kSymbolSize,
                         [=](cairo_t* cr) { drawSymbol(cr, index, festive); });
            pictures.add("P_GYOGUN_" + suffix, kRunnerSize, [=](cairo_t* cr) { drawRunner(cr, index, festive); });
        }
    }
}

const Family kReelAnimals("reel_animals", addReelAnimals);

}  // namespace
}  // namespace art
