// Just enough of the TrueType format for a font of straight-edged glyphs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/geometry.h"

namespace art {

// Lengths are thousandths of the font size; y runs up from the baseline.
struct Glyph {
    int advance = 0;
    std::vector<std::vector<Point>> contours = {};
};

struct Typeface {
    std::string family;  // ASCII
    int ascent = 0, descent = 0;
    std::map<char, Glyph> glyphs = {};
};

// The bytes of the typeface's .ttf file.
std::string trueTypeFile(const Typeface& face);

}  // namespace art
