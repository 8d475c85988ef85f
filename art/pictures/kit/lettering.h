// Lettering: text as outlines, fitted to a box by measuring. A character that the font lacks is an error.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kit/paint.h"

namespace art {

// The numbers are those in the pictures' names.
enum class Language { Japanese = 1, English, TraditionalChinese, SimplifiedChinese };
inline constexpr std::array kLanguages{Language::Japanese, Language::English, Language::TraditionalChinese,
                                       Language::SimplifiedChinese};

constexpr int code(Language language) { return static_cast<int>(language); }

// One text in the four languages, in the order of their codes.
struct Phrase {
    std::string_view japanese, english, traditional, simplified;

    constexpr std::string_view in(Language language) const {
        return std::array{japanese, english, traditional, simplified}[code(language) - 1];
    }
};

enum class Font { Round, SansTraditional, SansSimplified, Brush, SerifTraditional, SerifSimplified };

// The everyday font of a language.
Font fontFor(Language language);

enum class Align { Left, Centre, Right };

struct Outline {
    Color color;
    double width;  // how far it reaches beyond the letters
};

struct TextStyle {
    Font font = Font::Round;
    Stops fill = {{0, kWhite}};          // from the top of the letters to their bottom
    std::vector<Outline> outlines = {};  // widest first
    double size = 0;                     // the largest font size; 0 fills the box
    Align align = Align::Centre;
    double bold = 0;     // thickens the letters by this much on each side
    double squeeze = 1;  // long texts may be narrowed to this fraction before they shrink
    bool wrap = false;   // breaks lines at the box's width; needs a size
};

// Adds the letters to the current path, fitted into `box` with room for the outlines, and returns where they lie.
Rect textPath(cairo_t* cr, std::string_view text, Rect box, const TextStyle& style = {});
// Draws the text ('\n' breaks a line) and returns where its letters lie.
Rect drawText(cairo_t* cr, std::string_view text, Rect box, const TextStyle& style = {});
// The same for a phrase, in the language's own font.
Rect drawText(cairo_t* cr, const Phrase& phrase, Language language, Rect box, TextStyle style = {});

// Draws one colour emoji into `box`. Its pixels are 136 across, so it grows soft beyond about 220 points.
void drawEmoji(cairo_t* cr, std::string_view emoji, Rect box);

}  // namespace art
