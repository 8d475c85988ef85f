#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whatever glyph a font lacks is taken from another.
struct Font {
    std::string name;  // a family, or the asset path of a .ttf or .otf file
    float size = 0;    // points

    friend bool operator==(const Font&, const Font&) = default;
};

// An installed font; if there is none of that name, a sans serif that is bold when the name says so.
// The path of a font file is understood here too.
inline Font systemFont(std::string_view name, float size) { return {std::string(name), size}; }
// A font among the assets.
inline Font fileFont(std::string_view path, float size) { return {std::string(path), size}; }

// Japanese and the two Chinese scripts draw many of the same characters differently.
enum class GlyphForms { Japanese, TraditionalChinese, SimplifiedChinese };

// Holds for all text that is laid out from now on. Japanese at first.
void setGlyphForms(GlyphForms forms);

// How the lines of a text stand to each other.
enum class TextAlignment { Left, Center, Right };

}  // namespace engine
