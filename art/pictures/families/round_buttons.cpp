// The round buttons of the title, the collection and the top bar, and the start button.
#include "cabinet/finish.h"
#include "cabinet/icons.h"
#include "cabinet/patterns.h"

namespace art::cabinet {
namespace {

// Builds pictures of metal-rimmed round buttons and of a wide start button. Two tables give names,
// icons and colours; addRoundButtons walks them once lit and once unlit, and roundButton turns an
// entry into a Draw that paints dome, rings and icon. startButton does the same for the start
// button, pressed and unpressed. The Family object at the end carries addRoundButtons out of this
// unnamed namespace.
struct RoundButton {
    std::string name;
    Icon icon;
    Color color;
};

constexpr Color kTeal = rgb(0x12969c);

const RoundButton kMenuButtons[] = {
    {"VINT", Icon::Info, kPurpleLacquer},  {"MUSIC_MAKI", Icon::Scroll, kRedLacquer},
    {"HEART", Icon::Heart, rgb(0xe8488a)}, {"GIA", Icon::Gear, kBlueLacquer},
    {"QBOOK", Icon::Help, kGreenLacquer},  {"GRAPH", Icon::Chart, rgb(0xe87812)},
    {"TWIT", Icon::Share, kTeal},          {"EXIT", Icon::Home, kRedLacquer},
    {"RR", Icon::Previous, kBlueLacquer},  {"FF", Icon::Next, kBlueLacquer},
    {"LOOP", Icon::Loop, kGreenLacquer},   {"CHG", Icon::NoteAndCard, kPurpleLacquer},
};

const RoundButton kBarButtons[] = {{"MENU", Icon::Menu, kGreenLacquer}, {"CAMERA", Icon::Camera, kTeal}};

// The lambda captures by copy and so holds its own RoundButton; it can outlive the argument, such
// as the temporary passed for METAL_PIKA_MAKIMONO.
Draw roundButton(const RoundButton& button, bool lit, Point centre, double radius) {
    return [=](cairo_t* cr) {
        // From here 100 units equal the button's radius: radius 90 gives a scale of 0.9 and radius
        // 40 one of 0.4, so one set of measures serves both sizes.
        const Saved saved(cr, centre, radius / 100);
        const Color color = lit ? button.color : button.color.mix(kGreyLacquer, 0.7).darker(0.35);
        withShadow(cr, {.radius = 7, .offset = {0, 4}}, [&](cairo_t* layer) {
            drawDome(layer, {}, 80, color);
            drawRing(layer, {}, 84, 100, chromeStops());
            drawRing(layer, {}, 78, 85, lit ? goldStops() : chromeStops());
        });
        faded(cr, lit ? 1 : 0.5, [&](cairo_t* layer) { drawIcon(layer, button.icon, {}, 98, color.darker(0.65)); });
    };
}

// The Draw keeps only a view of the word, so its characters must live as long as the Draw does;
// string literals do.
Draw startButton(std::string_view word, bool pressed) {
    return [=](cairo_t* cr) {
        const Color color = pressed ? rgb(0xff8a1e) : kRedLacquer;
        drawPlate(cr, {6, 6, 288, 84}, color, 42);
        if (pressed) glowSpot(cr, {150, 48}, 46, kPaleGold.alpha(0.6));
        // Both blossoms lie 111 from the plate's middle at x = 150, outside the word's box, which
        // runs from 60 to 240.
        for (double x : {39, 261}) drawBlossom(cr, {x, 48}, 17, kBlossom, x);
        drawText(cr, word, {60, 22, 180, 52}, pressed ? labelStyle(kRedLacquer) : goldStyle());
    };
}

void addRoundButtons(Pictures& pictures) {
    for (bool lit : {true, false}) {
        for (const RoundButton& button : kMenuButtons) {
            pictures.add("PBTN_METAL_" + button.name + (lit ? "_ON" : "_OFF"), {200, 200},
                         roundButton(button, lit, {100, 98}, 90));
        }
        for (const RoundButton& button : kBarButtons) {
            pictures.add((lit ? "METAL_PIKA_" : "METAL_NOT_PIKA_") + button.name, {140, 140},
                         roundButton(button, lit, {70, 70}, 40));
        }
    }
    // Added by hand because it has a lit picture only. The name stays empty since roundButton
    // never reads it.
    pictures.add("METAL_PIKA_MAKIMONO", {140, 140},
                 roundButton({"", Icon::Scroll, kPurpleLacquer}, true, {70, 70}, 40));
    for (bool pressed : {false, true}) {
        const std::string name = pressed ? "START_BTN_FEL_PUSH" : "START_BTN_FEL";
        pictures.add(name, {300, 100}, startButton("スタート", pressed));
        pictures.add(name + "_ENG", {300, 100}, startButton("START", pressed));
    }
}

const Family kRoundButtons("round_buttons", addRoundButtons);

}  // namespace
}  // namespace art::cabinet
