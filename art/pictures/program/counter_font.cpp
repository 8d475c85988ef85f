#include "program/counter_font.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "program/truetype.h"

namespace art {
namespace {

constexpr int kDigitAdvance = 490, kSignAdvance = 400, kPointAdvance = 170;
// The centre lines of the segments.
constexpr double kLeft = 75, kRight = 365, kBottom = 50, kMiddle = 355, kTop = 660;
constexpr double kHalfThickness = 50, kGap = 11, kSlant = 0.08;

// A bar with pointed ends, slanted like the rest of the font.
std::vector<Point> bar(Point from, Point to) {
    const Point along = (to - from) * (1 / length(to - from));
    const Point tip = along * kHalfThickness, side{-tip.y, tip.x};
    const Point start = from + along * kGap, end = to - along * kGap;
    std::vector<Point> corners{start, start + tip + side, end - tip + side, end, end - tip - side, start + tip - side};
    for (Point& corner : corners) corner.x += corner.y * kSlant;
    return corners;
}

// Segments carry their usual letters: a to f clockwise from the top, g across the middle.
Glyph digit(std::string_view segments) {
    constexpr Point kCorners[] = {{kLeft, kTop},    {kRight, kTop},   {kRight, kMiddle}, {kRight, kBottom},
                                  {kLeft, kBottom}, {kLeft, kMiddle}, {kLeft, kTop}};
    Glyph glyph{kDigitAdvance};
    for (char segment : segments) {
        const int i = segment - 'a';
        glyph.contours.push_back(segment == 'g' ? bar({kLeft, kMiddle}, {kRight, kMiddle})
                                                : bar(kCorners[i], kCorners[i + 1]));
    }
    return glyph;
}

Typeface counterFace() {
    constexpr std::array kDigits{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                 "acdfg",  "acdefg", "abcf",  "abcdefg", "abcdfg"};
    Typeface face{.family = "Plovik Counter", .ascent = 860, .descent = 140};
    for (std::size_t i = 0; i < kDigits.size(); ++i) face.glyphs[static_cast<char>('0' + i)] = digit(kDigits[i]);
    const std::vector<Point> dash{{40, 280}, {40, 360}, {380, 360}, {380, 280}};
    const std::vector<Point> upright{{170, 150}, {170, 490}, {250, 490}, {250, 150}};
    face.glyphs[' '] = {kDigitAdvance};
    face.glyphs['-'] = {kSignAdvance, {dash}};
    face.glyphs['+'] = {kSignAdvance, {dash, upright}};
    face.glyphs['/'] = {kSignAdvance, {bar({70, -20}, {300, 600})}};
    face.glyphs['.'] = {kPointAdvance, {{{10, 0}, {19, 110}, {129, 110}, {120, 0}}}};
    return face;
}

}  // namespace

void writeCounterFonts(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"digital_font.ttf", "Let_s_go_Digital_Regular.ttf"}) {
        if (!(std::ofstream(folder / name, std::ios::binary) << trueTypeFile(counterFace()) << std::flush)) {
            throw std::runtime_error("cannot write " + (folder / name).string());
        }
    }
}

}  // namespace art
