/*
 * Composes small illustrations on a stage of 556 by 256 units. A scene paints its background
 * first, then places named pictures, mascots and vector shapes at fixed stage coordinates, with
 * later ones covering earlier ones. The helpers at the top draw the pieces that scenes share, such
 * as arrows, captions and heaped ball cases. Scatter comes from generators seeded with constants,
 * and no state passes from one scene to another. Scenes that leave the language parameter unnamed
 * contain no translated words.
 */
#include "cabinet/help_scenes.h"

#include "cabinet/patterns.h"
#include "cabinet/window_parts.h"

namespace art::cabinet {
namespace {

void drawBackdrop(cairo_t* cr, Color color, Point light) {
    cover(cr, radial(light, 420, {{0, color.lighter(0.35)}, {0.5, color}, {1, color.darker(0.35)}}));
    drawRays(cr, light, 480, 18, kWhite.alpha(0.16));
}

void drawArrow(cairo_t* cr, Point from, Point to, const Paint& paint = kPaleGold) {
    const Point span = to - from;
    // Moves the origin to the tip and turns the x axis along the arrow, so the shape is always
    // drawn pointing right, with its tail at a negative x. From (166, 128) to (210, 128) the tail
    // lies at -44: the head takes 22 units and the shaft the other 22. A span shorter than the
    // head would fold the shape over itself. `paint` is laid out in these turned coordinates too.
    const Saved saved(cr, to, 1, std::atan2(span.y, span.x) * 180 / kPi);
    const double tail = -length(span);
    polygon(cr, {{0, 0}, {-22, -17}, {-22, -7}, {tail, -5}, {tail, 5}, {-22, 7}, {-22, 17}});
    fillAndStroke(cr, paint, kDeepBrown, 2.5);
}

void drawPointer(cairo_t* cr, Point tip) {
    // The tip of the pointer is the origin of its path, so it touches exactly the given point.
    const Saved saved(cr, tip);
    path(cr, "M0 0 L0 48 L12 37 L21 57 L30 53 L21 34 L37 33 Z");
    fillAndStroke(cr, kWhite, kInk, 3);
}

void drawCallout(cairo_t* cr, const Phrase& words, Language language, Point centre, double width) {
    TextStyle style = goldStyle(26);
    // Relies on goldStyle giving at least one outline.
    style.outlines.front().width = 4;
    drawText(cr, words, language, boxAround(centre, width, 40), style);
}

// Both pictures share centre, scale and angle, so the middle stays in register with the base when
// the handle turns.
void drawHandle(cairo_t* cr, Point centre, double scale, double degrees, const char* middle) {
    drawPicture(cr, "HANDLE_NEW_BASE9", centre, scale, degrees);
    drawPicture(cr, middle, centre, scale, degrees);
}

void drawSymbol(cairo_t* cr, int number, Point centre, double scale) {
    drawPicture(cr, "REEL_FELMO_CHARA_" + padded(number, 2), centre, scale);
    drawPicture(cr, "REEL_FELMO_SUJI_" + padded(number, 2), centre, scale);
}

// Only the numeral of a symbol, three times over.
void drawTriple(cairo_t* cr, int number, Point centre) {
    constexpr double kScale = 0.42;
    // Where the numeral sits in its unscaled picture, measured from the picture's centre.
    // Subtracting it at the drawing scale, about (28, 22), puts the numeral itself on the wanted
    // point.
    constexpr Point kNumeralOffset{67, 53};
    for (double x : {-52, 0, 52})
        drawPicture(cr, "REEL_FELMO_SUJI_" + padded(number, 2), centre + Point{x, 0} - kNumeralOffset * kScale, kScale);
}

// The ball case, heaped with the pieces that `piece` names.
void drawFullCase(cairo_t* cr, Point centre, double scale, const std::string& color,
                  const std::function<std::string(Random&)>& piece) {
    const Saved saved(cr, centre, scale);
    // The back of the case comes first and the front last, so the pieces lie between them.
    drawPicture(cr, "DOLLBOX_" + color + "2", {});
    Random random(7);
    // Rows from the bottom up. Each is centred, so switching between odd and even lengths shifts
    // neighbours by half a step: 11 pieces reach 172.5 to either side, 12 reach 189.75. Keep that
    // alternation when changing the numbers, or the pieces stack in straight columns.
    constexpr std::array kRowLengths{11, 12, 11, 12, 9, 6};
    for (int row = 0; row < std::ssize(kRowLengths); ++row) {
        for (int i = 0; i < kRowLengths[row]; ++i) {
            const Point at =
                Point{(i - (kRowLengths[row] - 1) / 2.0) * 34.5, 50 - row * 30.0} + random.within({-2, -3, 4, 6});
            // `piece` shares the generator with the scatter, so one that draws random numbers also
            // changes where the following pieces land.
            drawPicture(cr, piece(random), at, 0.44);
        }
    }
    drawPicture(cr, "DOLLBOX_" + color + "2_FRONT", {});
}

void drawClock(cairo_t* cr, Point centre, double radius) {
    withShadow(cr, {}, [&](cairo_t* layer) {
        circle(layer, centre, radius);
        fill(layer, kPaper.lighter(0.6));
        drawRing(layer, centre, radius - 2, radius + 9, goldStops());
    });
    // `hour` counts degrees. Multiples of 90 get the longer marks, which start at 0.72 of the
    // radius instead of 0.8.
    for (int hour = 0; hour < 360; hour += 30)
        line(cr, polar(centre, radius * (hour % 90 ? 0.8 : 0.72), hour), polar(centre, radius * 0.88, hour));
    stroke(cr, kInk, 3);
    // The short hand points left and the long one up: nine o'clock, as the caption in
    // drawModesScene says.
    polyline(cr, {polar(centre, radius * 0.46, 180), centre, polar(centre, radius * 0.64, -90)});
    stroke(cr, kInk, 6);
    drawDome(cr, centre, 7, kVermilion);
}

void drawCard(cairo_t* cr, const std::string& character, const std::string& ground, Point centre, double degrees) {
    // One shadow for the whole stack, so the layers of the card cast none on each other.
    withShadow(cr, {}, [&](cairo_t* layer) {
        for (const std::string& name : {ground, character, std::string("BBAK2_FIL1_00")})
            drawPicture(layer, name, centre, 0.27, degrees);
    });
}

}  // namespace

void drawHandleScene(cairo_t* cr, Language language) {
    constexpr Point kHandle{290, 124};
    drawBackdrop(cr, rgb(0x137c88), kHandle);
    drawMascot(cr, {.pose = poseOf(Stance::Point),
                    .mood = Mood::Laugh,
                    .outfit = Outfit::Happi,
                    .cloth = kIndigo,
                    .at = {84, 240},
                    .height = 195});
    drawHandle(cr, kHandle, 0.98, 50, "HANDLE_MANKO_00");
    drawPointer(cr, kHandle + Point{8, 10});
    drawCallout(cr, {"長押し！", "Press and hold!", "按住！", "按住！"}, language, {290, 232}, 220);
    // The balls follow an arc from 76 degrees to 6, from below the lamp up to its lower right, and
    // grow from 0.3 to 0.42 on the way.
    for (int ball = 0; ball < 5; ++ball) {
        drawPicture(cr, "PACHI_BALL", polar({400, 90}, 118, 76 - ball * 17.5), 0.3 + ball * 0.03);
    }
    drawPicture(cr, "LAMP_MAGA_BLUE", {512, 48}, 0.4);
}

void drawHeldSpinsScene(cairo_t* cr, Language language) {
    drawBackdrop(cr, kIndigo, kHelpStage.centre());
    constexpr std::array kColors{"BLUE", "GREEN", "RED", "PURPLE", "GOLD"};
    for (int i = 0; i < std::ssize(kColors); ++i)
        drawPicture(cr, std::string("LAMP_MAGA_") + kColors[i], {78 + i * 100.0, 54}, 0.46 + i * 0.03);
    // The gradient uses the arrow's own coordinates, with the tip at 0. Its 480 units must match
    // the distance from 40 to 520 if the ends move.
    drawArrow(cr, {40, 120}, {520, 120},
              linear({-480, 0}, {}, {{0, rgb(0x6cb4ff)}, {0.5, rgb(0xff5848)}, {1, rgb(0xffdc50)}}));
    constexpr std::array kRarest{"RAINBOW", "ZEBRA", "TIGER"};
    for (int i = 0; i < std::ssize(kRarest); ++i)
        drawPicture(cr, std::string("LAMP_MAGA_") + kRarest[i], {276 + i * 104.0, 194}, 0.6);
    drawCallout(cr, {"出たら激アツ！", "Hottest of all!", "出現就超熱！", "出现就超热！"}, language, {118, 194}, 200);
}

void drawReelsScene(cairo_t* cr, Language language) {
    // Indexed by row, then column. The sevens lie on the falling diagonal, which is the line that
    // glows and the cells that stay at full strength below.
    constexpr int kGrid[3][3] = {{7, 8, 9}, {6, 7, 8}, {5, 6, 7}};
    cover(cr, kPaper.darker(0.06));
    drawRays(cr, {160, 128}, 300, 18, kGold.alpha(0.5));
    const auto cell = [](int column, int row) { return Point{62 + column * 98.0, 46 + row * 81.0}; };
    withGlow(cr, kGold, 10, [&](cairo_t* layer) {
        line(layer, cell(0, 0), cell(2, 2));
        stroke(layer, rgb(0xffd84c), 62);
    });
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            faded(cr, row == column ? 1 : 0.55,
                  [&](cairo_t* layer) { drawSymbol(layer, kGrid[row][column], cell(column, row), 0.28); });
        }
    }
    // Painted after the reels, so it also covers whatever of them or the rays spills past x = 330.
    rectangle(cr, {330, 0, 226, 256});
    fill(cr, lacquer(kHelpStage, kIndigo));
    drawCallout(cr, {"5ライン", "5 lines", "5條線", "5条线"}, language, {443, 30}, 200);
    const auto spot = [](int column, int row) { return Point{381 + column * 62.0, 84 + row * 66.0}; };
    for (int i = 0; i < 5; ++i) {
        // Gives the columns in which a line starts at the top and ends at the bottom. The first
        // three run straight down; 3 goes from column 0 to 2 and 4 from column 2 to 0, which are
        // the diagonals.
        const int top = i < 3 ? i : (i - 3) * 2, bottom = i < 3 ? i : 2 - top;
        line(cr, spot(top, 0), spot(bottom, 2));
        stroke(cr, kRainbow[i].lighter(0.15), 8);
    }
    // The knobs come after the lines to cover their ends and crossings.
    for (int i = 0; i < 9; ++i) drawDome(cr, spot(i % 3, i / 3), 13, kPaper);
}

