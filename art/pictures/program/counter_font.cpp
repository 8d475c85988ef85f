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
constexpr double kGap = 9, kSlant = 0.08;
constexpr double kWeight = 54;  // half the thickness of a segment

// A bar with pointed ends, slanted like the rest of the font.
std::vector<Point> bar(Point from, Point to, double weight) {
    const Point along = (to - from) * (1 / length(to - from));
    const Point tip = along * weight, side{-tip.y, tip.x};
    const Point start = from + along * kGap, end = to - along * kGap;
    std::vector<Point> corners{start, start + tip + side, end - tip + side, end, end - tip - side, start + tip - side};
    for (Point& corner : corners) corner.x += corner.y * kSlant;
    return corners;
}

// Segments carry their usual letters: a to f clockwise from the top, g across the middle.
Glyph digit(std::string_view segments, double weight) {
    constexpr Point kCorners[] = {{kLeft, kTop},    {kRight, kTop},   {kRight, kMiddle}, {kRight, kBottom},
                                  {kLeft, kBottom}, {kLeft, kMiddle}, {kLeft, kTop}};
    Glyph glyph{kDigitAdvance};
    for (char segment : segments) {
        const int i = segment - 'a';
        glyph.contours.push_back(segment == 'g' ? bar({kLeft, kMiddle}, {kRight, kMiddle}, weight)
                                                : bar(kCorners[i], kCorners[i + 1], weight));
    }
    return glyph;
}

// A rate that no ball has paid for yet reads "inf". Its letters stand on the digit places of the rate's unlit
// "00.0", so that no grey segment shows beside a lit one: the n leaves the point's place free after it.
void addInfinity(Typeface& face) {
    Glyph& i = face.glyphs['i'] = digit("e", kWeight);
    i.contours.push_back(bar({kLeft, kMiddle + 90}, {kLeft, kMiddle + 200}, kWeight));  // its dot
    face.glyphs['n'] = digit("ceg", kWeight);
    face.glyphs['n'].advance += kPointAdvance;
    face.glyphs['f'] = digit("aefg", kWeight);
}

Typeface counterFace() {
    constexpr std::array kDigits{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                 "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    Typeface face{.family = "Plovik Counter", .ascent = 860, .descent = 140};
    for (std::size_t i = 0; i < kDigits.size(); ++i)
        face.glyphs[static_cast<char>('0' + i)] = digit(kDigits[i], kWeight);
    const std::vector<Point> dash = bar({50, 300}, {420, 300}, 0.65 * kWeight);
    const std::vector<Point> upright = bar({235, 115}, {235, 485}, 0.65 * kWeight);
    face.glyphs[' '] = {kDigitAdvance};
    face.glyphs['-'] = {kSignAdvance, {dash}};
    face.glyphs['+'] = {kSignAdvance, {dash, upright}};
    face.glyphs['/'] = {kSignAdvance, {bar({70, -20}, {300, 600}, kWeight)}};
    face.glyphs['.'] = {kPointAdvance, {{{10, 0}, {19, 110}, {129, 110}, {120, 0}}}};
    addInfinity(face);
    return face;
}

}  // namespace

void writeCounterFonts(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The digits and the signs are looked up under names of their own.
    for (const char* name : {"digital_font.ttf", "Let_s_go_Digital_Regular.ttf"}) {
        if (!(std::ofstream(folder / name, std::ios::binary) << trueTypeFile(counterFace()) << std::flush)) {
            throw std::runtime_error("cannot write " + (folder / name).string());
        }
    }
}

}  // namespace art
