// The list of pictures. Each file in families/ defines one Family, whose function adds its rows:
//
//     void addBalls(Pictures& pictures) { pictures.add("PACHI_BALL", {130, 130}, drawBall); }
//     const Family kBalls("balls", addBalls);
#pragma once

#include <string>
#include <vector>

#include "kit/bitmap.h"

namespace art {

// Pixels to a layout point. A picture that is magnified on screen is written twice as dense, as NAME@2x.png.
enum class Density { Single = 1, Double = 2 };

struct Picture {
    std::string family;
    std::string name;
    Size size;  // in layout points, which are also the units that `draw` works in
    Draw draw;  // runs on any thread, alongside other pictures
    Density density;
};

class Pictures {
public:
    // The rows of every family. Throws if two have the same name.
    static std::vector<Picture> all();

    void add(std::string name, Size size, Draw draw, Density density = Density::Single);

private:
    std::string family_;
    std::vector<Picture> rows_;
};

// Defining one at namespace scope puts the family on the list.
struct Family {
    Family(std::string name, void (*addRows)(Pictures&));
};

// Draws another picture of the list, `scale` times its layout size, with its centre at `centre`.
void drawPicture(cairo_t* cr, const std::string& name, Point centre, double scale = 1, double degrees = 0);

// The number with leading zeros, for names: padded(7, 2) is "07".
std::string padded(int number, int digits = 1);

}  // namespace art