void drawBonusScene(cairo_t* cr, Language) {
    drawBackdrop(cr, kPurpleLacquer.darker(0.2), {278, 150});
    drawFullCase(cr, {278, 202}, 0.56, "GREEN", [](Random&) { return "PACHI_BALL"; });
    drawShowpiece(cr, "+1500", Font::Round, {140, 14, 276, 92}, enamel(kRedLacquer), 9);
    drawMascot(
        cr,
        {.pose = poseOf(Stance::Cheer), .mood = Mood::Laugh, .outfit = Outfit::Happi, .at = {76, 244}, .height = 145});
    drawMascot(cr, {.species = Species::Rabbit,
                    .pose = poseOf(Stance::Cheer),
                    .mood = Mood::Laugh,
                    .outfit = Outfit::Happi,
                    .cloth = kIndigo,
                    .at = {480, 244},
                    .height = 140,
                    .facesLeft = true});
}

void drawOddsScene(cairo_t* cr, Language language) {
    constexpr Point kWheel{436, 134};
    constexpr double kWheelScale = 0.41;
    drawBackdrop(cr, kIndigo, kWheel);
    drawTriple(cr, 7, {98, 58});
    drawArrow(cr, {186, 58}, {226, 58});
    drawShowpiece(cr, "1/33", Font::Round, {226, 28, 100, 58}, enamel(kRedLacquer), 6);
    drawTriple(cr, 4, {98, 186});
    drawArrow(cr, {186, 186}, {322, 186});
    // Listed from the bottom layer to the top. Only the centre depends on the language, with one
    // picture for Japanese and another for the rest.
    for (const char* part : {"UNDER2", "PIKA_FRAME2", "01", language == Language::Japanese ? "CENTER_1" : "CENTER_2"}) {
        drawPicture(cr, std::string("ROULETTE_") + part, kWheel, kWheelScale);
    }
    // Drawn after the arrow, so the button sits on its shaft.
    drawHandle(cr, {244, 186}, 0.42, 0, "HANDLE_PUSH_BTN_OFF");
}

