// The numerals of the reel symbols, and the texts along the foot of the centre display.
#include "cabinet/finish.h"

namespace art::cabinet {
namespace {

// Letters two sets of pictures: large reel numerals with a kanji variant, and short texts for a 50
// high belt. The belt texts go through beltText, which returns a Draw that holds its own text and
// style. Related belt pictures split one width between them, so their boxes and alignments have to
// be changed together.
constexpr Size kSymbol{320, 320};
constexpr std::array kKanjiNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// Odd numbers are red and even ones blue; both numeral styles take their colour from here.
Color symbolColor(int number) { return number % 2 ? rgb(0xee2418) : rgb(0x1c64ee); }

void drawNumeral(cairo_t* cr, int number) {
    drawShowpiece(cr, padded(number), Font::Round, {150, 124, 154, 178}, enamel(symbolColor(number)), 14);
}

// The kanji stands on a medallion, because a lone stroke would be lost against the scroll.
void drawKanjiNumeral(cairo_t* cr, int number) {
    constexpr Point kCentre{226, 214}, kBadge{281, 272};
    const Color color = symbolColor(number);
    withShadow(cr, {}, [&](cairo_t* layer) {
        circle(layer, kCentre, 70);
        fill(layer, radial(kCentre, 70, kCentre - Point{14, 26},
                           {{0, color.lighter(0.12)}, {0.7, color.darker(0.12)}, {1, color.darker(0.45)}}));
        drawBallShine(layer, kCentre, 70, 0.35);
        // The ring runs from radius 69 to 78 and so overlaps the disc of radius 70 by 1, which
        // hides the seam.
        drawRing(layer, kCentre, 69, 78, goldStops());
    });
    TextStyle brush = labelStyle(color);
    brush.font = Font::Brush, brush.bold = 2.2, brush.squeeze = 0.85;
    // The table starts at one, hence the - 1: number has to be 1 to 9, and 0 would read before the
    // array.
    drawText(cr, kKanjiNumerals[number - 1], boxAround(kCentre - Point{2, 3}, 116, 108), brush);
    // The badge comes last because its box, x 246 to 316 and y 234 to 310, overlaps the medallion.
    // It repeats the number as a digit.
    drawShowpiece(cr, padded(number), Font::Round, boxAround(kBadge, 70, 76), {{0, kWhite}, {1, color.lighter(0.75)}},
                  8);
}

Draw beltText(const std::string& text, Rect box, Align align, Color color, double size = 0) {
    // Capturing by value copies the string behind the reference, so callers may pass a temporary
    // such as padded(round).
    return [=](cairo_t* cr) {
        drawText(cr, text, box,
                 {.fill = {{0.1, kWhite}, {0.8, color}},
                  .outlines = {{kInk, 4}},
                  .size = size,
                  .align = align,
                  .bold = 0.6,
                  .squeeze = 0.62});
    };
}

// "1/" is followed on screen by white digits, so it is lettered like them.
Draw stateLabel(const std::string& state, Color color) {
    return [=](cairo_t* cr) {
        // The Draw is built and run at once. The state ends at x 114, where the box of "1/"
        // begins, and that one ends at 162, which leaves the rest of the 280 for the digits.
        beltText(state, {2, 4, 112, 42}, Align::Right, color, 34)(cr);
        beltText("1/", {114, 3, 48, 44}, Align::Right, kWhite)(cr);
    };
}

void addBeltTexts(Pictures& pictures) {
    constexpr Color kYellow = rgb(0xffd23c), kHot = rgb(0xff6a55), kCool = rgb(0x6cc4ff);
    // ROUND is set against x 130 and the round numbers start from 135 in pictures of the same
    // size, so laying one over the other reads as a single text with a gap of 5.
    pictures.add("B_TXT_ROUND", {200, 50}, beltText("ROUND", {0, 6, 130, 40}, Align::Right, kYellow));
    for (int round = 1; round <= 16; ++round) {
        pictures.add("B_TXT_R_" + padded(round, 2), {200, 50},
                     beltText(padded(round), {135, 2, 64, 46}, Align::Left, kYellow));
    }
    // Both languages end at x 170 and use size 32, so a count placed after them can stay put when
    // the language changes.
    pictures.add("B_TXT_RUSH_NOKORI", {280, 50}, beltText("残り回転", {10, 4, 160, 42}, Align::Right, kYellow, 32));
    pictures.add("B_TXT_RUSH_NOKORI_ENG", {280, 50},
                 beltText("SPINS LEFT", {0, 4, 170, 42}, Align::Right, kYellow, 32));
    // The box fills the picture's width and the digit is centred, so digits set side by side
    // advance by an even 32.
    for (int digit = 0; digit <= 9; ++digit) {
        pictures.add("B_WHITE_NUM_" + padded(digit), {32, 50},
                     beltText(padded(digit), {0, 3, 32, 44}, Align::Centre, kWhite));
    }
    pictures.add("KAKU_TLP_KAKUHEN", {280, 50}, stateLabel("確変中", kHot));
    pictures.add("KAKU_TLP_KAKUHEN_ENG", {280, 50}, stateLabel("ODDS UP", kHot));
    pictures.add("KAKU_TLP_TSUJO", {280, 50}, stateLabel("通常", kCool));
    pictures.add("KAKU_TLP_TSUJO_ENG", {280, 50}, stateLabel("NORMAL", kCool));
}

void addNumerals(Pictures& pictures) {
    for (int number = 1; number <= 9; ++number) {
        pictures.add("REEL_FELMO_SUJI_" + padded(number, 2), kSymbol, [=](cairo_t* cr) { drawNumeral(cr, number); });
        pictures.add("REEL_FELMO_MOJI_" + padded(number, 2), kSymbol,
                     [=](cairo_t* cr) { drawKanjiNumeral(cr, number); });
    }
    addBeltTexts(pictures);
}

const Family kNumerals("numerals", addNumerals);

}  // namespace
}  // namespace art::cabinet
