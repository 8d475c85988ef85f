// The nine animals, in any pose, mood and dress.
//
//     Figure frog{.species = Species::Frog, .pose = poseOf(Stance::Raise), .mood = Mood::Laugh,
//                 .outfit = Outfit::Happi, .at = {320, 600}, .height = 380};
//     drawFigure(cr, frog, [&](const Anchors& on) { drawFan(cr, on.farHand); });
//
// Draw what lies behind a figure first, at anchorsOf(figure); hats and glasses afterwards.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>

#include "figures/brush.h"
#include "figures/pose.h"

namespace art {

// In the order of the reel symbols 1 to 9.
enum class Species { Monkey, Frog, Cat, Owl, Fox, Mouse, Rabbit, Panda, Tanuki };
inline constexpr int kSpeciesCount = static_cast<int>(Species::Tanuki) + 1;

enum class Mood {
    Calm,
    Smile,
    Laugh,
    Wink,
    Surprised,
    Angry,
    Determined,
    Sad,
    Asleep,
    Smug,
    Worried,
    Strain,
    Dizzy,
    Love,
    Serene
};
inline constexpr int kMoodCount = static_cast<int>(Mood::Serene) + 1;

// A happi is a short festival coat, a mawashi a wrestler's belt; a shirt comes with shorts.
enum class Outfit { None, Scarf, Vest, Happi, Kimono, Cape, Mawashi, Apron, Suit, Shirt };
inline constexpr int kOutfitCount = static_cast<int>(Outfit::Shirt) + 1;

// Ink and Sepia are line drawings over pale washes of one hue.
enum class Rendering { Color, Ink, Sepia, Silhouette };

// A border around the whole figure, like a sticker's.
struct Rim {
    double width = 0;  // in canvas units
    Color color = rgb(0xffffff);
};

struct Figure {
    Species species = Species::Frog;
    Pose pose = poseOf(Stance::Stand);
    Mood mood = Mood::Smile;
    Outfit outfit = Outfit::None;
    Color cloth = rgb(0xd9381e);
    std::optional<Color> trim;      // collar, sash or tie; by default what suits the outfit
    std::optional<Color> headband;  // a twisted festival band
    std::optional<Color> fur;       // in place of the species' own colour

    Point at{0, 0};       // under the hips, level with the figure's lowest point
    double height = 100;  // from the soles to the crown when standing; the rabbit's ears add a third
    bool facesLeft = false;
    // Canvas points that the hands reach for, whatever the pose says.
    std::optional<Point> nearHandAt;
    std::optional<Point> farHandAt;

    Rendering rendering = Rendering::Color;
    Rim rim;
    double headSize = 1;  // a smaller head makes a grown-up
};

// Places on a figure, in canvas coordinates.
struct Anchors {
    Point nearHand, farHand;
    Point hands;  // midway between the two
    Point nearFoot, farFoot;
    Point head;     // its centre
    Point headTop;  // where a hat sits
    Point eyes;     // midway between the two
    Point mouth;
    Point neck, belly, back;
    Point seat;              // under the hips: where a saddle or a chair belongs
    double headWidth = 0;    // without ears
    double eyeGap = 0;       // from centre to centre
    double headDegrees = 0;  // the head's tilt, clockwise on the screen
};

Anchors anchorsOf(const Figure& figure);

// `held` draws what the figure holds: it appears over the body and the head, and under the paws.
Anchors drawFigure(cairo_t* cr, const Figure& figure, const std::function<void(const Anchors&)>& held = {});

}  // namespace art