void drawRushScene(cairo_t* cr, Language) {
    const auto candy = [](Random& random) { return "N_KONPEI_" + padded(random.below(7)); };
    drawBackdrop(cr, rgb(0xc8407c), {160, 130});
    for (const char* part : {"MONSTER_FROG_BASE", "MONSTER_FROG_1"}) drawPicture(cr, part, {160, 150}, 0.6);
    drawFullCase(cr, {424, 210}, 0.48, "PINK", candy);
    Random random(3);
    for (int i = 0; i < 7; ++i)
        drawPicture(cr, candy(random), Point{178 + i * 40.0, 118 - i * (6 - i) * 2.6 + i * 2.0}, 0.3);
    drawShowpiece(cr, "RUSH!", Font::Round, {326, 10, 220, 72}, rainbowStops(), 8);
}

void drawCapsuleScene(cairo_t* cr, Language) {
    drawBackdrop(cr, kGreenLacquer.darker(0.15), {390, 128});
    drawPicture(cr, "CAPSULE_CLOSE_RED", {88, 124}, 0.72, -12);
    drawPointer(cr, {112, 160});
    drawArrow(cr, {166, 128}, {210, 128});
    drawCard(cr, "ZORB_0002", "BBAK0_NRM1_00", {312, 122}, -9);
    drawCard(cr, "ZORB_0001", "BBAK0_SLV1_00", {452, 136}, 7);
}

