// What sets one species apart from the others. Lengths are in hundredths of a figure's height.
#pragma once

#include "figures/pen.h"

namespace art {

enum class Paws { Soft, Padded, Feathered };
enum class Muzzle { Wide, Cleft, Plain, Beak };

// Where the features lie, from the centre of the head.
struct FaceLayout {
    Point nearEye{-6.5, 0};
    Point farEye{14, 0};
    double eyeSize = 4.1;
    Color iris = rgb(0x9a5a22);
    Point mouth{4.5, 9.5};
    double mouthWidth = 5.5;  // from its middle to a corner
    Muzzle muzzle = Muzzle::Cleft;
    bool darkMask = false;  // the eyes lie on dark fur, and need pale lines
    double eyeball = 0;     // the radius of a pale ball behind each open eye
    double brow = -11.5;    // the height of a headband
};

struct Coat {
    Color fur;
    Color pale;                  // belly and muzzle
    std::optional<Color> limbs;  // where they differ from the fur
    std::optional<Color> paws;   // where they differ from the limbs
};

// Heads are drawn about their centre, tails from their root; both for a figure that faces right.
using PartPainter = void (*)(const Pen& pen, const Coat& coat, double wind);

struct Anatomy {
    Coat coat;
    PartPainter head = nullptr;
    PartPainter tail = nullptr;
    FaceLayout face;
    Paws paws = Paws::Soft;
    double girth = 1;
    double limbGirth = 1;
    double legLength = 23;
    double footLength = 9;
};

const Anatomy& anatomyOf(Species species);

void drawEyes(const Pen& pen, const FaceLayout& face, Mood mood);
void drawFace(const Pen& pen, const FaceLayout& face, Mood mood);
// A drop of sweat or a tear, point upward.
void drawDrop(const Pen& pen, Point at, double size, double degrees);

}  // namespace art
