// Titles, captions and buttons of the presentations that the game does not start at present.
#include "scenery/title_lettering.h"

namespace art {
namespace {

// Draws a loose set of signs: plated buttons, the two halves of the game's name in several
// languages, gilded titles, a dark band and a line asking for a touch. addSpareSigns runs
// addButtons and addTitles and then adds the rest itself. The gold lettering comes from gilded,
// which takes only the rim colour, and the pill-shaped buttons share the drawPlate defined here.
constexpr Phrase kTouchToStart{"画面をタッチしてスタート", "Touch to start", "觸碰畫面開始", "触摸屏幕开始"};
constexpr Size kHalfTitle{320, 370};

TextStyle gilded(Color rim) { return {.fill = goldStops(), .outlines = {{kWhite, 11}, {rim, 8}}}; }

// The corner radius is half the height, so a wide box gets round ends and a square one, such as
// kRound, becomes a circle. The gold edge straddles the outline, 3 units to each side, so the box
// must keep clear of the picture's border.
void drawPlate(cairo_t* cr, Rect box, Color color) {
    withShadow(cr, {}, [&](cairo_t* c) {
        roundedRect(c, box, box.h / 2);
        fillAndStroke(c,
                      vertical(box.y, box.bottom(), {{0, color.lighter(0.45)}, {0.5, color}, {1, color.darker(0.4)}}),
                      vertical(box.y, box.bottom(), goldStops()), 6);
    });
}

void addButtons(Pictures& pictures) {
    constexpr Rect kWide{14, 14, 212, 88};
    constexpr Rect kRound{16, 14, 108, 108};
    pictures.add("Image_Swipe_Trigger", {240, 120}, [=](cairo_t* cr) {
        drawPlate(cr, kWide, kIndigo);
        // The three lines gather in one path that the single stroke after the loop paints. They
        // are centred on the plate, whose middle is at (120, 58).
        for (const double y : {40.0, 58.0, 76.0}) line(cr, {76, y}, {164, y});
        stroke(cr, kWhite, 8);
    });
    pictures.add("Btn_Swipe_Open", {240, 120}, [=](cairo_t* cr) {
        drawPlate(cr, kWide, kVermilion);
        drawText(cr, "OPEN", kWide.inset(32, 22), {.outlines = {{kInk, 3}}});
    });
    pictures.add("GIRE_BTN_GREEN_SKIP", {140, 140}, [=](cairo_t* cr) {
        drawPlate(cr, kRound, kMoss);
        // The word sits low in the circle: its box is centred at y = 90, the plate at y = 68.
        drawText(cr, "SKIP", {38, 78, 64, 24}, {.outlines = {{kInk, 2}}});
    });
    pictures.add("GIRE_OUT_BTN", {140, 140}, [](cairo_t* cr) {
        // Two triangles pointing right, filled as one path; the tip of the first reaches x = 72,
        // where the second begins.
        for (const double x : {48.0, 72.0}) polygon(cr, {{x, 38}, {x + 24, 55}, {x, 72}});
        fillAndStroke(cr, kWhite, kInk, 2);
    });
}

// Half of the game's name, level or tilted so that the two halves make a V.
Draw halfTitle(std::string_view text, Language language, Color rim, double degrees) {
    // The text is held as a view, so callers must pass characters that outlive the Draw, as the
    // literals in addTitles do.
    return [=](cairo_t* cr) {
        // The origin moves to the middle of the 320 by 370 picture, so the turn is about that
        // middle and the text box can be centred on the origin.
        const Saved tilted(cr, {160, 185}, 1, degrees);
        TextStyle style = gilded(rim);
        style.font = fontFor(language);
        drawText(cr, text, boxAround({}, 270, 150), style);
    };
}

void addTitles(Pictures& pictures) {
    struct Halves {
        Language language;
        std::string_view left, right;
        Color rim;
    };
    // Three languages with four pictures each make twelve; English has no entry.
    for (const auto& [language, left, right, rim] :
         {Halves{Language::Japanese, "プロ", "ビク", kVermilion},
          Halves{Language::TraditionalChinese, "普羅", "維克", kIndigo},
          Halves{Language::SimplifiedChinese, "普罗", "维克", kMoss.darker(0.4)}}) {
        const std::string number = padded(code(language), 2);
        pictures.add("TTL_MJ_LFT_NML_" + number + "_FLAT", kHalfTitle, halfTitle(left, language, rim, 0));
        // The left half turns by 16 degrees and the right by -16, so their slopes mirror each
        // other.
        pictures.add("TTL_MJ_LFT_NML_" + number + "_V", kHalfTitle, halfTitle(left, language, rim, 16));
        pictures.add("TTL_MJ_RIG_NML_" + number + "_FLAT", kHalfTitle, halfTitle(right, language, rim, 0));
        // This name ends at the number, where the tilted left half adds _V.
        pictures.add("TTL_MJ_RIG_NML_" + number, kHalfTitle, halfTitle(right, language, rim, -16));
    }
    pictures.add("MAIN_TITLE_MJ_01", {640, 370}, [](cairo_t* cr) {
        drawText(cr, "777", {40, 40, 560, 290}, gilded(kVermilion));
    });
    pictures.add("FELMO_TTL_MAKI_MOJI_NO1", {640, 360}, [](cairo_t* cr) {
        drawInkedGameName(cr, Language::Japanese, {60, 100, 520, 160});
    });
}

void addSpareSigns(Pictures& pictures) {
    addButtons(pictures);
    addTitles(pictures);
    pictures.add("BONUS_BLACK_BG", {640, 360}, [](cairo_t* cr) {
        // The band is full between y = 72 and y = 288 and fades out to the top and bottom edges.
        cover(cr, vertical(0, 360, {{0, kClear}, {0.2, kBlack.alpha(0.9)}, {0.8, kBlack.alpha(0.9)}, {1, kClear}}));
    });
    pictures.add("BONUS_RUSH_END", {640, 360}, [](cairo_t* cr) {
        drawText(cr, "RUSH END", {20, 90, 600, 180}, gilded(kIndigo));
    });
    pictures.add("BIG_VINTARO_ICON", {300, 300}, [](cairo_t* cr) { drawSvg(cr, "emblem.svg"); });
    for (const Language language : kLanguages)
        pictures.add("TtStart" + padded(code(language)) + "000", {640, 68}, [=](cairo_t* cr) {
            drawText(cr, kTouchToStart, language, {40, 6, 560, 56}, {.outlines = {{kIndigo, 5}}});
        });
}

const Family kSpareSigns("spare_signs", addSpareSigns);

}  // namespace
}  // namespace art