void drawModesScene(cairo_t* cr, Language language) {
    drawBackdrop(cr, kIndigo, {430, 110});
    constexpr std::array kModes{"KAKUHEN", "NORMAL", "JISSEN"};
    for (int i = 0; i < std::ssize(kModes); ++i) {
        // The name ends in an underscore and the padded language code, the same pattern that
        // addInEachLanguage builds.
        drawPicture(cr, std::string("ST_MODE_") + kModes[i] + '_' + padded(code(language)), {150, 47 + i * 82.0}, 0.74);
    }
    drawClock(cr, {420, 106}, 78);
    drawCallout(cr, {"9:00 開店", "Opens at 9:00", "9:00 開店", "9:00 开店"}, language, {420, 224}, 230);
}

void drawGraphScene(cairo_t* cr, Language language) {
    constexpr Point kGraph{172, 128};
    drawBackdrop(cr, kIndigo, kGraph);
    for (const char* part : {"BASE_SLUMP_GRAPH_GREEN_RED3", "BASE_SLUMP_GRAPH_FRAME"})
        drawPicture(cr, part, kGraph, 0.5);
    // The curve is in stage coordinates, not relative to kGraph, so it has to be redrawn if the
    // graph moves.
    path(cr,
         "M16 128 L50 152 L70 160 L104 196 L110 150 L140 172 L146 124 L160 128 L166 84 L214 118 L220 76 L240 82 L246 "
         "44 L300 70 L306 36 L326 44");
    stroke(cr, rgb(0x00ccff), 4);
    drawPointer(cr, {250, 150});
    const std::string suffix = "_TXT_" + padded(code(language));
    constexpr std::array kSwitches{"CAPSULE_AUTO", "HANDLE_AUTO", "P_SWITCH_AUTO"};
    drawPicture(cr, "PBTN_METAL_GIA_ON", {448, 50}, 0.38);
    for (int i = 0; i < std::ssize(kSwitches); ++i) {
        // The brackets matter: they join the suffix, a std::string, first, because two plain
        // character pointers cannot be added.
        drawPicture(cr, "SETTING_" + (kSwitches[i] + suffix), {408, 118 + i * 50.0}, 0.42);
        drawPicture(cr, "SETTING_BTN_ON", {513, 118 + i * 50.0}, 0.31);
    }
}

void drawFarewellScene(cairo_t* cr, Language) {
    drawBackdrop(cr, kGoldLacquer, kHelpStage.at(0.5, 0.7));
    constexpr std::array kCast{Species::Monkey, Species::Fox, Species::Frog, Species::Rabbit, Species::Cat};
    for (int i = 0; i < std::ssize(kCast); ++i) {
        // Odd places cheer and laugh in indigo, even ones wave and smile in vermilion. The last
        // two face left, towards the middle.
        drawMascot(cr, {.species = kCast[i],
                        .pose = poseOf(i % 2 ? Stance::Cheer : Stance::Wave),
                        .mood = i % 2 ? Mood::Laugh : Mood::Smile,
                        .outfit = Outfit::Happi,
                        .cloth = i % 2 ? kIndigo : kVermilion,
                        .at = {68 + i * 105.0, 240},
                        .height = 160,
                        .facesLeft = i > 2});
    }
}

}  // namespace art::cabinet
