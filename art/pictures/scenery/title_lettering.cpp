/*
 * Draws the game's name by tracing its shapes as a path, in layout units, and painting that path
 * several times. English and Japanese come from hand-placed brush strokes, the two Chinese scripts
 * from font characters. The drawing is then scaled to the wanted box, so outline widths and the
 * gradient are also in layout units and grow with the letters. Outlines go down first and the fill
 * last, over their inner halves.
 */
#include "scenery/title_lettering.h"

#include <algorithm>

#include "figures/brush.h"

namespace art {
namespace {

// The name is laid out in this box, then scaled to its place.
constexpr Rect kLayout{0, 0, 400, 130};

// A curve and the brush's radii along it. The two lists need not match in length: the first stroke
// of the P has three points and four radii.
struct Stroke {
    std::vector<Point> through;
    std::vector<double> radii;
};
using Strokes = std::vector<Stroke>;

const Strokes kLatinName{
    {{{36, 14}, {31, 66}, {20, 122}}, {11, 9, 10, 5}},  // P
    {{{8, 26}, {50, 9}, {86, 22}, {80, 56}, {40, 74}}, {3, 7, 11, 9, 3}},
    {{{122, 10}, {112, 60}, {107, 104}, {121, 111}}, {9, 9, 8, 8, 3}},                                     // l
    {{{170, 54}, {147, 68}, {142, 98}, {162, 112}, {186, 94}, {186, 64}, {166, 55}}, {4, 9, 8, 6, 9, 5}},  // o
    {{{208, 57}, {220, 62}, {230, 111}}, {4, 9, 9, 7}},                                                    // v
    {{{230, 112}, {251, 84}, {261, 54}}, {6, 6, 9}},
    {{{293, 58}, {286, 88}, {285, 108}, {298, 111}}, {9, 8, 8, 3}},  // i
    {{{295, 24}, {299, 29}}, {8, 10}},
    {{{337, 10}, {328, 62}, {321, 113}}, {10, 8, 8, 7}},  // k
    {{{376, 50}, {356, 70}, {330, 83}}, {9, 6, 4}},
    {{{344, 78}, {364, 106}, {398, 120}}, {5, 9, 9, 2}},
};

// Corners are made by starting a stroke about where the last one ended, as from (76, 30) to (77,
// 31). Moving one end means moving its partner too.
const Strokes kKatakanaName{
    {{{8, 40}, {42, 37}, {76, 30}}, {8, 7, 9}},  // プ
    {{{77, 31}, {62, 80}, {18, 118}}, {10, 10, 7, 2}},
    {{{96, 4}, {106, 13}, {97, 23}, {87, 14}, {96, 4}}, {2.5, 3, 2.5}},
    {{{116, 48}, {120, 78}, {123, 110}}, {9, 8, 6}},  // ロ
    {{{120, 49}, {152, 46}, {183, 42}}, {5, 7, 8}},
    {{{184, 43}, {180, 74}, {174, 104}}, {10, 8, 6}},
    {{{125, 103}, {152, 101}, {182, 101}}, {5, 7, 8}},
    {{{218, 26}, {217, 72}, {223, 105}, {252, 110}, {283, 106}}, {10, 7, 8, 8, 9}},  // ビ
    {{{270, 47}, {248, 60}, {221, 68}}, {9, 7, 4}},
    {{{268, 15}, {277, 28}}, {3.5, 5.5}},
    {{{286, 8}, {295, 21}}, {3.5, 5.5}},
    {{{340, 14}, {328, 44}, {305, 70}}, {10, 8, 2.5}},  // ク
    {{{334, 39}, {360, 37}, {387, 32}}, {5, 7, 8}},
    {{{388, 33}, {370, 84}, {320, 122}}, {10, 10, 7, 2}},
};

// Adds the strokes to the current path without painting, so that the caller paints the whole name
// at once.
void traceStrokes(cairo_t* cr, const Strokes& strokes) {
    for (const Stroke& one : strokes) traceCurve(cr, tube(openCurve(one.through), one.radii));
}

// Each character fills a cell of its own, which sets them closer than the font would.
void traceCharacters(cairo_t* cr, const std::array<std::string_view, 4>& characters, Font font) {
    // The cells start at 3, 104, 205 and 306 and are 91 wide, so the last ends at 397, within the
    // layout's 400.
    for (int i = 0; const std::string_view character : characters)
        textPath(cr, character, {3 + 101.0 * i++, 8, 91, 114}, {.font = font});
}

void traceName(cairo_t* cr, Language language) {
    switch (language) {
        case Language::Japanese: return traceStrokes(cr, kKatakanaName);
        case Language::English: return traceStrokes(cr, kLatinName);
        case Language::TraditionalChinese: return traceCharacters(cr, {"普", "羅", "維", "克"}, Font::SerifTraditional);
        case Language::SimplifiedChinese: return traceCharacters(cr, {"普", "罗", "维", "克"}, Font::SerifSimplified);
    }
}

}  // namespace

void drawGameName(cairo_t* cr, Language language, Rect box, const Stops& inside, const std::vector<Outline>& outlines) {
    // The tighter side decides. A box of 800 by 200 allows 2 across but 1.54 down, so the name is
    // scaled by 1.54 and centred, with room left at the sides.
    const double scale = std::min(box.w / kLayout.w, box.h / kLayout.h);
    const Saved placed(cr, box.centre() - kLayout.centre() * scale, scale);
    for (const Outline& outline : outlines) {
        traceName(cr, language);
        // A stroke straddles the edge of the letters, so it is drawn twice as wide to show `width`
        // outside them. Later outlines cover earlier ones, so the widest must come first.
        stroke(cr, outline.color, 2 * outline.width);
    }
    const Paint paint = vertical(kLayout.y, kLayout.bottom(), inside);
    traceName(cr, language);
    // The stroke in the same paint thickens the letters by 0.75 on each side.
    fillAndStroke(cr, paint, paint, 1.5);
}

void drawInkedGameName(cairo_t* cr, Language language, Rect box) {
    withShadow(cr, {.radius = 6}, [&](cairo_t* c) {
        // The pale outline reaches 9 out and the ink then covers the inner 5, which leaves a pale
        // rim of 4.
        drawGameName(c, language, box, {{0, kVermilion.lighter(0.15)}, {1, kVermilion.darker(0.2)}},
                     {{rgb(0xfffaea), 9}, {kInk, 5}});
    });
}

}  // namespace art
